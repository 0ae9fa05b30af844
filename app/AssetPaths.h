#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Where the game's pictures, sounds and fonts are found: the folders the player names first, in
// their order, then the asset folder the build generated.
class AssetPaths {
  public:
    // The generated folder, found from the program's own folder, so that a program moved or
    // installed elsewhere finds its own: walking up from there, the nearest "assets" folder (the
    // build tree) or "share/pomerune" folder (an install prefix: PREFIX/bin/pomerune finds
    // PREFIX/share/pomerune) that holds the generator's stamp; else none.
    static std::filesystem::path findGeneratedAssets(const std::filesystem::path& programFolder);
    // What to tell a player when no generated folder is found from there.
    static std::string whyNoneFound(const std::filesystem::path& programFolder);
    // The program's folder as the system reports it (/proc/self/exe); argv0's folder when that
    // cannot be read.
    static std::filesystem::path programFolder(const std::string& argv0);
    // The search paths in order: the given folders, then the generated one when there is one.
    static std::vector<std::string> searchPaths(const std::vector<std::string>& firstFolders,
                                                const std::filesystem::path& generated);
    // The file the asset generator leaves in a complete folder.
    static constexpr const char* GENERATED_STAMP = "generated.stamp";
    // Where an install puts the generated folder, under its prefix.
    static constexpr const char* INSTALLED_FOLDER = "share/pomerune";
};
