/*
 * Catches the store's report of a save kept under another name, and later tells the player. The
 * reporter writes into this object, which must therefore outlive the reporter's use.
 */
#include "app/SaveSetAsideNotice.h"

#include "platform/Native.h"

SqliteStore::ProblemReport SaveSetAsideNotice::reporter() {
    return [this](const std::string& problem, const std::string& detail) {
        if (std::string kept = SqliteStore::keptFileOf(problem, detail); !kept.empty()) {
            const std::string before = "moved to " + kept + ": ";
            // The messages name the kept file themselves, so that prefix is cut and only the
            // reason stays.
            why = detail.starts_with(before) ? detail.substr(before.size()) : detail;
            keptFile = std::move(kept);
        }
    };
}

void SaveSetAsideNotice::tell() const {
    if (keptFile.empty()) {
        return;
    }
    Native_Print("the save could not be read (" + why + ") and was kept as " + keptFile +
                 "; a new game starts");
    Native_AlertView("", MESSAGE_START + keptFile + MESSAGE_END, "OK", [] {});
}
