#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "storage/CheckpointWorker.h"
#include "storage/CommitQueue.h"
#include "storage/ForeignCompanions.h"
#include "storage/KeyValueStore.h"
#include "storage/SqliteStatement.h"

struct sqlite3;

// The store on disk: one SQLite file in write-ahead-log mode. Every value is held in memory; a
// flush hands the values changed since the last one to a thread of the store's, which writes them
// in a single transaction, so a process killed at any instant leaves either the previous or the
// new state of the file, never a mix, and a flush costs the frame no disk time. The log is copied
// back into the file on a worker thread, never during a commit, and at the close; the close
// commits what is still waiting first.
class SqliteStore final : public KeyValueStore {
  public:
    // Told about a store file that had to be moved aside, or a store that cannot be opened at all:
    // a short fixed problem text and a detail.
    using ProblemReport =
        std::function<void(const std::string& problem, const std::string& detail)>;

    static constexpr const char* FILE_NAME = "save.sqlite3";
    static constexpr const char* PROBLEM_FILE_BROKEN = "save file is broken";
    static constexpr const char* PROBLEM_CANNOT_OPEN = "save file cannot be opened";
    static constexpr const char* PROBLEM_CANNOT_WRITE = "save file cannot be written";
    static constexpr const char* PROBLEM_FOREIGN_COMPANION = "save file's log is another file's";

    // Opens the store file in the directory, creating both when missing. A file that is not a
    // readable store is moved aside (kept, never deleted), reported, and a new store is started;
    // so is a log or journal beside it that belongs to another file, before it can be replayed.
    // Returns nothing, after a report, when no store that can be written can be opened in the
    // directory: the file or a companion is a link or not a regular file, the file is read-only
    // or locked by another process.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& directory,
                                             const ProblemReport& report);

    // The name the broken file was kept under (in the same directory), from the detail of its
    // PROBLEM_FILE_BROKEN report; empty for any other report.
    static std::string keptFileOf(const std::string& problem, const std::string& detail);

    ~SqliteStore() override;

    // Returns at once: false while the latest commit has failed (its writes are tried again with
    // this flush's).
    bool flush() override;
    bool waitForCommits() override;
    std::string getFlushFailure() const override;

  protected:
    const StoreValue* find(const std::string& key) const override;
    void put(const std::string& key, StoreValue value) override;

  private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

    struct OpenAttempt;

    static bool moveForeignCompanionsAside(const std::filesystem::path& file,
                                           const ProblemReport& report);
    static OpenAttempt tryOpen(const std::filesystem::path& file);
    static int onCommit(void* store, sqlite3* database, const char* name, int logFrames);

    explicit SqliteStore(DatabaseHandle database);
    // Sets the file up, reads every entry and prepares the statements of a flush; the SQLite
    // result code of the first step that failed, or SQLITE_OK.
    int prepare(std::string& failure);
    // The file holds the store's table and its key index, and nothing else: nothing another
    // program or a hand edit put there that a save would run into.
    int checkSchema(std::string& failure);
    int checkIdentity(std::string& failure);
    // Writes and rolls back, so that a file that cannot be written is found before any save.
    int checkWritable(std::string& failure);
    int readEntries();
    // On the commit thread: one transaction of the batch; why it failed, or nothing.
    std::optional<std::string> commitBatch(const CommitQueue::Batch& batch);
    std::optional<std::string> writeBatch(const CommitQueue::Batch& batch);
    // Rolls the transaction back, and says why it failed.
    std::string abandonCommit(int result);

    // Declared first so that it is closed after the statements are finalized and the worker's
    // connection is closed: the last connection to close copies the whole log into the file.
    DatabaseHandle database;
    SqliteStatement beginStatement;
    SqliteStatement writeStatement;
    // Every commit writes the store's identity into the file's first page, so that the log shows
    // whose it is.
    SqliteStatement identityStatement;
    SqliteStatement commitStatement;
    SqliteStatement rollbackStatement;
    std::unique_ptr<CheckpointWorker> checkpointWorker;
    StoreIdentity identity = 0;
    // After the statements and the worker, which its commits use; stopped first at the close.
    std::unique_ptr<CommitQueue> commits;
    std::unordered_map<std::string, StoreValue> values;
    std::set<std::string> unflushedKeys;
};
