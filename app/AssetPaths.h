#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Where the game's pictures, sounds and fonts are found: the folders the player names first, in
// their order, then the asset folder the build generated.
class AssetPaths {
  public:
    // The generated folder: the nearest "assets" folder holding the build's stamp, walking up from
    // the program's own folder; else the folder the build wrote at compile time (when known and
    // present); else none.
    static std::filesystem::path findGeneratedAssets(const std::filesystem::path& programFolder);
    // The program's folder as the system reports it (/proc/self/exe); argv0's folder when that
    // cannot be read.
    static std::filesystem::path programFolder(const std::string& argv0);
    // The search paths in order: the given folders, then the generated one when there is one.
    static std::vector<std::string> searchPaths(const std::vector<std::string>& firstFolders,
                                                const std::filesystem::path& generated);
    // The file the asset generator leaves in a complete folder.
    static constexpr const char* GENERATED_STAMP = "generated.stamp";
};
