/*
 * Keeps the active view of the balance tables in one function-local static, built on first use.
 */
#include "game/GameTablesView.h"

namespace {

GameTablesView& activeTables() {
    static GameTablesView tables;
    return tables;
}

}  // namespace

const GameTablesView& getGameTables() {
    return activeTables();
}

void useGameTables(const GameTablesView& tables) {
    activeTables() = tables;
}
