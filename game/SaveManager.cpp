/*
 * Moves the game state between a GameManager and a key-value store, and turns store failures into
 * one log line and one alert per run of failures. saveAll and waitUntilSaved both hand their
 * result to noteSaveResult, which starts or ends such a run. Until openStore or setStore supplies
 * another store, saves go to memory only, so openStore has to come before a load from the file.
 */
#include "game/SaveManager.h"

#include <string>
#include <utility>

#include "game/Clock.h"
#include "game/GameManager.h"
#include "game/SaveManagerTable.h"
#include "platform/Native.h"
#include "storage/MemoryStore.h"
#include "storage/SqliteStore.h"

SaveManager::SaveManager(GameManager& game)
    : game(game),
      saveFailureLogged(false),
      saveFailureAlerted(false),
      store(std::make_shared<MemoryStore>()) {}

void SaveManager::setFailureReport(FailureReport report) {
    failureReport = std::move(report);
}

void SaveManager::setStore(std::shared_ptr<KeyValueStore> newStore) {
    // store is never left null, which the other methods rely on when they dereference it without a
    // check.
    store = newStore != nullptr ? std::move(newStore) : std::make_shared<MemoryStore>();
    saveFailureLogged = false;
    saveFailureAlerted = false;
}

bool SaveManager::openStore(const std::filesystem::path& directory,
                            const SqliteStore::ProblemReport& alsoReport) {
    std::string failure;
    std::shared_ptr<SqliteStore> opened = SqliteStore::open(
        directory, [&failure, &alsoReport](const std::string& problem, const std::string& detail) {
            Native_ErrorReport(problem, detail);
            failure = problem + ": " + detail;
            if (alsoReport) {
                alsoReport(problem, detail);
            }
        });
    if (opened == nullptr) {
        storeProblem = failure;
        return false;
    }
    // An open that succeeds can still have reported a problem, such as a broken file moved aside,
    // so the text gathered in failure is dropped.
    storeProblem.clear();
    setStore(std::move(opened));
    return true;
}

void SaveManager::closeStore() {
    setStore(nullptr);
}

bool SaveManager::saveAll() {
    writeSavedFields(game, *store);
    // A failed flush keeps its writes in the store, so the next save tries them again; the game
    // goes on with the values in memory. The store writes on a thread of its own: a failure is
    // known from the flush after it, or at the wait.
    noteSaveResult(store->flush());
    return true;
}

void SaveManager::noteSaveResult(bool saved) {
    if (!saved) {
        reportSaveFailure();
        return;
    }
    if (saveFailureLogged) {
        Native_Print("the game is saved again");
    }
    saveFailureLogged = false;
    saveFailureAlerted = false;
}

void SaveManager::waitUntilSaved() {
    noteSaveResult(store->waitForCommits());
}

bool SaveManager::loadAll() {
    readSavedFields(*store, game, getNow());
    return true;
}

void SaveManager::reportSaveFailure() {
    if (!saveFailureLogged) {
        const std::string why = store->getFlushFailure();
        Native_Print("the game could not be saved" + (why.empty() ? "" : ": " + why) +
                     "; every save tries again");
        saveFailureLogged = true;
    }
    // Kept apart from the log flag because the report may decline: if another alert is up at the
    // first failure, the second one skips the log but asks again.
    if (!saveFailureAlerted && failureReport) {
        saveFailureAlerted = failureReport(SAVE_FAILED_MESSAGE);
    }
}
