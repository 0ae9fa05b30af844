#pragma once

#include "tools/assetgen/Picture.h"

namespace assetgen {

// Every picture the screens name by a fixed file name, with the size its layout needs.
PictureList literalPictures();

}  // namespace assetgen
