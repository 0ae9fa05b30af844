#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/desktop/HostLog.h"

namespace platform {

// The remote settings of the desktop: the top-level keys of a JSON object in a file the player
// may edit. Nothing in it is trusted: a read whose key is missing, or whose value is not of the
// type asked for (or does not fit it), answers the caller's default. A file that is not a JSON
// object is reported once, in one line, and counts as empty; so does one that is a link, not a
// regular file, or larger than a few megabytes. A missing file is no error.
class DesktopSettings {
  public:
    static constexpr const char* FILE_NAME = "settings.json";

    DesktopSettings(const std::filesystem::path& file, const HostLog& log);

    int getInt(const std::string& key, int def) const;
    float getFloat(const std::string& key, float def) const;
    double getDouble(const std::string& key, double def) const;
    bool getBool(const std::string& key, bool def) const;
    std::string getString(const std::string& key, const std::string& def) const;
    // An array of strings; empty for anything else.
    std::vector<std::string> getStringList(const std::string& key) const;

  private:
    using Value = std::variant<bool, std::int64_t, double, std::string, std::vector<std::string>>;

    template <typename T>
    const T* find(const std::string& key) const;

    std::map<std::string, Value> values_;
};

}  // namespace platform
