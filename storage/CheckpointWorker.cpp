/*
 * Runs SQLite checkpoints on a background thread, driven by two counters under one mutex. Callers
 * raise requested and wake the thread; it works until completed has caught up, then sleeps.
 */
#include "storage/CheckpointWorker.h"

#include <sqlite3.h>

#include <algorithm>

std::unique_ptr<CheckpointWorker> CheckpointWorker::start(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (result != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it must still be
        // closed.
        sqlite3_close(connection);
        return nullptr;
    }
    sqlite3_exec(connection, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    return std::unique_ptr<CheckpointWorker>(new CheckpointWorker(connection));
}

CheckpointWorker::CheckpointWorker(sqlite3* connection)
    : connection(connection), thread([this] { run(); }) {}

CheckpointWorker::~CheckpointWorker() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    // The thread uses the connection, so it must end before the connection is closed.
    thread.join();
    sqlite3_close(connection);
}

void CheckpointWorker::request() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Requests made before the next checkpoint completes merge into one.
        requested = std::max(requested, completed + 1);
    }
    wake.notify_one();
}

void CheckpointWorker::checkpointAndWait() {
    std::unique_lock<std::mutex> lock(mutex);
    // A checkpoint under way may have missed the latest save, so one more is needed. With 4
    // completed and the fifth running, this waits for the sixth.
    const long wanted = completed + 2;
    requested = std::max(requested, wanted);
    wake.notify_one();
    finished.wait(lock, [this, wanted] { return completed >= wanted || stopping; });
}

void CheckpointWorker::run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return requested > completed || stopping; });
        if (stopping) {
            finished.notify_all();
            return;
        }
        lock.unlock();
        // A passive checkpoint takes no lock that a save needs and never waits; what it cannot
        // copy now is copied by the next one.
        sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        ++completed;
        finished.notify_all();
    }
}
