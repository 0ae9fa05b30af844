// Store files that are not what they should be: links, things other than files, logs and journals
// of other databases beside a good save, tables of another schema, files that cannot be written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/storage/SqliteStoreFixture.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class StoreFileSafetyTest : public SqliteStoreTest {
  protected:
    // A store in its own directory with love saved as `love`, closed.
    static void writeStoreWithLove(const fs::path& folder, int love) {
        const std::unique_ptr<SqliteStore> store =
            SqliteStore::open(folder, [](const std::string&, const std::string&) {});
        ASSERT_NE(store, nullptr);
        store->setInt("love", love);
        ASSERT_TRUE(store->flush());
    }

    // The log a store leaves when its process is killed right after a flush of love = `love`.
    static std::string logOfKilledStore(const fs::path& folder, int love) {
        const std::unique_ptr<SqliteStore> store =
            SqliteStore::open(folder, [](const std::string&, const std::string&) {});
        store->setInt("love", love);
        store->flush();
        store->waitForCommits();
        return readFile(folder / "save.sqlite3-wal");
    }

    const TemporaryDirectory elsewhere;
};

TEST_F(StoreFileSafetyTest, AStoreFileThatIsALinkOrNotAFileIsRefusedAndLeftAsItIs) {
    const fs::path outside = elsewhere.getPath() / "outside.sqlite3";
    // arrange puts the obstacle in place for a given store path, and why is a fragment the
    // reported detail has to contain.
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> arrange;
        const char* why;
    };
    // SQLite opens the -wal and -shm names beside a save by itself, so a link under either name
    // would lead its writes outside the directory just as a link in place of the save would.
    const std::vector<Case> cases = {
        {"the save links outside", [&](const fs::path& file) { fs::create_symlink(outside, file); },
         "is a symbolic link"},
        {"its log links outside",
         [&](const fs::path& file) { fs::create_symlink(outside, file.string() + "-wal"); },
         "is a symbolic link"},
        {"its index links outside",
         [&](const fs::path& file) { fs::create_symlink(outside, file.string() + "-shm"); },
         "is a symbolic link"},
        {"the save is a folder", [](const fs::path& file) { fs::create_directory(file); },
         "is not a regular file"},
        {"the save is a pipe", [](const fs::path& file) { ::mkfifo(file.c_str(), 0600); },
         "is not a regular file"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // The directory is rebuilt for each case, since a link, folder or pipe left by the
        // previous one would be in the way of the next.
        fs::remove_all(directory.getPath());
        fs::create_directory(directory.getPath());
        writeFile(outside, "outside the data directory");
        problems.clear();
        testCase.arrange(storeFile());

        // These cases differ from garbage contents: nothing is moved aside and no new store is
        // started, so the caller gets null.
        EXPECT_EQ(open(), nullptr);
        ASSERT_THAT(problems, SizeIs(1));
        EXPECT_EQ(problems[0].problem, SqliteStore::PROBLEM_CANNOT_OPEN);
        EXPECT_THAT(problems[0].detail, HasSubstr(testCase.why));
        // Had a link been followed, the target's text would have changed or a log would have
        // appeared beside the target.
        EXPECT_EQ(readFile(outside), "outside the data directory");
        EXPECT_FALSE(fs::exists(outside.string() + "-wal"));
        EXPECT_THAT(brokenFiles(), IsEmpty());
    }
}

