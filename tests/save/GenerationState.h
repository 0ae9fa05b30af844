#pragma once

#include "game/GameManager.h"

// A game state in which every saved field is derived from one generation number g >= 1, with
// values that differ from one generation to the next and from the new game. Two different
// generations therefore never agree on a single field, so a save mixed from two of them shows.
void applyGeneration(GameManager& game, int generation);

// The generation that applyGeneration would have set the loaded state from.
int generationOf(const GameManager& game);

// Checks that every saved field of the state holds what applyGeneration(generation) set; the
// waiting line only by its length and its kinds being bought ordinary ones, as it is rebuilt.
void expectGeneration(const GameManager& game, int generation);
