#include "engine/assets/FileUtils.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetStream.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') {
        path.push_back('/');
    }
    return path;
}

// An absolute, normalised folder name ending in "/"; relative ones start at the working directory.
std::string absoluteFolder(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path.empty() ? fs::path(".") : fs::path(path), error);
    if (error) {
        return withTrailingSlash(path);
    }
    return withTrailingSlash(absolute.lexically_normal().string());
}

// Whether a relative name stays inside the folder it is looked up in: no ".." segment may take it
// above its start, even for a moment ("a/../../b" climbs, "a/../b" does not).
bool staysInside(const std::string& relativeName) {
    int depth = 0;
    for (const fs::path& segment : fs::path(relativeName)) {
        if (segment == "..") {
            if (--depth < 0) {
                return false;
            }
        } else if (segment != "." && !segment.empty()) {
            ++depth;
        }
    }
    return true;
}

bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    std::error_code error;
    return fs::current_path(error).string();
}

std::string defaultWritablePath() {
    // XDG base directories must be absolute; a relative value is ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME");
        dataHome != nullptr && fs::path(dataHome).is_absolute()) {
        return withTrailingSlash(dataHome) + "pomerune/";
    }
    return withTrailingSlash(homeDirectory()) + ".local/share/pomerune/";
}

bool writeAll(int descriptor, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes into a fresh temporary file in the target's folder, flushes it to disk and renames it over
// the target, so readers see the old content or the new, never a part.
bool replaceFileAtomically(const fs::path& target, const char* bytes, std::size_t size) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    std::string temporaryName = target.filename().string();
    temporaryName.insert(temporaryName.begin(), '.');
    temporaryName += ".tmp-XXXXXX";
    std::string temporary = (target.parent_path() / temporaryName).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        logLine("cannot write " + target.string() + ": " + std::strerror(errno));
        return false;
    }
    const bool written = writeAll(descriptor, bytes, size) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && ::rename(temporary.c_str(), target.c_str()) == 0) {
        return true;
    }
    const int failure = written && closed ? errno : writeError;
    ::unlink(temporary.c_str());
    logLine("cannot write " + target.string() + ": " + std::strerror(failure));
    return false;
}

// The whole content of a file, or none when `path` is empty or the file cannot be read.
template <typename Bytes>
std::optional<Bytes> readWholeFile(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        logLine("cannot read " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    Bytes content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        logLine("cannot read " + path);
        return std::nullopt;
    }
    return content;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils* const instance = new FileUtils();
    return *instance;
}

FileUtils::FileUtils() : searchPaths_{absoluteFolder("")} {}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& path : paths) {
        searchPaths_.push_back(absoluteFolder(path));
    }
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string folder = absoluteFolder(path);
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), folder);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) {
        return {};
    }
    const fs::path name(filename);
    if (name.is_absolute()) {
        return isRegularFile(name) ? filename : std::string();
    }
    if (!staysInside(filename)) {
        return {};
    }
    for (const std::string& folder : searchPaths_) {
        const fs::path candidate = (fs::path(folder) / name).lexically_normal();
        if (isRegularFile(candidate)) {
            return candidate.string();
        }
    }
    if (packageAssets_) {
        if (SDL_RWops* stream = AssetStream::open(filename)) {
            SDL_RWclose(stream);
            return filename;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(
    const std::string& filename) const {
    return readWholeFile<std::vector<std::uint8_t>>(fullPathForFilename(filename));
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& filename) const {
    return readWholeFile<std::string>(fullPathForFilename(filename));
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& path) const {
    return writeBytes(path, content.data(), content.size());
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data,
                                const std::string& path) const {
    return writeBytes(path, reinterpret_cast<const char*>(data.data()), data.size());
}

bool FileUtils::writeBytes(const std::string& path, const char* bytes, std::size_t size) const {
    if (path.empty() || (fs::path(path).is_relative() && !staysInside(path))) {
        logLine("cannot write " + path + ": not a path inside the writable directory");
        return false;
    }
    const fs::path target =
        fs::path(path).is_absolute() ? fs::path(path) : fs::path(getWritablePath()) / path;
    return replaceFileAtomically(target.lexically_normal(), bytes, size);
}

std::string FileUtils::getWritablePath() const {
    const std::string path =
        writablePathOverride_.empty() ? defaultWritablePath() : writablePathOverride_;
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        logLine("cannot create the writable directory " + path + ": " + error.message());
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    writablePathOverride_ = path.empty() ? std::string() : absoluteFolder(path);
}

}  // namespace engine