// SQLite replays a log it finds beside a database when it opens it. A complete log from another
// save would therefore put that save's pages over this one, so the check has to come before SQLite
// reads the file.
TEST_F(StoreFileSafetyTest, ALogOfAnotherDatabaseIsMovedAsideBeforeItIsReplayed) {
    struct Case {
        const char* what;
        std::function<std::string()> foreignLog;
    };
    const std::vector<Case> cases = {
        {"another save's log", [&] { return logOfKilledStore(elsewhere.getPath() / "b", 1); }},
        {"the log of a database of other pages",
         [&] {
             const fs::path other = elsewhere.getPath() / "other.sqlite3";
             sqlite3* database = nullptr;
             sqlite3_open(other.c_str(), &database);
             // The page size comes first because it can no longer be changed once the database is
             // in WAL mode. Automatic checkpoints are off, so the written pages stay in the log.
             sqlite3_exec(database,
                          "PRAGMA page_size=8192; PRAGMA journal_mode=WAL; "
                          "PRAGMA wal_autocheckpoint=0; CREATE TABLE t (x); "
                          "INSERT INTO t VALUES (1)",
                          nullptr, nullptr, nullptr);
             // Read before the close, which would fold the log into its database and remove it.
             std::string log = readFile(other.string() + "-wal");
             sqlite3_close(database);
             return log;
         }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        fs::remove_all(directory.getPath());
        fs::remove_all(elsewhere.getPath());
        fs::create_directories(elsewhere.getPath());
        problems.clear();
        // This store is closed again, so its own log is already merged and the foreign one can
        // take the free name.
        writeStoreWithLove(directory.getPath(), 7);
        const std::string foreign = testCase.foreignLog();
        // An empty log would have nothing to replay, and the case would pass without testing
        // anything.
        ASSERT_FALSE(foreign.empty());
        writeFile(storeFile().string() + "-wal", foreign);

        const std::unique_ptr<SqliteStore> store = open();
        ASSERT_NE(store, nullptr);
        // In the first case the foreign log carries love = 1, so reading 1 here would mean that it
        // was replayed.
        EXPECT_EQ(store->getInt("love", -1), 7) << "the save is not shadowed";
        ASSERT_THAT(problems, SizeIs(1));
        EXPECT_EQ(problems[0].problem, SqliteStore::PROBLEM_FOREIGN_COMPANION);
        const std::vector<fs::path> aside = filesStartingWith("save.sqlite3-wal.foreign-");
        ASSERT_THAT(aside, SizeIs(1));
        // The log is kept byte for byte under its new name, so its data is not lost to whoever it
        // belongs to.
        EXPECT_EQ(readFile(aside[0]), foreign);
    }
}

TEST_F(StoreFileSafetyTest, ItsOwnLogLeftByAKillIsReplayed) {
    writeStoreWithLove(directory.getPath(), 7);
    // The kill: the file as it is before the close, with its log.
    const fs::path copy = elsewhere.getPath() / "copy";
    fs::create_directories(copy);
    {
        const std::unique_ptr<SqliteStore> store = open();
        store->setInt("love", 9);
        ASSERT_TRUE(store->flush());
        ASSERT_TRUE(store->waitForCommits());
        fs::copy_file(storeFile(), copy / SqliteStore::FILE_NAME);
        writeFile(copy / "save.sqlite3-wal", readFile(storeFile().string() + "-wal"));
    }
    const std::unique_ptr<SqliteStore> store = openIn(copy);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("love", -1), 9);
    EXPECT_THAT(problems, IsEmpty());
}

// A rollback journal holds earlier pages of its database, and SQLite writes them back when it
// finds a hot one at opening. Beside the wrong file, it would overwrite good pages with those of
// another database.
TEST_F(StoreFileSafetyTest, AHotJournalBesideAFileThatKeepsALogIsMovedAside) {
    writeStoreWithLove(directory.getPath(), 7);
    const fs::path other = elsewhere.getPath() / "other.sqlite3";
    // A blob of 20000 bytes makes the other database several pages long, so it has real contents
    // for the transaction below to change.
    runSqlOn(other, "CREATE TABLE t (x); INSERT INTO t VALUES (zeroblob(20000))");
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &database), SQLITE_OK);
    // Without syncs the journal counts its pages by its length, as a process killed mid-way
    // leaves it.
    ASSERT_EQ(sqlite3_exec(database,
                           "PRAGMA synchronous=OFF; BEGIN; DROP TABLE t; "
                           "CREATE TABLE u (y); INSERT INTO u VALUES (zeroblob(30000))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The transaction is still open at this point; the close that follows rolls it back and
    // deletes the journal.
    const std::string journal = readFile(other.string() + "-journal");
    sqlite3_close(database);
    ASSERT_FALSE(journal.empty());
    writeFile(storeFile().string() + "-journal", journal);

    const std::unique_ptr<SqliteStore> store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("love", -1), 7);
    // Reading one value might miss damage elsewhere in the file, so a write and a flush have to
    // work as well.
    store->setInt("love", 8);
    EXPECT_TRUE(store->flush()) << "the file is whole";
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_EQ(problems[0].problem, SqliteStore::PROBLEM_FOREIGN_COMPANION);
    EXPECT_THAT(filesStartingWith("save.sqlite3-journal.foreign-"), SizeIs(1));
}

