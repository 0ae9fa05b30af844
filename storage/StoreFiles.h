#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

// The files SQLite keeps beside a store file, named by a suffix to its name.
inline constexpr std::array<const char*, 3> STORE_COMPANION_SUFFIXES = {"-wal", "-shm", "-journal"};

std::filesystem::path companionOf(const std::filesystem::path& file, const char* suffix);

// Why the store file or one of its companions cannot be used where it lies — a link, which could
// lead outside the data directory, or something other than a regular file — or nothing when each
// is missing or a regular file.
std::optional<std::string> findUnusableStoreFile(const std::filesystem::path& file);

// Gives the companions that are regular files the store file's permissions. SQLite makes them
// with the file's mode when it creates them, so a start while the file was read-only leaves
// read-only companions behind; once the file is writable again, so are they, and the game plays.
void matchCompanionPermissions(const std::filesystem::path& file);
