#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "storage/StoreValue.h"

// Runs a store's commits on a thread of its own, so that a save hands its writes over and returns
// at once, however slow the disk. Batches handed over while a commit runs are merged (a key's
// later value wins) and committed together next: every commit holds whole batches, so a process
// killed at any instant leaves the state after some save, never a part of one.
class CommitQueue {
  public:
    using Batch = std::map<std::string, StoreValue>;
    // Commits a batch as one unit; why it failed, or nothing. Runs on the queue's thread.
    using Commit = std::function<std::optional<std::string>(const Batch&)>;

    explicit CommitQueue(Commit commit);
    CommitQueue(const CommitQueue&) = delete;
    CommitQueue& operator=(const CommitQueue&) = delete;
    // Tries once more to commit what is still waiting, then stops the thread.
    ~CommitQueue();

    // Hands a batch over and returns at once. After a failed commit, its writes are tried again
    // with this batch.
    void submit(Batch batch);
    // Asks for the writes of a failed commit to be tried again; returns at once.
    void retry();
    // Waits until everything handed over is committed (true) or a commit of it failed (false).
    bool waitUntilSettled();
    // Whether the latest commit failed, and why.
    bool hasFailed() const;
    std::string getFailure() const;

  private:
    void run();

    const Commit commit;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable settled;
    Batch pending;
    bool committing = false;
    bool retryWanted = false;
    bool stopping = false;
    std::optional<std::string> failure;
    // Started last, once everything it uses exists.
    std::thread thread;
};
