// The store's commit thread: a save hands its writes over and returns, and what reaches the disk
// is always whole saves, in order, with nothing lost to a failure or to the close. Run under the
// thread sanitizer too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "storage/CommitQueue.h"
#include "storage/SqliteStore.h"
#include "tests/storage/TemporaryDirectory.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// Names the int alternative outright instead of leaving the choice to a conversion.
StoreValue number(int value) {
    return StoreValue(std::in_place_type<int>, value);
}

// Records every batch it is given; holds the first commit until released, and fails while told to.
class RecordingCommit {
  public:
    // The function keeps a pointer to this object and runs on the queue's thread, so each test
    // declares the recorder before the queue and thereby destroys it after.
    CommitQueue::Commit function() {
        return [this](const CommitQueue::Batch& batch) -> std::optional<std::string> {
            std::unique_lock<std::mutex> lock(mutex);
            // Notifying before the count goes up is fine: the mutex is held until the wait below
            // or the return, so a woken thread sees the new count.
            started.notify_all();
            ++commitsStarted;
            // The wait gives up the mutex, which lets the test call release() while this commit is
            // being held.
            open.wait(lock, [this] { return !holding; });
            // Failed tries are recorded too, so committed() lists attempts; succeeded has the
            // outcome at the same index.
            batches.push_back(batch);
            succeeded.push_back(!failing);
            if (failing) {
                return "the disk is full";
            }
            return std::nullopt;
        };
    }
    void hold() {
        const std::lock_guard<std::mutex> lock(mutex);
        holding = true;
    }
    void waitUntilAFirstCommitStarted() {
        std::unique_lock<std::mutex> lock(mutex);
        // The count never goes back, so this returns at once if any commit has started before.
        started.wait(lock, [this] { return commitsStarted > 0; });
    }
    void release() {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            holding = false;
        }
        open.notify_all();
    }
    void fail(bool value) {
        const std::lock_guard<std::mutex> lock(mutex);
        failing = value;
    }
    std::vector<CommitQueue::Batch> committed() {
        const std::lock_guard<std::mutex> lock(mutex);
        // Returns a copy, since the commit thread may append as soon as the lock is gone.
        return batches;
    }
    bool lastSucceeded() {
        const std::lock_guard<std::mutex> lock(mutex);
        return !succeeded.empty() && succeeded.back();
    }

  private:
    std::mutex mutex;
    std::condition_variable open;
    std::condition_variable started;
    bool holding = false;
    bool failing = false;
    int commitsStarted = 0;
    std::vector<CommitQueue::Batch> batches;
    std::vector<bool> succeeded;
};

TEST(CommitQueueTest, SavesHandedOverDuringACommitAreCommittedTogetherAndTheLaterValueWins) {
    RecordingCommit commit;
    CommitQueue queue(commit.function());
    // Must come before the first submit, or that commit could finish before the later saves
    // arrive.
    commit.hold();
    queue.submit({{"love", number(1)}});
    // Without this wait the queue might not have taken the first save yet, and all three could
    // merge into one batch.
    commit.waitUntilAFirstCommitStarted();
    queue.submit({{"love", number(2)}, {"money", number(10)}});
    queue.submit({{"love", number(3)}});
    commit.release();
    EXPECT_TRUE(queue.waitUntilSettled());
    // The two waiting saves become one batch: love goes from 2 to 3, money keeps its 10, and love
    // = 2 is never committed by itself.
    EXPECT_THAT(commit.committed(),
                ElementsAre(ElementsAre(Pair("love", number(1))),
                            ElementsAre(Pair("love", number(3)), Pair("money", number(10)))));
}

TEST(CommitQueueTest, AFailedCommitKeepsItsWritesUnderNewerOnesAndIsTriedAgainAtTheNextSave) {
    RecordingCommit commit;
    CommitQueue queue(commit.function());
    commit.fail(true);
    queue.submit({{"love", number(1)}, {"money", number(10)}});
    EXPECT_FALSE(queue.waitUntilSettled());
    EXPECT_TRUE(queue.hasFailed());
    EXPECT_EQ(queue.getFailure(), "the disk is full");
    const std::size_t tries = commit.committed().size();
    // Gives the queue time to make an unprompted retry, which would raise the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(commit.committed().size(), tries) << "a failure waits for the next save";

    commit.fail(false);
    queue.submit({{"love", number(2)}});
    EXPECT_TRUE(queue.waitUntilSettled());
    EXPECT_FALSE(queue.hasFailed());
    // The failed batch held love 1 and money 10; the new save replaces love with 2, and money is
    // carried over.
    EXPECT_THAT(commit.committed().back(),
                ElementsAre(Pair("love", number(2)), Pair("money", number(10))));
}

TEST(CommitQueueTest, TheCloseCommitsWhatIsStillWaiting) {
    RecordingCommit commit;
    {
        CommitQueue queue(commit.function());
        commit.fail(true);
        queue.submit({{"love", number(1)}});
        EXPECT_FALSE(queue.waitUntilSettled());
        // Nothing is submitted after this, so the only thing left to trigger another try is the
        // queue's destructor at the end of the block.
        commit.fail(false);
    }
    EXPECT_TRUE(commit.lastSucceeded());
    EXPECT_THAT(commit.committed().back(), ElementsAre(Pair("love", number(1))));
}

TEST(CommitQueueTest, AStoreFlushedManyTimesOverKeepsTheLastSaveOfEveryKey) {
    const TemporaryDirectory directory;
    constexpr int SAVES = 500;
    {
        const std::unique_ptr<SqliteStore> store = SqliteStore::open(directory.getPath(), {});
        ASSERT_NE(store, nullptr);
        for (int i = 1; i <= SAVES; ++i) {
            store->setInt("love", i);
            store->setString("otakus", std::string(static_cast<std::size_t>(i % 50), 'a'));
            // Flushes do not wait for the disk, so several saves may share a commit; the close at
            // the end of the block has to bring in the last one.
            EXPECT_TRUE(store->flush());
        }
    }
    const std::unique_ptr<SqliteStore> reopened = SqliteStore::open(directory.getPath(), {});
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("love", -1), SAVES);
    // 500 % 50 is 0, so the last string is empty; the default "?" tells a stored empty string from
    // a missing key.
    EXPECT_EQ(reopened->getString("otakus", "?"), std::string(SAVES % 50, 'a'));
}

}  // namespace
