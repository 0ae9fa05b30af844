/*
 * Turns the program's own location into a list of asset folders: the program's folder is resolved
 * first, the walk up from it looks for a stamped folder, and a hit is appended after the player's
 * folders. An empty path means "not found" at each stage and is passed on, so searchPaths leaves
 * it out.
 */
#include "app/AssetPaths.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

bool isGeneratedFolder(const fs::path& folder) {
    // With an error code, a folder that is missing or cannot be read counts as not generated
    // instead of throwing.
    std::error_code error;
    return fs::is_regular_file(folder / AssetPaths::GENERATED_STAMP, error);
}

}  // namespace

fs::path AssetPaths::findGeneratedAssets(const fs::path& programFolder) {
    for (fs::path folder = programFolder; !folder.empty(); folder = folder.parent_path()) {
        for (const fs::path& candidate : {folder / "assets", folder / INSTALLED_FOLDER}) {
            if (isGeneratedFolder(candidate)) {
                return candidate;
            }
        }
        // The root is its own parent, so without this stop an absolute path would loop for ever; a
        // relative one ends by becoming empty.
        if (folder == folder.parent_path()) {
            break;
        }
    }
    return {};
}

std::string AssetPaths::whyNoneFound(const fs::path& programFolder) {
    return "no game assets found: no assets/ or " + std::string(INSTALLED_FOLDER) +
           "/ folder with " + GENERATED_STAMP + " in " + programFolder.string() +
           " or above it (build the target pomerune_assets, install the game, or give --assets "
           "DIR)";
}

fs::path AssetPaths::programFolder(const std::string& argv0) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error && !self.empty()) {
        return self.parent_path();
    }
    const fs::path absolute = fs::absolute(argv0, error);
    return error ? fs::path() : absolute.parent_path();
}

std::vector<std::string> AssetPaths::searchPaths(const std::vector<std::string>& firstFolders,
                                                 const fs::path& generated) {
    std::vector<std::string> paths = firstFolders;
    if (!generated.empty()) {
        paths.push_back(generated.string());
    }
    return paths;
}
