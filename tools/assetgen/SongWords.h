#pragma once

#include <string>

namespace assetgen {

// The titles of the seven in-room songs, by live number (0 to 6); empty outside.
std::string songTitle(int live);

// The lines of the last song's lyrics, shown one at a time (0 to 23); empty outside.
std::string lyricLine(int line);

}  // namespace assetgen
