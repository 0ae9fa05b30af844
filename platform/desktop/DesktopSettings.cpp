/*
 * Loads a JSON settings file once, in the constructor, into a map of typed values, and answers
 * later reads from that map alone. Each top-level value is stored under one variant type, and the
 * getters ask find for the type they need, falling back to the caller's default or an empty list.
 * Integers and floating-point numbers stay distinct in the map, so the getters decide which
 * conversions are allowed.
 */
#include "platform/desktop/DesktopSettings.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/desktop/DataFiles.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// Far more than any real settings file; a larger one is refused whole.
constexpr std::size_t MAX_FILE_BYTES = 4 * 1024 * 1024;

// One element that is not a string rejects the whole array, so a caller never gets a partial list.
// An empty array gives an empty list.
std::optional<std::vector<std::string>> toStringList(const Json& array) {
    std::vector<std::string> strings;
    for (const Json& element : array) {
        if (!element.is_string()) {
            return std::nullopt;
        }
        strings.push_back(element.get<std::string>());
    }
    return strings;
}

}  // namespace

DesktopSettings::DesktopSettings(const std::filesystem::path& file, const HostLog& log) {
    const FileText read = readRegularFile(file, MAX_FILE_BYTES);
    if (read.missing) {
        return;
    }
    if (!read.error.empty()) {
        log(read.error + "; the settings' defaults are used");
        return;
    }
    const std::string& text = read.text;
    const std::string fileName = file.filename().string();
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& error) {
        log(fileName + " is ignored: " + error.what());
        return;
    }
    if (!document.is_object()) {
        log(fileName + " is ignored: it holds no JSON object");
        return;
    }
    // Nulls, nested objects and mixed arrays match no branch that stores them, so their keys later
    // read as missing.
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            values_.emplace(key, value.get<bool>());
        } else if (value.is_number_integer() && value.is_number_unsigned()) {
            // The parser holds non-negative integers as unsigned, so 5 arrives here and -5 in the
            // next branch. Both end as int64_t, the one integer type the getters look for.
            // 9223372036854775808 is one too large for it and is kept as a double, so getInt
            // answers its default while getDouble still finds it.
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                values_.emplace(key, static_cast<std::int64_t>(number));
            } else {
                values_.emplace(key, static_cast<double>(number));
            }
        } else if (value.is_number_integer()) {
            values_.emplace(key, value.get<std::int64_t>());
        } else if (value.is_number_float()) {
            values_.emplace(key, value.get<double>());
        } else if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
        } else if (value.is_array()) {
            if (std::optional<std::vector<std::string>> strings = toStringList(value)) {
                values_.emplace(key, std::move(*strings));
            }
        }
    }
}

// Null means either an absent key or a value held as another type. The pointer leads into values_,
// so nothing is copied here.
template <typename T>
const T* DesktopSettings::find(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int DesktopSettings::getInt(const std::string& key, int def) const {
    const std::int64_t* value = find<std::int64_t>(key);
    // Checked before the cast, which would otherwise change the number: 3000000000 fits int64_t
    // but not a 32-bit int, so def is returned. A stored 2.0 is a double and gives def too.
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max()) {
        return def;
    }
    return static_cast<int>(*value);
}

float DesktopSettings::getFloat(const std::string& key, float def) const {
    if (const std::int64_t* value = find<std::int64_t>(key)) {
        return static_cast<float>(*value);
    }
    const double* value = find<double>(key);
    // Converting a double beyond float's range is undefined, so 1e300 yields def instead.
    if (!value || !std::isfinite(*value) ||
        std::fabs(*value) > double{std::numeric_limits<float>::max()}) {
        return def;
    }
    return static_cast<float>(*value);
}

double DesktopSettings::getDouble(const std::string& key, double def) const {
    // A whole number in the file, such as 3, is stored as an integer and needs this step to be
    // read as 3.0.
    if (const std::int64_t* value = find<std::int64_t>(key)) {
        return static_cast<double>(*value);
    }
    const double* value = find<double>(key);
    return value ? *value : def;
}

bool DesktopSettings::getBool(const std::string& key, bool def) const {
    const bool* value = find<bool>(key);
    return value ? *value : def;
}

std::string DesktopSettings::getString(const std::string& key, const std::string& def) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : def;
}

std::vector<std::string> DesktopSettings::getStringList(const std::string& key) const {
    const std::vector<std::string>* value = find<std::vector<std::string>>(key);
    return value ? *value : std::vector<std::string>{};
}

}  // namespace platform
