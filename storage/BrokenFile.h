#pragma once

#include <filesystem>
#include <optional>

// Moves a store file that cannot be read out of the way, together with its companions ("-wal",
// "-shm", "-journal"), under the new name "<name>.broken-<UTC time>" (a number is added when that
// name is taken). Nothing is deleted. Returns the new path of the file, or nothing when it could
// not be moved.
std::optional<std::filesystem::path> moveBrokenFileAside(const std::filesystem::path& file);

// Moves one file out of the way under "<name>.<label>-<UTC time>" (a number is added when that
// name is taken). Nothing is deleted. Returns the new path, or nothing when it could not be moved.
std::optional<std::filesystem::path> moveFileAside(const std::filesystem::path& file,
                                                   const char* label);
