#include "storage/CheckpointWorker.h"

#include <sqlite3.h>

std::unique_ptr<CheckpointWorker> CheckpointWorker::start(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_close(connection);
        return nullptr;
    }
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
    thread.join();
    sqlite3_close(connection);
}

void CheckpointWorker::request() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        requested = true;
    }
    wake.notify_one();
}

void CheckpointWorker::run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return requested || stopping; });
        if (stopping) {
            return;
        }
        requested = false;
        lock.unlock();
        // A passive checkpoint takes no lock that a save needs and never waits; what it cannot
        // copy now is copied by the next one.
        sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}
