#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Files of the data directory, opened as a folder that anyone may have filled with links, pipes
// or devices needs: the last name of a path is never followed when it is a link, an open never
// waits for a pipe's other end, and only regular files are used. Each failure comes with one
// line saying why, naming the file by its path.

// An open file descriptor, closed when it goes.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    bool isOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

  private:
    int descriptor_ = -1;
};

struct OpenedFile {
    FileHandle file;
    // Why it could not be opened; empty when open.
    std::string error;
    // Nothing of that name was there (for reading only).
    bool missing = false;
    // Something of that name was there (for creating a new file only).
    bool exists = false;
};

enum class LinkRule { NotFollowed, Followed };

// A regular file to read.
OpenedFile openRegularFileForReading(const std::filesystem::path& path,
                                     LinkRule links = LinkRule::NotFollowed);
// A regular file to append to, created when missing.
OpenedFile openRegularFileForAppending(const std::filesystem::path& path);
// A new regular file in the folder open as `folder` (a descriptor from openFolder), never an
// existing one, whatever it is.
OpenedFile createNewFileIn(const FileHandle& folder, const std::string& name,
                           const std::filesystem::path& shownAs);
// A folder that is a real folder (not a link to one), created when missing.
OpenedFile openFolder(const std::filesystem::path& path);

struct FileText {
    std::string text;
    std::string error;
    bool missing = false;
};

// The whole of a regular file of at most maxBytes.
FileText readRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                         LinkRule links = LinkRule::NotFollowed);
// Every byte written, or false.
bool writeAll(const FileHandle& file, std::string_view bytes);

}  // namespace platform
