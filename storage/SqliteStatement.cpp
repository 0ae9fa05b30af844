/*
 * Ties one SQLite statement handle to an object that alone owns it, and a move leaves the source
 * empty. A run binds its parameters, steps, reads columns while the last step gave SQLITE_ROW,
 * then resets before binding again.
 */
#include "storage/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

// The handle is declared before prepareResult, so its nullptr default is in place before this call
// fills it; the other order would wipe it.
SqliteStatement::SqliteStatement(sqlite3* database, const char* sql)
    : prepareResult(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr)) {}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement(std::exchange(other.statement, nullptr)),
      prepareResult(std::exchange(other.prepareResult, NOT_PREPARED)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement);
        statement = std::exchange(other.statement, nullptr);
        prepareResult = std::exchange(other.prepareResult, NOT_PREPARED);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement);
}

bool SqliteStatement::bindText(int parameter, const std::string& text) {
    return sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

bool SqliteStatement::bindInt64(int parameter, std::int64_t value) {
    return sqlite3_bind_int64(statement, parameter, value) == SQLITE_OK;
}

bool SqliteStatement::bindDouble(int parameter, double value) {
    return sqlite3_bind_double(statement, parameter, value) == SQLITE_OK;
}

int SqliteStatement::step() {
    return statement != nullptr ? sqlite3_step(statement) : SQLITE_MISUSE;
}

void SqliteStatement::reset() {
    if (statement == nullptr) {
        return;
    }
    // A reset alone keeps the old bindings; clearing them makes a parameter left unbound in the
    // next run NULL.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

int SqliteStatement::getColumnType(int column) const {
    return sqlite3_column_type(statement, column);
}

std::int64_t SqliteStatement::getColumnInt64(int column) const {
    return sqlite3_column_int64(statement, column);
}

double SqliteStatement::getColumnDouble(int column) const {
    return sqlite3_column_double(statement, column);
}

std::string SqliteStatement::getColumnText(int column) const {
    // The text is fetched before its size, as fetching may convert the value and change its
    // length. The explicit size keeps embedded zero bytes.
    const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}
