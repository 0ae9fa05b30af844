#pragma once

// A benchmark's game started from the keys of a save, as a launch brings one back: `writeKeys`
// writes them over the game's own state as a save holds it, and the real load reads them back.

#include "game/Clock.h"
#include "game/GameManager.h"
#include "game/SaveManagerTable.h"
#include "storage/MemoryStore.h"

template <typename Keys>
void startFromSaved(GameManager& game, Keys writeKeys) {
    MemoryStore keys;
    writeSavedFields(game, keys);
    writeKeys(keys);
    readSavedFields(keys, game, getNow());
}
