#include "storage/SqliteStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "storage/BrokenFile.h"

namespace {

constexpr int BUSY_TIMEOUT_MILLISECONDS = 1000;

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

// Result codes that say the file itself is not a store we can read; any other failure (a lock
// held by another process, no permission, a full disk) says nothing about the file's contents.
bool meansUnreadableFile(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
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
    std::string failure;
};

void SqliteStore::DatabaseCloser::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStore::SqliteStore(DatabaseHandle database) : database(std::move(database)) {}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& directory,
                                               const ProblemReport& report) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        report(PROBLEM_CANNOT_OPEN, "directory: " + error.message());
        return nullptr;
    }
    const std::filesystem::path file = directory / FILE_NAME;
    OpenAttempt attempt = tryOpen(file);
    if (attempt.store != nullptr) {
        return std::move(attempt.store);
    }
    if (!attempt.fileIsUnreadable) {
        report(PROBLEM_CANNOT_OPEN, attempt.failure);
        return nullptr;
    }
    const std::optional<std::filesystem::path> aside = moveBrokenFileAside(file);
    if (!aside.has_value()) {
        report(PROBLEM_CANNOT_OPEN, "cannot move the broken file aside: " + attempt.failure);
        return nullptr;
    }
    report(PROBLEM_FILE_BROKEN, "moved to " + aside->filename().string() + ": " + attempt.failure);
    attempt = tryOpen(file);
    if (attempt.store == nullptr) {
        report(PROBLEM_CANNOT_OPEN, attempt.failure);
    }
    return std::move(attempt.store);
}

SqliteStore::OpenAttempt SqliteStore::tryOpen(const std::filesystem::path& file) {
    OpenAttempt attempt;
    sqlite3* opened = nullptr;
    const int openResult =
        sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DatabaseHandle handle(opened);
    if (openResult != SQLITE_OK) {
        attempt.failure = handle != nullptr ? describe(handle.get(), openResult)
                                            : std::string(sqlite3_errstr(openResult));
        return attempt;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(handle)));
    const int result = store->prepare(attempt.failure);
    if (result == SQLITE_OK) {
        attempt.store = std::move(store);
    } else {
        attempt.fileIsUnreadable = meansUnreadableFile(result);
        // Closing must not write the log into the file: both are kept as they were found.
        sqlite3_db_config(store->database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    return attempt;
}

int SqliteStore::prepare(std::string& failure) {
    sqlite3* const db = database.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MILLISECONDS);

    int result = run(db, "PRAGMA journal_mode=WAL");
    if (result == SQLITE_OK) {
        // In WAL mode NORMAL keeps every commit atomic and spares each save a sync to the disk;
        // only a power cut, never a killed process, may lose the latest commits.
        result = run(db, "PRAGMA synchronous=NORMAL");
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
        result = run(db, CREATE_TABLE_SQL);
    }
    if (result == SQLITE_OK) {
        result = readEntries();
    }
    if (result == SQLITE_OK) {
        beginStatement = SqliteStatement(db, "BEGIN IMMEDIATE");
        writeStatement = SqliteStatement(db, WRITE_SQL);
        commitStatement = SqliteStatement(db, "COMMIT");
        rollbackStatement = SqliteStatement(db, "ROLLBACK");
        for (const SqliteStatement* const statement :
             {&beginStatement, &writeStatement, &commitStatement, &rollbackStatement}) {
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
    if (unflushedKeys.empty()) {
        return true;
    }
    const bool began = beginStatement.step() == SQLITE_DONE;
    beginStatement.reset();
    if (began && writeUnflushed()) {
        const bool committed = commitStatement.step() == SQLITE_DONE;
        commitStatement.reset();
        if (committed) {
            unflushedKeys.clear();
            return true;
        }
    }
    if (began) {
        rollbackStatement.step();
        rollbackStatement.reset();
    }
    return false;
}

bool SqliteStore::writeUnflushed() {
    for (const std::string& key : unflushedKeys) {
        const bool written = writeStatement.bindText(1, key) &&
                             bindValue(writeStatement, values.at(key)) &&
                             writeStatement.step() == SQLITE_DONE;
        writeStatement.reset();
        if (!written) {
            return false;
        }
    }
    return true;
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
