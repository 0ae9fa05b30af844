#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "storage/KeyValueStore.h"
#include "storage/SqliteStatement.h"

struct sqlite3;

// The store on disk: one SQLite file in write-ahead-log mode. Every value is held in memory; a
// flush writes the values changed since the last one in a single transaction, so a process killed
// at any instant leaves either the previous or the new state of the file, never a mix.
class SqliteStore final : public KeyValueStore {
  public:
    // Told about a store file that had to be moved aside, or a store that cannot be opened at all:
    // a short fixed problem text and a detail.
    using ProblemReport =
        std::function<void(const std::string& problem, const std::string& detail)>;

    static constexpr const char* FILE_NAME = "save.sqlite3";
    static constexpr const char* PROBLEM_FILE_BROKEN = "save file is broken";
    static constexpr const char* PROBLEM_CANNOT_OPEN = "save file cannot be opened";

    // Opens the store file in the directory, creating both when missing. A file that is not a
    // readable store is moved aside (kept, never deleted), reported, and a new store is started.
    // Returns nothing, after a report, when no store can be opened in the directory at all.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& directory,
                                             const ProblemReport& report);

    bool flush() override;

  protected:
    const StoreValue* find(const std::string& key) const override;
    void put(const std::string& key, StoreValue value) override;

  private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

    struct OpenAttempt;

    static OpenAttempt tryOpen(const std::filesystem::path& file);

    explicit SqliteStore(DatabaseHandle database);
    // Sets the file up, reads every entry and prepares the statements of a flush; the SQLite
    // result code of the first step that failed, or SQLITE_OK.
    int prepare(std::string& failure);
    int readEntries();
    bool writeUnflushed();

    // Declared first so that it is closed after the statements are finalized.
    DatabaseHandle database;
    SqliteStatement beginStatement;
    SqliteStatement writeStatement;
    SqliteStatement commitStatement;
    SqliteStatement rollbackStatement;
    std::unordered_map<std::string, StoreValue> values;
    std::set<std::string> unflushedKeys;
};
