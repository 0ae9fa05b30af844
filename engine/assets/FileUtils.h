#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds asset files along an ordered list of search paths and owns the writable directory.
// Reached through getInstance(); created on first use and never destroyed.
class FileUtils {
  public:
    static FileUtils& getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Asset folders, earliest first. Relative folders are taken from the working directory at the
    // time they are set; each is kept absolute and ending in "/". The default is the working
    // directory alone.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of an existing regular file: an absolute name is used as it is when it
    // exists; a relative name is looked up in each search path in order, the first hit winning,
    // and then, with package assets on, as the name SDL's streams open (on Android, the file
    // inside the APK's assets; that name itself is the answer). Empty when there is none, and
    // for a relative name whose ".." segments climb out of the search path.
    std::string fullPathForFilename(const std::string& filename) const;
    // Off by default: on the desktop a relative name would be the working directory's.
    void setPackageAssets(bool on) { packageAssets_ = on; }
    bool isFileExist(const std::string& filename) const;

    // Whole files of asset folders are capped: the largest generated asset (a font, a piece of
    // music) is under 2 MB, and real art well under this. A link to a huge file is refused before
    // it is read instead of filling the memory.
    static constexpr std::size_t MAX_READ_BYTES = std::size_t{64} * 1024 * 1024;

    // Whole-file reads of a name resolved as by fullPathForFilename; none, with a log line, when
    // it is missing, cannot be read or holds more than maxBytes.
    std::optional<std::vector<std::uint8_t>> getDataFromFile(
        const std::string& filename, std::size_t maxBytes = MAX_READ_BYTES) const;
    std::optional<std::string> getStringFromFile(const std::string& filename,
                                                 std::size_t maxBytes = MAX_READ_BYTES) const;

    // Atomic whole-file writes through the output helper (OutputFile.h), synced to the disk: only a
    // regular file at the target is replaced, and a failed write leaves it as it was. `path` is
    // absolute, or relative to the writable directory (without climbing out of it). Missing parent
    // folders are created. Returns false, with a log line, when the file could not be written.
    bool writeStringToFile(const std::string& content, const std::string& path) const;
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const;

    // The directory for saves, screenshots and settings, ending in "/" and created (with its
    // parents) on demand. Default: "$XDG_DATA_HOME/pomerune/", or "$HOME/.local/share/pomerune/"
    // when XDG_DATA_HOME is unset, empty or relative. setWritablePath overrides it (the app's
    // --data-dir); an empty path restores the default.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

  private:
    FileUtils();

    bool writeBytes(const std::string& path, const char* bytes, std::size_t size) const;

    std::vector<std::string> searchPaths_;
    std::string writablePathOverride_;
    bool packageAssets_ = false;
};

}  // namespace engine
