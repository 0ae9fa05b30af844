#pragma once

// Saved games written the way the game writes them, for a run to start from.

#include <filesystem>
#include <functional>

#include "game/GameManager.h"

// Writes a saved game into `folder`: a new game changed by `arrange`.
void writeSavedGame(const std::filesystem::path& folder,
                    const std::function<void(GameManager&)>& arrange);
// The opening episode, episode 1 and the unit's name are behind the player.
void endFirstRun(GameManager& game);
// Every first-run page is behind the player too, so that none comes up over the screens.
void passFirstRun(GameManager& game);
