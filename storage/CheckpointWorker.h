#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

// Copies the store's log back into its file on a thread of its own, through a connection of its
// own, so that no save waits for it. SQLite's checkpoint is safe against a kill at any instant and
// runs beside the writer: a save goes on appending to the log meanwhile. The file is synced to
// the disk before the log may start again from its beginning, so a power cut loses at most the
// latest saves, never the file.
class CheckpointWorker {
  public:
    // Opens its connection to the store file, which must already be in log mode; nothing when it
    // cannot.
    static std::unique_ptr<CheckpointWorker> start(const std::filesystem::path& file);

    CheckpointWorker(const CheckpointWorker&) = delete;
    CheckpointWorker& operator=(const CheckpointWorker&) = delete;
    // Waits for a checkpoint under way, then closes the connection.
    ~CheckpointWorker();

    // Asks for a checkpoint soon; returns at once.
    void request();
    // Asks for a checkpoint and waits until one has run since.
    void checkpointAndWait();

  private:
    explicit CheckpointWorker(sqlite3* connection);
    void run();

    sqlite3* const connection;
    std::mutex mutex;
    std::condition_variable wake;
    // Checkpoints asked for and checkpoints run, counted from the start.
    long requested = 0;
    long completed = 0;
    bool stopping = false;
    std::condition_variable finished;
    // Started last, once everything it uses exists.
    std::thread thread;
};
