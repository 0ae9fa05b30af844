#pragma once

#include "tools/assetgen/Picture.h"

namespace assetgen {

// The pictures of the story player: every background, event picture and character picture that
// the scripts name or the story vocabulary allows, the speakers' name plates and the message
// windows.
PictureList storyPictures();

}  // namespace assetgen
