#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// A single picture showing a sample of the placeholders side by side with their names —
// backgrounds, buttons, icons, characters and digits — for checking by eye how they read.
class ContactSheet {
  public:
    static bool write(const std::filesystem::path& path, std::string& error);

    // The screenshots at half size in rows of four, each captioned with its file's stem, as one
    // PNG at `path`; false (with `error`) when one cannot be read or the sheet not written.
    static bool join(const std::filesystem::path& path,
                     const std::vector<std::filesystem::path>& screenshots, std::string& error);
};

}  // namespace assetgen
