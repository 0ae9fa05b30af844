#include "storage/SqliteStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#include "storage/BrokenFile.h"
#include "storage/StoreFiles.h"

namespace {

// Opening may wait a while for a lock another process holds for a moment; a save must not, as it
// runs on a tap: it fails at once and the next save tries again.
constexpr int OPEN_BUSY_TIMEOUT_MILLISECONDS = 1000;
constexpr int FLUSH_BUSY_TIMEOUT_MILLISECONDS = 20;
// The log grows by a few pages a save; past this many the worker copies it back into the file.
// The log starts again from its beginning only once all of it is copied; saves coming faster than
// the worker can follow (never a finger's) would let it grow on, so past the limit the save
// copies it itself.
constexpr int CHECKPOINT_LOG_FRAMES = 1000;
constexpr int LOG_FRAMES_LIMIT = 3 * CHECKPOINT_LOG_FRAMES;

constexpr const char* KIND_INT = "int";
constexpr const char* KIND_BOOL = "bool";
constexpr const char* KIND_DOUBLE = "double";
constexpr const char* KIND_STRING = "string";

// The value column has no declared type, so SQLite keeps each value exactly as it was bound.
constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";
constexpr const char* SELECT_ALL_SQL = "SELECT key, kind, value FROM entries";
constexpr const char* WRITE_SQL =
    "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* SCHEMA_SQL = "SELECT type, name, sql FROM sqlite_schema";
// What the store puts into its file, as SQLite keeps it: the table (its text as created, without
// IF NOT EXISTS) and the index of its primary key.
constexpr const char* ENTRIES_TABLE_SQL =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";
constexpr const char* ENTRIES_KEY_INDEX = "sqlite_autoindex_entries_1";
// A broken file's report: MOVED_TO, the name it is kept under, KEPT_NAME_END and why.
constexpr const char* MOVED_TO = "moved to ";
constexpr const char* KEPT_NAME_END = ": ";
// A name in a report is cut here: it comes from the file.
constexpr std::size_t MAX_NAME_SHOWN = 64;
// The longest row the game writes is a key and a text of a hundred flags; a row past this is no
// save of the game's, and reading it would cost its size in memory (up to a gigabyte).
constexpr int MAX_ROW_BYTES = 1024 * 1024;
// A key no save uses, written only inside a transaction that is rolled back.
constexpr const char* PROBE_KEY = "";

// Result codes that say the file itself is not a store we can read; any other failure (a lock
// held by another process, no permission, a full disk) says nothing about the file's contents.
// A table that refuses our rows (a constraint or trigger of another schema) says the same, and so
// does a row larger than any the store writes.
bool meansUnreadableFile(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_CONSTRAINT || primary == SQLITE_TOOBIG;
}

StoreIdentity newIdentity() {
    std::random_device device;
    std::uniform_int_distribution<StoreIdentity> identities(1, std::numeric_limits<int>::max());
    return identities(device);
}

std::string describe(sqlite3* database, int result) {
    const std::string kind = sqlite3_errstr(result);
    const std::string message = sqlite3_errmsg(database);
    return message == kind ? kind : kind + ": " + message;
}

// Runs a statement to its end; the first column of its first row goes to firstValue when given.
int run(sqlite3* database, const char* sql, std::string* firstValue = nullptr) {
    SqliteStatement statement(database, sql);
    if (statement.getPrepareResult() != SQLITE_OK) {
        return statement.getPrepareResult();
    }
    int result = statement.step();
    if (result == SQLITE_ROW && firstValue != nullptr) {
        *firstValue = statement.getColumnText(0);
    }
    while (result == SQLITE_ROW) {
        result = statement.step();
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::optional<StoreValue> decodeValue(const SqliteStatement& row) {
    const std::string kind = row.getColumnText(1);
    const int type = row.getColumnType(2);
    if (kind == KIND_INT && type == SQLITE_INTEGER) {
        const std::int64_t number = row.getColumnInt64(2);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return StoreValue(std::in_place_type<int>, static_cast<int>(number));
    }
    if (kind == KIND_BOOL && type == SQLITE_INTEGER) {
        const std::int64_t number = row.getColumnInt64(2);
        if (number != 0 && number != 1) {
            return std::nullopt;
        }
        return StoreValue(std::in_place_type<bool>, number == 1);
    }
    if (kind == KIND_DOUBLE && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        return StoreValue(std::in_place_type<double>, row.getColumnDouble(2));
    }
    if (kind == KIND_STRING && type == SQLITE_TEXT) {
        return StoreValue(std::in_place_type<std::string>, row.getColumnText(2));
    }
    return std::nullopt;
}

bool bindValue(SqliteStatement& statement, const StoreValue& value) {
    if (const int* const number = std::get_if<int>(&value)) {
        return statement.bindText(2, KIND_INT) && statement.bindInt64(3, *number);
    }
    if (const bool* const flag = std::get_if<bool>(&value)) {
        return statement.bindText(2, KIND_BOOL) && statement.bindInt64(3, *flag ? 1 : 0);
    }
    if (const double* const real = std::get_if<double>(&value)) {
        return statement.bindText(2, KIND_DOUBLE) && statement.bindDouble(3, *real);
    }
    return statement.bindText(2, KIND_STRING) &&
           statement.bindText(3, std::get<std::string>(value));
}

}  // namespace

struct SqliteStore::OpenAttempt {
    std::unique_ptr<SqliteStore> store;
    bool fileIsUnreadable = false;
    const char* problem = PROBLEM_CANNOT_OPEN;
    std::string failure;
};

void SqliteStore::DatabaseCloser::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStore::SqliteStore(DatabaseHandle database) : database(std::move(database)) {}

SqliteStore::~SqliteStore() {
    commits.reset();
    checkpointWorker.reset();
    run(database.get(), "PRAGMA synchronous=NORMAL");
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& directory,
                                               const ProblemReport& given) {
    // A caller with nothing to say about problems still gets the store's answer.
    const ProblemReport report = given ? given : [](const std::string&, const std::string&) {};
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        report(PROBLEM_CANNOT_OPEN, "directory: " + error.message());
        return nullptr;
    }
    const std::filesystem::path file = directory / FILE_NAME;
    if (const std::optional<std::string> why = findUnusableStoreFile(file)) {
        report(PROBLEM_CANNOT_OPEN, *why);
        return nullptr;
    }
    if (!moveForeignCompanionsAside(file, report)) {
        return nullptr;
    }
    matchCompanionPermissions(file);
    OpenAttempt attempt = tryOpen(file);
    if (attempt.store != nullptr) {
        return std::move(attempt.store);
    }
    if (!attempt.fileIsUnreadable) {
        report(attempt.problem, attempt.failure);
        return nullptr;
    }
    const std::optional<std::filesystem::path> aside = moveBrokenFileAside(file);
    if (!aside.has_value()) {
        report(PROBLEM_CANNOT_OPEN, "cannot move the broken file aside: " + attempt.failure);
        return nullptr;
    }
    report(PROBLEM_FILE_BROKEN,
           MOVED_TO + aside->filename().string() + KEPT_NAME_END + attempt.failure);
    attempt = tryOpen(file);
    if (attempt.store == nullptr) {
        report(attempt.problem, attempt.failure);
    }
    return std::move(attempt.store);
}

std::string SqliteStore::keptFileOf(const std::string& problem, const std::string& detail) {
    if (problem != PROBLEM_FILE_BROKEN || !detail.starts_with(MOVED_TO)) {
        return {};
    }
    const std::size_t start = std::string_view(MOVED_TO).size();
    const std::size_t end = detail.find(KEPT_NAME_END, start);
    return detail.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool SqliteStore::moveForeignCompanionsAside(const std::filesystem::path& file,
                                             const ProblemReport& report) {
    for (const ForeignCompanion& foreign : findForeignCompanions(file)) {
        const std::filesystem::path companion = companionOf(file, foreign.suffix);
        const std::optional<std::filesystem::path> aside = moveFileAside(companion, "foreign");
        if (!aside.has_value()) {
            report(PROBLEM_CANNOT_OPEN,
                   "cannot move " + companion.filename().string() + " aside, which " + foreign.why);
            return false;
        }
        // The index of a log goes with it.
        const std::filesystem::path index = companionOf(file, "-shm");
        std::error_code error;
        if (foreign.suffix == std::string("-wal") && std::filesystem::exists(index, error)) {
            std::filesystem::rename(index, aside->string() + "-shm", error);
        }
        report(PROBLEM_FOREIGN_COMPANION, companion.filename().string() + " moved to " +
                                              aside->filename().string() + ": " + foreign.why);
    }
    return true;
}

SqliteStore::OpenAttempt SqliteStore::tryOpen(const std::filesystem::path& file) {
    OpenAttempt attempt;
    sqlite3* opened = nullptr;
    const int openResult =
        sqlite3_open_v2(file.c_str(), &opened,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    DatabaseHandle handle(opened);
    if (openResult != SQLITE_OK) {
        attempt.failure = handle != nullptr ? describe(handle.get(), openResult)
                                            : std::string(sqlite3_errstr(openResult));
        return attempt;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(handle)));
    int result = store->prepare(attempt.failure);
    if (result == SQLITE_OK) {
        result = store->checkWritable(attempt.failure);
        attempt.problem = PROBLEM_CANNOT_WRITE;
    }
    if (result == SQLITE_OK) {
        sqlite3* const db = store->database.get();
        sqlite3_busy_timeout(db, FLUSH_BUSY_TIMEOUT_MILLISECONDS);
        store->checkpointWorker = CheckpointWorker::start(file);
        if (store->checkpointWorker != nullptr) {
            sqlite3_wal_hook(db, onCommit, store.get());
        }
        SqliteStore* const opened = store.get();
        store->commits = std::make_unique<CommitQueue>(
            [opened](const CommitQueue::Batch& batch) { return opened->commitBatch(batch); });
        attempt.store = std::move(store);
    } else {
        attempt.fileIsUnreadable = meansUnreadableFile(result);
        // Closing must not write the log into the file: both are kept as they were found.
        sqlite3_db_config(store->database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    return attempt;
}

int SqliteStore::onCommit(void* store, sqlite3*, const char*, int logFrames) {
    CheckpointWorker& worker = *static_cast<SqliteStore*>(store)->checkpointWorker;
    if (logFrames >= LOG_FRAMES_LIMIT) {
        worker.checkpointAndWait();
    } else if (logFrames >= CHECKPOINT_LOG_FRAMES) {
        worker.request();
    }
    return SQLITE_OK;
}

int SqliteStore::prepare(std::string& failure) {
    sqlite3* const db = database.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, MAX_ROW_BYTES);
    sqlite3_busy_timeout(db, OPEN_BUSY_TIMEOUT_MILLISECONDS);

    std::string journalMode;
    int result = run(db, "PRAGMA journal_mode=WAL", &journalMode);
    if (result == SQLITE_OK && journalMode != "wal") {
        failure = "the file cannot be switched to log mode (" + journalMode + ")";
        return SQLITE_READONLY;
    }
    if (result == SQLITE_OK) {
        // In log mode every commit stays atomic without a sync to the disk; only a power cut,
        // never a killed process, may lose the latest commits. The checkpoint worker syncs the
        // file before the log starts again, so a save never waits for the disk; the close goes
        // back to syncing, as it copies the whole log itself.
        result = run(db, "PRAGMA synchronous=OFF");
    }
    if (result == SQLITE_OK) {
        std::string check;
        result = run(db, "PRAGMA quick_check", &check);
        if (result == SQLITE_OK && check != "ok") {
            failure = "integrity check: " + check;
            return SQLITE_CORRUPT;
        }
    }
    if (result == SQLITE_OK) {
        result = checkSchema(failure);
        if (!failure.empty()) {
            return result;
        }
    }
    if (result == SQLITE_OK) {
        result = run(db, CREATE_TABLE_SQL);
    }
    if (result == SQLITE_OK) {
        result = readEntries();
    }
    if (result == SQLITE_OK) {
        result = checkIdentity(failure);
    }
    if (result == SQLITE_OK) {
        beginStatement = SqliteStatement(db, "BEGIN IMMEDIATE");
        writeStatement = SqliteStatement(db, WRITE_SQL);
        // The identity is a number of ours, never outside text.
        const std::string setIdentity = "PRAGMA user_version = " + std::to_string(identity);
        identityStatement = SqliteStatement(db, setIdentity.c_str());
        commitStatement = SqliteStatement(db, "COMMIT");
        rollbackStatement = SqliteStatement(db, "ROLLBACK");
        for (const SqliteStatement* const statement :
             {&beginStatement, &writeStatement, &identityStatement, &commitStatement,
              &rollbackStatement}) {
            if (result == SQLITE_OK) {
                result = statement->getPrepareResult();
            }
        }
    }
    if (result != SQLITE_OK) {
        failure = describe(db, result);
    }
    return result;
}

int SqliteStore::checkSchema(std::string& failure) {
    SqliteStatement select(database.get(), SCHEMA_SQL);
    if (select.getPrepareResult() != SQLITE_OK) {
        return select.getPrepareResult();
    }
    int result = select.step();
    for (; result == SQLITE_ROW; result = select.step()) {
        const std::string type = select.getColumnText(0);
        const std::string name = select.getColumnText(1);
        const bool ours = (type == "table" && name == "entries" &&
                           select.getColumnText(2) == ENTRIES_TABLE_SQL) ||
                          (type == "index" && name == ENTRIES_KEY_INDEX &&
                           select.getColumnType(2) == SQLITE_NULL);
        if (!ours) {
            // A trigger would run on every save, another table's shape or type refuse its rows,
            // and what else is there is not the game's: the file is someone else's.
            failure = "it holds the " + type + " " + name.substr(0, MAX_NAME_SHOWN) +
                      ", which the game did not put there";
            return SQLITE_ERROR;
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteStore::checkIdentity(std::string& failure) {
    std::string stored;
    const int result = run(database.get(), "PRAGMA user_version", &stored);
    if (result != SQLITE_OK) {
        return result;
    }
    // A file from before identities, or a new one, is given one with its next commit.
    const long long number = std::atoll(stored.c_str());
    if (number < 0) {
        failure = "its header holds the identity " + stored;
        return SQLITE_CORRUPT;
    }
    identity = number != 0 ? static_cast<StoreIdentity>(number) : newIdentity();
    return SQLITE_OK;
}

int SqliteStore::checkWritable(std::string& failure) {
    sqlite3* const db = database.get();
    if (sqlite3_db_readonly(db, "main") == 1) {
        failure = "the file is read-only";
        return SQLITE_READONLY;
    }
    int result = beginStatement.step();
    beginStatement.reset();
    if (result != SQLITE_DONE) {
        failure = describe(db, result);
        return result;
    }
    result = writeStatement.bindText(1, PROBE_KEY) &&
                     bindValue(writeStatement, StoreValue(std::in_place_type<int>, 0))
                 ? writeStatement.step()
                 : SQLITE_MISUSE;
    writeStatement.reset();
    if (result == SQLITE_DONE) {
        result = identityStatement.step();
        identityStatement.reset();
    }
    if (result != SQLITE_DONE) {
        failure = describe(db, result);
    }
    rollbackStatement.step();
    rollbackStatement.reset();
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteStore::readEntries() {
    SqliteStatement select(database.get(), SELECT_ALL_SQL);
    if (select.getPrepareResult() != SQLITE_OK) {
        return select.getPrepareResult();
    }
    int result = select.step();
    for (; result == SQLITE_ROW; result = select.step()) {
        // A row that does not hold a value of its kind (edited by hand, say) reads as missing.
        std::optional<StoreValue> value = decodeValue(select);
        if (select.getColumnType(0) == SQLITE_TEXT && value.has_value()) {
            values.insert_or_assign(select.getColumnText(0), std::move(*value));
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool SqliteStore::flush() {
    if (!unflushedKeys.empty()) {
        CommitQueue::Batch batch;
        for (const std::string& key : unflushedKeys) {
            batch.emplace(key, values.at(key));
        }
        unflushedKeys.clear();
        commits->submit(std::move(batch));
    } else if (commits->hasFailed()) {
        commits->retry();
    }
    return !commits->hasFailed();
}

bool SqliteStore::waitForCommits() {
    return commits->waitUntilSettled();
}

std::string SqliteStore::getFlushFailure() const {
    return commits->getFailure();
}

std::optional<std::string> SqliteStore::commitBatch(const CommitQueue::Batch& batch) {
    int result = beginStatement.step();
    beginStatement.reset();
    if (result != SQLITE_DONE) {
        return describe(database.get(), result);
    }
    if (std::optional<std::string> why = writeBatch(batch)) {
        abandonCommit(SQLITE_OK);
        return why;
    }
    result = identityStatement.step();
    identityStatement.reset();
    if (result == SQLITE_DONE) {
        result = commitStatement.step();
        commitStatement.reset();
    }
    if (result != SQLITE_DONE) {
        return abandonCommit(result);
    }
    return std::nullopt;
}

std::string SqliteStore::abandonCommit(int result) {
    const std::string why = result != SQLITE_OK ? describe(database.get(), result) : "";
    if (sqlite3_get_autocommit(database.get()) == 0) {
        rollbackStatement.step();
        rollbackStatement.reset();
    }
    return why;
}

std::optional<std::string> SqliteStore::writeBatch(const CommitQueue::Batch& batch) {
    for (const auto& [key, value] : batch) {
        const bool bound = writeStatement.bindText(1, key) && bindValue(writeStatement, value);
        const int result = bound ? writeStatement.step() : SQLITE_MISUSE;
        std::optional<std::string> why;
        if (result != SQLITE_DONE) {
            why = bound ? describe(database.get(), result) : "a value could not be bound";
        }
        writeStatement.reset();
        if (why.has_value()) {
            return why;
        }
    }
    return std::nullopt;
}

const StoreValue* SqliteStore::find(const std::string& key) const {
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

void SqliteStore::put(const std::string& key, StoreValue value) {
    const auto [entry, inserted] = values.try_emplace(key, value);
    if (!inserted) {
        if (entry->second == value) {
            return;
        }
        entry->second = std::move(value);
    }
    unflushedKeys.insert(key);
}
