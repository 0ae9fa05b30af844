#pragma once

#include <vector>

#include "tools/assetgen/Picture.h"

namespace assetgen {

// A source of single-file picture names: the fixed names of the screens, the names built by the
// resource-name functions, and later the pictures of the story scripts.
using PictureSource = PictureList (*)();

std::vector<PictureSource> pictureSources();

// Every single-file picture of every source, each name once (the first source naming it wins),
// with the caption of its file name when its source gave it no words.
PictureList allPictures();

}  // namespace assetgen
