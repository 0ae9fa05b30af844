#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Every music track and effect the game names, as file names ("se_tap.ogg", "bgm_main_01.ogg",
// ...).
std::vector<std::string> soundFileNames();

// Synthesizes the sound of that name and writes it as OGG Vorbis; false with a message on failure.
bool writeSoundFile(const std::string& fileName, const std::filesystem::path& path,
                    std::string& error);

}  // namespace assetgen
