/*
 * Looks at what stands at a path without changing it.
 */
#include "app/OutputFile.h"

#include <filesystem>

std::string whyNotAnOutputFile(const std::string& path) {
    std::error_code error;
    // Unlike status(), this does not follow a link, so a link to a regular file is refused too.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) {
        return {};
    }
    return path + " is there and is not a regular file, so it is not replaced";
}
