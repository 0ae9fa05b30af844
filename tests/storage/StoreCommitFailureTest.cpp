// A commit that fails at its very end, after every write of the transaction has gone through:
// the writes are not lost, the failure is told, and the next flush commits them, under anything
// written since. SQLite turns a commit into a rollback when a commit hook answers non-zero; every
// connection of the process gets such a hook, which fails the commits while a test asks it to.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <memory>

#include "tests/storage/SqliteStoreFixture.h"

namespace {

std::atomic<bool> failCommits{false};
std::atomic<int> failedCommits{0};

int failCommitWhenAsked(void*) {
    if (!failCommits.load()) {
        return 0;
    }
    failedCommits.fetch_add(1);
    return 1;
}

int hookEveryConnection(sqlite3* database, const char**, const void*) {
    sqlite3_commit_hook(database, failCommitWhenAsked, nullptr);
    return SQLITE_OK;
}

class StoreCommitFailureTest : public SqliteStoreTest {
  protected:
    void SetUp() override {
        failCommits = false;
        failedCommits = 0;
        ASSERT_EQ(sqlite3_auto_extension(reinterpret_cast<void (*)()>(hookEveryConnection)),
                  SQLITE_OK);
    }
    void TearDown() override {
        failCommits = false;
        sqlite3_reset_auto_extension();
    }
};

TEST_F(StoreCommitFailureTest, WritesOfACommitThatFailsAtTheEndAreCommittedByTheNextFlush) {
    const std::unique_ptr<SqliteStore> store = open();
    ASSERT_NE(store, nullptr);
    store->setInt("love", 1);
    store->setInt("money", 100);
    ASSERT_TRUE(store->flush());
    ASSERT_TRUE(store->waitForCommits());

    failCommits = true;
    store->setInt("love", 2);
    store->setInt("money", 300);
    store->setString("unit", "ぽめるね");
    store->flush();
    EXPECT_FALSE(store->waitForCommits()) << "a commit that failed is not settled";
    ASSERT_GT(failedCommits.load(), 0) << "the transaction reached its commit";
    EXPECT_FALSE(store->getFlushFailure().empty());
    EXPECT_FALSE(store->flush()) << "the next flush is told";
    store->waitForCommits();

    failCommits = false;
    store->setInt("love", 3);
    store->flush();
    EXPECT_TRUE(store->waitForCommits());
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(store->getFlushFailure(), "");

    const std::unique_ptr<SqliteStore> reopened = open();
    EXPECT_EQ(reopened->getInt("love", -1), 3) << "the newer write wins";
    EXPECT_EQ(reopened->getInt("money", -1), 300) << "the failed commit's write is kept";
    EXPECT_EQ(reopened->getString("unit", ""), "ぽめるね");
}

TEST_F(StoreCommitFailureTest, TheCloseCommitsWhatFailedAtTheEndOfTheLastCommit) {
    {
        const std::unique_ptr<SqliteStore> store = open();
        ASSERT_NE(store, nullptr);
        failCommits = true;
        store->setInt("love", 5);
        store->flush();
        EXPECT_FALSE(store->waitForCommits());
        failCommits = false;
    }
    EXPECT_EQ(open()->getInt("love", -1), 5);
}

}  // namespace
