/*
 * Checks the store against a real file on disk: values set and flushed through one store object
 * must come back from a second one opened on the same file. Damage, foreign tables and locks are
 * staged from outside, with raw SQL or plain file writes, and the tests then compare three things:
 * the values read, the list of reported problems and the files set aside. Where a test needs a
 * store closed before the next step, an inner block or a reset ends its life.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "storage/SqliteStore.h"
#include "tests/storage/SqliteStoreFixture.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

TEST_F(SqliteStoreTest, OnlyFlushedWritesOutliveTheStore) {
    {
        const std::unique_ptr<SqliteStore> store = open();
        ASSERT_NE(store, nullptr);
        store->setInt("love", 10);
        store->setString("unitName", "スピカ★");
        ASSERT_TRUE(store->flush());
        // Neither write below is flushed before the block destroys the store, so the close must
        // drop both: love stays 10 instead of 20, and money reads as the default 200 instead of
        // 300.
        store->setInt("love", 20);
        store->setInt("money", 300);
    }
    const std::unique_ptr<SqliteStore> reopened = open();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("love", 0), 10);
    EXPECT_EQ(reopened->getString("unitName", ""), "スピカ★");
    EXPECT_EQ(reopened->getInt("money", 200), 200);
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(SqliteStoreTest, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
    // Pasted into SQL text, the quote would end the literal and the rest would run as a statement
    // of its own, so the pair survives only if it is bound as data.
    const std::string key = "x'); DROP TABLE entries; --";
    const std::string value = "'; DELETE FROM entries; --";
    {
        const std::unique_ptr<SqliteStore> store = open();
        store->setString(key, value);
        store->setInt("other", 1);
        ASSERT_TRUE(store->flush());
    }
    const std::unique_ptr<SqliteStore> reopened = open();
    EXPECT_EQ(reopened->getString(key, ""), value);
    // A row beside the hostile one shows that the table and its other contents are still there.
    EXPECT_EQ(reopened->getInt("other", 0), 1);
}

TEST_F(SqliteStoreTest, HandEditedRowsThatDoNotHoldTheirKindReadAsMissing) {
    // Opening and closing a store at once leaves a file with the entries table, which the raw
    // INSERT needs.
    open().reset();
    runSql(
        "INSERT INTO entries VALUES "
        "('text as int', 'int', 'abc'), ('too big for int', 'int', 4294967296), "
        "('bool of two', 'bool', 2), ('null double', 'double', NULL), "
        "('blob string', 'string', x'00ff'), ('unknown kind', 'long', 1), "
        "('good', 'int', 42)");
    const std::unique_ptr<SqliteStore> store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("text as int", -1), -1);
    // 4294967296 is 2^32: cut down to 32 bits it would read as 0, so getting -1 shows that the
    // range is checked.
    EXPECT_EQ(store->getInt("too big for int", -1), -1);
    EXPECT_EQ(store->getBool("bool of two", false), false);
    EXPECT_EQ(store->getDouble("null double", -1.0), -1.0);
    EXPECT_EQ(store->getString("blob string", "default"), "default");
    EXPECT_EQ(store->getInt("unknown kind", -1), -1);
    EXPECT_EQ(store->getInt("good", -1), 42);
    // Unreadable rows cost only their own values: the file stays in place and nothing is reported.
    EXPECT_THAT(problems, IsEmpty());

    store->setInt("text as int", 5);
    ASSERT_TRUE(store->flush());
    // The first store is still open when the second one reads the file, so the write has to be on
    // disk by then; a flush alone only hands it over.
    ASSERT_TRUE(store->waitForCommits());
    EXPECT_EQ(open()->getInt("text as int", -1), 5);
}

TEST_F(SqliteStoreTest, AGarbageFileIsMovedAsideReportedAndANewStoreStarts) {
    const std::string garbage(3000, '\x5a');
    writeFile(storeFile(), garbage);
    // The log has to move away together with its file, or the new store would start beside a log
    // that is not its own.
    writeFile(storeFile().string() + "-wal", "stale log");

    {
        const std::unique_ptr<SqliteStore> store = open();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getInt("love", -1), -1);
        store->setInt("love", 3);
        ASSERT_TRUE(store->flush());
    }

    // The file and its log count as one problem, not two.
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_EQ(problems[0].problem, SqliteStore::PROBLEM_FILE_BROKEN);
    EXPECT_THAT(problems[0].detail, StartsWith("moved to save.sqlite3.broken-"));
    const std::vector<std::filesystem::path> broken = brokenFiles();
    ASSERT_THAT(broken, SizeIs(1));
    EXPECT_EQ(readFile(broken[0]), garbage);
    EXPECT_EQ(readFile(broken[0].string() + "-wal"), "stale log");
    EXPECT_EQ(open()->getInt("love", -1), 3);
}

TEST_F(SqliteStoreTest, EveryBrokenFileIsKeptUnderItsOwnName) {
    writeFile(storeFile(), "first garbage");
    // The open is what moves the garbage away; the store it returns is dropped at once so that the
    // path can be overwritten again.
    open().reset();
    writeFile(storeFile(), "second garbage");
    open().reset();

    const std::vector<std::filesystem::path> broken = brokenFiles();
    ASSERT_THAT(broken, SizeIs(2));
    std::vector<std::string> contents = {readFile(broken[0]), readFile(broken[1])};
    // The order in which the two files are listed does not matter, only that the second move did
    // not overwrite the first.
    EXPECT_THAT(contents, testing::UnorderedElementsAre("first garbage", "second garbage"));
}

TEST_F(SqliteStoreTest, ADatabaseWithAForeignEntriesTableIsMovedAside) {
    // This is a valid database that SQLite opens without complaint; only its columns show that it
    // is not a save.
    runSql("CREATE TABLE entries (name TEXT, score INTEGER); INSERT INTO entries VALUES ('a', 1)");
    const std::unique_ptr<SqliteStore> store = open();
    ASSERT_NE(store, nullptr);
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_EQ(problems[0].problem, SqliteStore::PROBLEM_FILE_BROKEN);
    EXPECT_THAT(brokenFiles(), SizeIs(1));
}

TEST_F(SqliteStoreTest, AMissingDirectoryIsCreated) {
    const std::unique_ptr<SqliteStore> store = openIn(directory.getPath() / "a" / "b");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(std::filesystem::exists(directory.getPath() / "a" / "b" / SqliteStore::FILE_NAME));
}

TEST_F(SqliteStoreTest, ADirectoryThatCannotExistIsReportedWithoutAStore) {
    // A regular file in the middle of the path makes creating the directory fail whatever the
    // permissions are.
    writeFile(directory.getPath() / "plain file", "not a directory");
    EXPECT_EQ(openIn(directory.getPath() / "plain file" / "data"), nullptr);
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_EQ(problems[0].problem, SqliteStore::PROBLEM_CANNOT_OPEN);
}

// Another process holding the file exclusively says nothing about its contents: the save must
// stay where it is, and writes wait for the next flush.
class LockedSqliteStoreTest : public SqliteStoreTest {
  protected:
    // Keeps every other connection from reading the file.
    void lockFileForReading() { lockFile("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"); }
    // Keeps every other connection from writing to the file.
    void lockFileForWriting() { lockFile("BEGIN IMMEDIATE;"); }
    // The lock holder's own uncommitted write must never show up in the store.
    void lockFile(const std::string& begin) {
        // The connection stays open after the helper returns, because the lock lasts only as long
        // as its transaction.
        ASSERT_EQ(sqlite3_open(storeFile().c_str(), &locker), SQLITE_OK);
        const std::string sql = begin + " INSERT INTO entries VALUES ('locker', 'int', 1)";
        ASSERT_EQ(sqlite3_exec(locker, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void unlockFile() {
        // Closing without a COMMIT rolls the transaction back, which frees the lock and discards
        // the 'locker' row.
        sqlite3_close(locker);
        locker = nullptr;
    }
    // Closing a null handle does nothing, so this is harmless after unlockFile() and still frees
    // the lock when a test stops early.
    ~LockedSqliteStoreTest() override { sqlite3_close(locker); }

    sqlite3* locker = nullptr;
};

TEST_F(LockedSqliteStoreTest, ALockedFileIsNotMovedAside) {
    {
        const std::unique_ptr<SqliteStore> store = open();
        store->setInt("love", 7);
        ASSERT_TRUE(store->flush());
    }
    // In WAL mode an exclusive transaction alone still lets others read; the exclusive locking
    // mode is what shuts them out.
    lockFileForReading();
    EXPECT_EQ(open(), nullptr);
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_EQ(problems[0].problem, SqliteStore::PROBLEM_CANNOT_OPEN);
    EXPECT_THAT(brokenFiles(), IsEmpty());
    unlockFile();
    EXPECT_EQ(open()->getInt("love", -1), 7);
}

TEST_F(LockedSqliteStoreTest, AFailedFlushKeepsItsWritesForTheNextFlush) {
    const std::unique_ptr<SqliteStore> store = open();
    store->setInt("love", 1);
    ASSERT_TRUE(store->flush());
    // The first save must be on disk before the lock is taken, or it could fail together with the
    // second.
    ASSERT_TRUE(store->waitForCommits());
    store->setInt("love", 2);
    store->setInt("money", 300);
    lockFileForWriting();
    // The result is not checked: the commit runs on another thread and may or may not have failed
    // by the time this returns. The wait below gives the verdict.
    store->flush();
    EXPECT_FALSE(store->waitForCommits());
    EXPECT_FALSE(store->flush()) << "the next flush knows";
    // The store answers with its own latest value although the file still holds 1.
    EXPECT_EQ(store->getInt("love", -1), 2);
    unlockFile();
    // This call may still report the earlier failure, so only the wait tells whether the retry
    // went through.
    store->flush();
    EXPECT_TRUE(store->waitForCommits());
    EXPECT_TRUE(store->flush());

    const std::unique_ptr<SqliteStore> reopened = open();
    EXPECT_EQ(reopened->getInt("love", -1), 2);
    EXPECT_EQ(reopened->getInt("money", -1), 300);
    EXPECT_EQ(reopened->getInt("locker", -1), -1);
}

}  // namespace
