#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQL statement, finalized when it goes. Values are only ever bound as parameters,
// never spliced into the SQL text.
class SqliteStatement {
  public:
    SqliteStatement() = default;
    // Prepares the SQL; the result code tells whether that worked.
    SqliteStatement(sqlite3* database, const char* sql);
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // The SQLite result code of the preparation (SQLITE_OK when the statement is usable).
    int getPrepareResult() const { return prepareResult; }

    // Parameters are numbered from 1; the statement keeps its own copy of bound text.
    bool bindText(int parameter, const std::string& text);
    bool bindInt64(int parameter, std::int64_t value);
    bool bindDouble(int parameter, double value);

    // One step; the SQLite result code (SQLITE_ROW, SQLITE_DONE or an error).
    int step();
    // Makes the statement ready to run again with new parameters.
    void reset();

    int getColumnType(int column) const;
    std::int64_t getColumnInt64(int column) const;
    double getColumnDouble(int column) const;
    std::string getColumnText(int column) const;

  private:
    static constexpr int NOT_PREPARED = -1;

    sqlite3_stmt* statement = nullptr;
    int prepareResult = NOT_PREPARED;
};
