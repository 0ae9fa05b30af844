/*
 * Turns asset names into full paths, reads whole files under a size cap and writes files below the
 * writable directory. Reads go from fullPathForFilename, which tries the search paths in order, to
 * readWholeFile; writes go from writeBytes, which picks the target, to the output helper. Relative
 * names pass the same climbing check on both sides, while absolute names are taken as given. The
 * search paths and the writable override are stored as absolute folders, so a later change of
 * working directory does not move them.
 */
#include "engine/assets/FileUtils.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetStream.h"
#include "engine/assets/OutputFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Whole-file reads grow their buffer from this size, so a small file costs no more than itself.
constexpr std::size_t CHUNK_BYTES = 64 * 1024;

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
        // With no absolute form to be had, the name is kept as given, still with its final slash.
        return withTrailingSlash(path);
    }
    // With /work as the working directory, "assets/../data" becomes "/work/data/".
    return withTrailingSlash(absolute.lexically_normal().string());
}

// Whether a relative name stays inside the folder it is looked up in: no ".." segment may take it
// above its start, even for a moment ("a/../../b" climbs, "a/../b" does not).
bool staysInside(const std::string& relativeName) {
    // Depth counts folders below the start. "a/../../b" goes 1, 0, -1 and is refused at once;
    // "a/../b" goes 1, 0, 1 and passes. Only relative names belong here, since a root "/" would
    // count as one level down.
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
    // The overload with an error code does not throw on a failed lookup: a missing or unreachable
    // file is simply not a regular one.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// HOME wins when it is set and not empty, then the user's entry in the password database, then the
// working directory.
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
        // For example, XDG_DATA_HOME=/data gives "/data/pomerune/".
        return withTrailingSlash(dataHome) + "pomerune/";
    }
    return withTrailingSlash(homeDirectory()) + ".local/share/pomerune/";
}

// Writes through the output helper, making the target's folder first.
bool replaceFileAtomically(const fs::path& target, const char* bytes, std::size_t size) {
    std::error_code error;
    // The error is not looked at here: when the folder is still missing, the write below fails and
    // its reason is logged.
    fs::create_directories(target.parent_path(), error);
    std::string failure;
    if (!writeOutputFile(target.string(), std::string_view(bytes, size), failure,
                         {.durable = true})) {
        logLine(failure);
        return false;
    }
    return true;
}

// The whole content of a file, or none when `path` is empty, the file cannot be read or it holds
// more than maxBytes. The size is checked before anything is read, and the read stops past the
// cap too, for a file that grows meanwhile or does not tell its size.
template <typename Bytes>
std::optional<Bytes> readWholeFile(const std::string& path, std::size_t maxBytes) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        logLine("cannot read " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    const auto tooLarge = [&path, maxBytes] {
        logLine("cannot read " + path + ": larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    };
    // On an error file_size returns the largest possible value, so the error has to be tested too;
    // otherwise a file that does not tell its size would count as too large.
    if (!error && size > maxBytes) {
        return tooLarge();
    }
    Bytes content;
    // The buffer may reach one byte past the cap, and that extra byte is how an oversized file
    // shows itself. With maxBytes 10 the buffer has 11 bytes: a file of 10 leaves one free and is
    // accepted, a file of 11 fills it and is refused.
    content.resize(maxBytes < CHUNK_BYTES ? maxBytes + 1 : CHUNK_BYTES);
    std::size_t filled = 0;
    while (file) {
        if (filled == content.size()) {
            if (filled > maxBytes) {
                return tooLarge();
            }
            // A file of 100000 bytes fills the first 65536, the buffer doubles to 131072, and the
            // next read brings the other 34464 and meets the end of the file, which ends the loop.
            content.resize(std::min(content.size() * 2, maxBytes + 1));
        }
        file.read(reinterpret_cast<char*>(content.data() + filled),
                  static_cast<std::streamsize>(content.size() - filled));
        filled += static_cast<std::size_t>(file.gcount());
    }
    // Reaching the end sets the stream's fail bit as well, so only the bad bit tells a real read
    // error from a normal finish.
    if (file.bad()) {
        logLine("cannot read " + path);
        return std::nullopt;
    }
    if (filled > maxBytes) {
        return tooLarge();
    }
    // Cuts off the unused rest of the buffer, so that the size of the result is the size of the
    // file.
    content.resize(filled);
    return content;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils* const instance = new FileUtils();
    return *instance;
}

FileUtils::FileUtils() : searchPaths_{absoluteFolder("")} {}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    // The old list is dropped first, so an empty `paths` leaves no folder to search, not even the
    // working directory.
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
    // This has to come before the folder is joined on: normalising the joined path removes the
    // ".." segments, and a climb could no longer be seen.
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
        // The stream is opened only to learn whether the asset exists, and is closed again at
        // once.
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

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(const std::string& filename,
                                                                    std::size_t maxBytes) const {
    return readWholeFile<std::vector<std::uint8_t>>(fullPathForFilename(filename), maxBytes);
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& filename,
                                                        std::size_t maxBytes) const {
    return readWholeFile<std::string>(fullPathForFilename(filename), maxBytes);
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
    // Only a relative path asks for the writable directory, which creates it as a side effect; an
    // absolute target leaves it alone.
    const fs::path target =
        fs::path(path).is_absolute() ? fs::path(path) : fs::path(getWritablePath()) / path;
    return replaceFileAtomically(target.lexically_normal(), bytes, size);
}

std::string FileUtils::getWritablePath() const {
    const std::string path =
        writablePathOverride_.empty() ? defaultWritablePath() : writablePathOverride_;
    // A failure is logged but the path is still returned, so callers cannot tell from the result
    // that the directory exists.
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        logLine("cannot create the writable directory " + path + ": " + error.message());
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    // The empty string means "no override", so it must not go through absoluteFolder, which would
    // turn it into the working directory.
    writablePathOverride_ = path.empty() ? std::string() : absoluteFolder(path);
}

}  // namespace engine
