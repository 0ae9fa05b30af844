#include "storage/BrokenFile.h"

#include <array>
#include <ctime>
#include <string>
#include <system_error>

namespace {

constexpr std::array<const char*, 2> COMPANION_SUFFIXES = {"-wal", "-shm"};

std::string utcTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &utc);
    return text.data();
}

bool isNameTaken(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        return true;
    }
    for (const char* const suffix : COMPANION_SUFFIXES) {
        if (std::filesystem::exists(file.string() + suffix, error)) {
            return true;
        }
    }
    return false;
}

std::filesystem::path freeAsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".broken-" + utcTimeStamp();
    std::filesystem::path candidate = base;
    for (int number = 2; isNameTaken(candidate); ++number) {
        candidate = base + "-" + std::to_string(number);
    }
    return candidate;
}

}  // namespace

std::optional<std::filesystem::path> moveBrokenFileAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = freeAsideName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        return std::nullopt;
    }
    // A write-ahead log left beside a new, empty file would be replayed into it.
    for (const char* const suffix : COMPANION_SUFFIXES) {
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, error)) {
            std::filesystem::rename(companion, aside.string() + suffix, error);
            if (error) {
                return std::nullopt;
            }
        }
    }
    return aside;
}
