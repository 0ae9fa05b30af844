#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/desktop/DataFiles.h"

// The folder of the save, the settings, the analytics and the posts, as one program holds it:
// made when missing, checked to take new files, and locked against a second program on the same
// folder, whose saves would silently undo the first one's. The lock is the operating system's
// advisory lock on the file pomerune.lock in the folder, held as long as this object lives and
// let go by the system when the program ends, however it ends.
class DataDirectory {
  public:
    static constexpr const char* LOCK_FILE_NAME = "pomerune.lock";

    struct Opened;
    static Opened open(const std::filesystem::path& folder);

  private:
    explicit DataDirectory(platform::FileHandle lock) : lock_(std::move(lock)) {}

    platform::FileHandle lock_;
};

struct DataDirectory::Opened {
    std::optional<DataDirectory> directory;
    // One line saying why the folder cannot be used; empty when it can.
    std::string error;
};
