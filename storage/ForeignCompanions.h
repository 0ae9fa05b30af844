#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// SQLite pairs a store file with its "-wal" and "-journal" by name alone, and replays them into
// the file when it opens it: a log of another database left beside a good save would shadow the
// save with the other one, and a journal of another would leave it malformed.
//
// A store file names itself by a number in its header (SQLite's user version), which the store
// writes with every commit, so that each commit in its log carries it too.

// The identity of a store, as its file header holds it; 0 when none has been given yet.
using StoreIdentity = std::uint32_t;

struct ForeignCompanion {
    const char* suffix;
    std::string why;
};

// The companions beside the store file that cannot belong to it, each with why: a log of
// another page size, of a file not in log mode, or whose commits carry another identity; a hot
// journal beside a file in log mode, which never writes one. A file that is missing or is not a
// store at all has nothing foreign beside it here (it is moved aside whole when opened).
std::vector<ForeignCompanion> findForeignCompanions(const std::filesystem::path& file);
