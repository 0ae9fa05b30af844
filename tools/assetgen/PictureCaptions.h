#pragma once

#include <string>

namespace assetgen {

// The words a picture with a fixed file name carries in a finished game (button and tab
// captions, banners, the texts drawn as pictures), or the empty string for a picture the game
// writes on or one that carries no words.
std::string captionOf(const std::string& fileName);

}  // namespace assetgen
