#pragma once

#include <string>

#include "storage/SqliteStore.h"

// A save file that could not be read is kept under a name of its own and a new game starts; the
// player hears of it at the start, in one line on the log and in an alert on the first screen,
// which names the kept file so that nothing seems lost without a word.
class SaveSetAsideNotice {
  public:
    static constexpr const char* MESSAGE_START = "セーブデータを読み込めなかったため、「";
    static constexpr const char* MESSAGE_END = "」として残しました。新しいゲームを始めます。";

    // Takes the store's problem reports while it opens (SaveManager::openStore).
    SqliteStore::ProblemReport reporter();

    // The line and the alert, when a save was set aside; nothing otherwise.
    void tell() const;

    // The name the save was kept under; empty when none was set aside.
    const std::string& getKeptFile() const { return keptFile; }

  private:
    std::string keptFile;
    std::string why;
};
