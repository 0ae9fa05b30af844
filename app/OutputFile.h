#pragma once

#include <string>

// Why a file the program is asked to write (a screenshot, a scene tree) cannot go to that path:
// something is there that is not a regular file (a device, a pipe, a folder, a link), and writing
// the new file in its place would replace it. Empty when the path is free or a regular file.
std::string whyNotAnOutputFile(const std::string& path);
