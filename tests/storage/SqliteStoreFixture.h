/*
 * Gives the SQLite store tests a temporary directory, ways to open a store in it, and helpers to
 * prepare or inspect the files directly. Problems a store reports while opening are collected in
 * one list, which tests compare with the files found on disk. The list grows over all opens of a
 * test, so a test that loops over cases has to clear it between them.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "storage/SqliteStore.h"
#include "tests/storage/TemporaryDirectory.h"

struct Problem {
    std::string problem;
    std::string detail;
};

class SqliteStoreTest : public testing::Test {
  protected:
    std::unique_ptr<SqliteStore> open() { return openIn(directory.getPath()); }

    std::unique_ptr<SqliteStore> openIn(const std::filesystem::path& path) {
        // The callback holds a pointer to the fixture, so a store opened here must not outlive the
        // test object.
        return SqliteStore::open(path,
                                 [this](const std::string& problem, const std::string& detail) {
                                     problems.push_back({problem, detail});
                                 });
    }

    std::filesystem::path storeFile() const { return directory.getPath() / SqliteStore::FILE_NAME; }

    void writeFile(const std::filesystem::path& path, const std::string& contents) const {
        // Replaces what the file held before. The stream is a temporary, so the contents are
        // written out and the file closed when the statement ends.
        std::ofstream(path, std::ios::binary) << contents;
    }

    static std::string readFile(const std::filesystem::path& path) {
        // A file that cannot be opened reads as an empty string, so a test that needs contents has
        // to check for that.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::vector<std::filesystem::path> brokenFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(directory.getPath())) {
            const std::string name = entry.path().filename().string();
            // Companion files moved along with a save keep their suffix after the new name.
            // Leaving them out makes one moved save count once, even when its log lies beside it.
            if (name.starts_with("save.sqlite3.broken-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm") && !name.ends_with("-journal")) {
                found.push_back(entry.path());
            }
        }
        // The order is whatever the directory iteration gives, so callers should not rely on it.
        return found;
    }

    // Files of the directory whose names start so.
    std::vector<std::filesystem::path> filesStartingWith(const std::string& start) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(directory.getPath())) {
            if (entry.path().filename().string().starts_with(start)) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Runs SQL on the store file through a connection of its own, as a hand edit would.
    void runSql(const std::string& sql) const { runSqlOn(storeFile(), sql); }

    static void runSqlOn(const std::filesystem::path& file, const std::string& sql) {
        sqlite3* database = nullptr;
        // A failure here leaves this helper only; the calling test goes on with the failure
        // recorded.
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error != nullptr ? error : "");
        // The message is allocated by SQLite and has to be released with its own function, which
        // accepts null when there was no error.
        sqlite3_free(error);
        sqlite3_close(database);
    }

    TemporaryDirectory directory;
    std::vector<Problem> problems;
};