// What the store did not put into its file is found at the open, before any save runs into it:
// a trigger would run on every save (growing the file, or changing the money without a word), a
// typed, STRICT or checked table refuse the rows of other kinds at every save.
TEST_F(StoreFileSafetyTest, AFileHoldingWhatTheStoreDidNotPutThereIsMovedAsideSayingWhy) {
    const std::string table =
        "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"CREATE TABLE t (key, kind, value); CREATE VIEW entries AS SELECT * FROM t",
         "it holds the table t"},
        {table + "); CREATE TRIGGER no BEFORE INSERT ON entries BEGIN "
                 "SELECT RAISE(ABORT, 'read only'); END",
         "it holds the trigger no"},
        {table + "); CREATE TRIGGER zero AFTER INSERT ON entries BEGIN "
                 "UPDATE entries SET value = 0 WHERE key = 'love'; END",
         "it holds the trigger zero"},
        {table + ", owner TEXT NOT NULL)", "it holds the table entries"},
        {table + " INTEGER) STRICT", "it holds the table entries"},
        {table + " INTEGER)", "it holds the table entries"},
        {table + ", CHECK (kind <> 'double'))", "it holds the table entries"},
        {"CREATE TABLE entries (key, kind, value)", "it holds the table entries"},
        {table + "); CREATE TABLE padding (bytes BLOB)", "it holds the table padding"},
        {table + "); CREATE INDEX by_kind ON entries (kind)", "it holds the index by_kind"},
        {table + "); CREATE VIEW everything AS SELECT * FROM entries",
         "it holds the view everything"},
    };
    for (const auto& [sql, why] : cases) {
        SCOPED_TRACE(sql);
        fs::remove_all(directory.getPath());
        fs::create_directory(directory.getPath());
        problems.clear();
        runSql(sql);

        {
            const std::unique_ptr<SqliteStore> store = open();
            ASSERT_NE(store, nullptr);
            store->setInt("love", 3);
            store->setDouble("rate", 0.5);
            EXPECT_TRUE(store->flush()) << store->getFlushFailure();
        }
        ASSERT_THAT(problems, SizeIs(1));
        EXPECT_EQ(problems[0].problem, SqliteStore::PROBLEM_FILE_BROKEN);
        EXPECT_THAT(problems[0].detail, HasSubstr(why));
        EXPECT_THAT(brokenFiles(), SizeIs(1));
        EXPECT_EQ(open()->getInt("love", -1), 3);
        EXPECT_THAT(problems, SizeIs(1)) << "the new file is the store's own";
    }
}

// A start while the save was read-only leaves a log and an index made read-only like it; once
// the save is writable again they are too, so that the next start plays instead of failing on a
// read-only log (to root, which this test may run as, every file is writable: the modes tell).
// A row far larger than any the game writes (a megabyte against its hundred bytes) is no save of
// the game's: the file is set aside before the row costs its size in memory.
TEST_F(StoreFileSafetyTest, ARowLargerThanAMegabyteSetsTheFileAside) {
    const std::string table =
        "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value); ";
    runSql(table +
           "INSERT INTO entries VALUES "
           "('unitName', 'string', replace(hex(zeroblob(250000)), '0', 'x'))");
    {
        const std::unique_ptr<SqliteStore> store = open();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getString("unitName", "").size(), 500000u);
    }
    EXPECT_THAT(problems, IsEmpty());

    fs::remove(storeFile());
    runSql(table +
           "INSERT INTO entries VALUES "
           "('unitName', 'string', replace(hex(zeroblob(600000)), '0', 'x'))");
    const std::unique_ptr<SqliteStore> store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getString("unitName", "none"), "none");
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_EQ(problems[0].problem, SqliteStore::PROBLEM_FILE_BROKEN);
    EXPECT_THAT(brokenFiles(), SizeIs(1));
}

