#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// A single picture showing a sample of the placeholders side by side with their names —
// backgrounds, buttons, icons, characters and digits — for checking by eye how they read.
class ContactSheet {
  public:
    static bool write(const std::filesystem::path& path, std::string& error);
};

}  // namespace assetgen
