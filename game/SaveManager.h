#pragma once

// Keeps the whole game state of a GameManager across runs: every saved field under a fixed key of
// the persistent key-value store, read back at launch and on every return to the foreground.
//
// A save the store cannot write is never silent: the first failure is told to the host's log and
// reported to whoever shows the player alerts, and every later save tries again. A save that the
// store reads back damaged (a value of the wrong type, a time that is not a number, an
// index out of its range) never crashes the game: the value takes its default or is brought back
// into range, and the rest of the load goes on.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "storage/KeyValueStore.h"
#include "storage/SqliteStore.h"

class GameManager;

class SaveManager {
  public:
    // Saves and loads `game`, which outlives it.
    explicit SaveManager(GameManager& game);
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    // Shows the player that a save failed, with the message; false when it cannot now (another
    // alert is waiting for its answer), and a later failed save reports it again.
    using FailureReport = std::function<bool(const std::string& message)>;
    void setFailureReport(FailureReport report);

    // The store that saves go to and loads come from. An in-memory store is in use until one is
    // set; setting none goes back to a fresh in-memory store.
    void setStore(std::shared_ptr<KeyValueStore> store);
    // Opens the store file in the directory (the application's writable directory) and uses it.
    // A broken file is moved aside and reported through the error report; when no store that can
    // be written can be opened there, that is reported, the store in use stays, the result is
    // false and getStoreProblem() says why. Every problem also goes to alsoReport, when given, so
    // that the application can tell the player.
    bool openStore(const std::filesystem::path& directory,
                   const SqliteStore::ProblemReport& alsoReport = {});
    // Why the last openStore failed ("save file cannot be written: ..."); empty after a success.
    const std::string& getStoreProblem() const { return storeProblem; }
    // Closes the store file, so that the file alone holds the last save; a fresh in-memory store
    // is used after it. For the end of the program.
    void closeStore();

    // Writes every saved field and flushes the store, one transaction; true.
    bool saveAll();
    // Waits until every save so far is written (the store writes on a thread of its own), so that
    // a process stopped or killed after it loses none: for the background, where the system may
    // end the game without a word. A failure is told as a failed save is.
    void waitUntilSaved();
    // What the player is told when a save cannot be written.
    static constexpr const char* SAVE_FAILED_MESSAGE = "セーブできませんでした…";
    // Reads every saved field into the game, each missing key giving its new-game value; true.
    bool loadAll();

  private:
    // Told once for a run of failed saves, in the log and to the report; a save that goes through
    // again ends the run.
    void reportSaveFailure();
    void noteSaveResult(bool saved);

    GameManager& game;
    FailureReport failureReport;
    bool saveFailureLogged;
    bool saveFailureAlerted;
    std::shared_ptr<KeyValueStore> store;
    std::string storeProblem;
};