TEST_F(StoreFileSafetyTest, TheLogAndItsIndexTakeTheSavesPermissionsAtTheOpen) {
    writeStoreWithLove(directory.getPath(), 7);
    const fs::path wal = storeFile().string() + "-wal";
    const fs::path shm = storeFile().string() + "-shm";
    writeFile(wal, "");
    writeFile(shm, std::string(32768, '\0'));
    fs::permissions(wal, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(shm, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(storeFile(), fs::perms::owner_read | fs::perms::owner_write);

    const std::unique_ptr<SqliteStore> store = open();
    ASSERT_NE(store, nullptr);
    for (const fs::path& companion : {wal, shm}) {
        EXPECT_EQ(fs::status(companion).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << companion.filename();
    }
    EXPECT_THAT(problems, IsEmpty());
    EXPECT_EQ(store->getInt("love", -1), 7);
    store->setInt("love", 8);
    EXPECT_TRUE(store->flush()) << store->getFlushFailure();
}

TEST_F(StoreFileSafetyTest, AFileThatCannotBeWrittenIsRefusedAtTheStart) {
    writeStoreWithLove(directory.getPath(), 7);
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &locker), SQLITE_OK);
    // Takes the write lock but still lets others read, so a store that only read the file at
    // opening would not notice.
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(open(), nullptr);
    // Closed before the checks below, so a failing one cannot leave the lock and the connection
    // behind.
    sqlite3_close(locker);
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_EQ(problems[0].problem, SqliteStore::PROBLEM_CANNOT_WRITE);
    EXPECT_THAT(brokenFiles(), IsEmpty());

    // Root is not bound by permission bits, so the second half would fail there. The lock checks
    // above have already run by then.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "a read-only file is written all the same by root";
    }
    problems.clear();
    fs::permissions(storeFile(), fs::perms::owner_read);
    EXPECT_EQ(open(), nullptr);
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_EQ(problems[0].problem, SqliteStore::PROBLEM_CANNOT_WRITE);
    // SQLite made the index beside it as read-only as the file.
    problems.clear();
    // The prefix matches the save and its companions alike, so the index becomes writable again
    // together with the file.
    for (const fs::path& file : filesStartingWith("save.sqlite3")) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    const std::unique_ptr<SqliteStore> writable = open();
    ASSERT_NE(writable, nullptr) << (problems.empty() ? "" : problems[0].detail);
    // The value from the start is still there, so neither refusal changed the save.
    EXPECT_EQ(writable->getInt("love", -1), 7);
}

// The log is copied back into the file beside the saves, so it does not grow with every save.
TEST_F(StoreFileSafetyTest, TheLogStaysSmallOverManyFlushes) {
    constexpr int FLUSHES = 5000;
    // The store stays open for the whole loop, because closing it would merge the log and hide how
    // far it had grown.
    const std::unique_ptr<SqliteStore> store = open();
    for (int i = 0; i < FLUSHES; ++i) {
        store->setInt("love", i);
        // The letter changes with each round and repeats after 26, so consecutive flushes have
        // different text to write.
        store->setString("otakus", std::string(200, static_cast<char>('a' + i % 26)));
        ASSERT_TRUE(store->flush());
    }
    // Each flush adds at least three pages of 4096 bytes to a log that is never copied back.
    EXPECT_LT(fs::file_size(storeFile().string() + "-wal"), FLUSHES * 4096u);
}

// Does without the fixture, whose open always passes a callback.
TEST(StoreOpenWithoutReportTest, AProblemWithNobodyToTellIsStillAnAnswerNotAThrow) {
    const TemporaryDirectory folder;
    const TemporaryDirectory elsewhere;
    // The target is never created, so the link leads nowhere; it has to be refused for being a
    // link, not for what it points to.
    fs::create_symlink(elsewhere.getPath() / "outside.sqlite3",
                       folder.getPath() / SqliteStore::FILE_NAME);
    std::unique_ptr<SqliteStore> store;
    // The report function is empty, and calling an empty std::function throws
    // std::bad_function_call. The store must therefore check it before reporting, and still return
    // null.
    EXPECT_NO_THROW(store = SqliteStore::open(folder.getPath(), {}));
    EXPECT_EQ(store, nullptr);
}

}  // namespace
