/*
 * Works out where assets are loaded from by asking only the file system and the caller's list. The
 * program's folder starts an upward search for a stamped folder, whose result goes behind the
 * caller's own folders. An empty path means "none" between these steps.
 */
#include "app/AssetPaths.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

bool isGeneratedFolder(const fs::path& folder) {
    std::error_code error;
    // With the error-code form, a folder that cannot be examined counts as not generated and
    // nothing is thrown.
    return fs::is_regular_file(folder / AssetPaths::GENERATED_STAMP, error);
}

}  // namespace

fs::path AssetPaths::findGeneratedAssets(const fs::path& programFolder) {
    for (fs::path folder = programFolder; !folder.empty(); folder = folder.parent_path()) {
        if (isGeneratedFolder(folder / "assets")) {
            return folder / "assets";
        }
        // The root is its own parent, so an absolute path would loop here for ever.
        if (folder == folder.parent_path()) {
            break;
        }
    }
#ifdef POMERUNE_GENERATED_ASSETS_DIR
    if (isGeneratedFolder(POMERUNE_GENERATED_ASSETS_DIR)) {
        return POMERUNE_GENERATED_ASSETS_DIR;
    }
#endif
    return {};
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
