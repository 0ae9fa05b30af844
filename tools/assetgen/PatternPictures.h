#pragma once

#include "tools/assetgen/Picture.h"

namespace assetgen {

// Every single-file picture the resource-name functions can give, each function walked over its
// whole index range, with the size its screen needs. Names may repeat (several functions share
// a picture); the catalogue keeps the first.
PictureList patternPictures();

}  // namespace assetgen
