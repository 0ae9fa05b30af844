#include "storage/CommitQueue.h"

#include <utility>

CommitQueue::CommitQueue(Commit commit) : commit(std::move(commit)), thread([this] { run(); }) {}

CommitQueue::~CommitQueue() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void CommitQueue::submit(Batch batch) {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        for (auto& [key, value] : batch) {
            pending.insert_or_assign(key, std::move(value));
        }
        retryWanted = true;
    }
    wake.notify_one();
}

void CommitQueue::retry() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        retryWanted = true;
    }
    wake.notify_one();
}

bool CommitQueue::waitUntilSettled() {
    std::unique_lock<std::mutex> lock(mutex);
    if (!pending.empty()) {
        retryWanted = true;
        wake.notify_one();
    }
    settled.wait(lock, [this] { return !committing && (pending.empty() || !retryWanted); });
    return pending.empty();
}

bool CommitQueue::hasFailed() const {
    const std::lock_guard<std::mutex> lock(mutex);
    return failure.has_value();
}

std::string CommitQueue::getFailure() const {
    const std::lock_guard<std::mutex> lock(mutex);
    return failure.value_or("");
}

void CommitQueue::run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        // A failed commit waits for the next save to try again, never in a loop of its own.
        wake.wait(lock, [this] { return stopping || (retryWanted && !pending.empty()); });
        if (pending.empty()) {
            settled.notify_all();
            return;
        }
        Batch batch = std::exchange(pending, {});
        retryWanted = false;
        committing = true;
        lock.unlock();
        std::optional<std::string> why = commit(batch);
        lock.lock();
        committing = false;
        if (why.has_value()) {
            // Writes handed over meanwhile are newer than the failed ones.
            pending.merge(batch);
        }
        const bool failed = why.has_value();
        failure = std::move(why);
        settled.notify_all();
        // At the close, what was handed over during the last commit is committed too; what failed
        // has had its one more try.
        if (stopping && failed) {
            return;
        }
    }
}
