#pragma once

// The saved game as one table: every key with the GameManager field it holds, the value a missing
// key reads as and the range a damaged value is brought back into. Writing and reading both walk
// this one table, in the order of the keys.

class GameManager;
class KeyValueStore;

// Writes every saved field under its key; the store is not flushed.
void writeSavedFields(const GameManager& game, KeyValueStore& store);

// Reads every saved field from the store, `now` being the time of the load: a missing key gives
// its new-game value, a damaged one its default or the nearest value in its range, and a stored
// time after now (the clock was set back) reads as now.
void readSavedFields(const KeyValueStore& store, GameManager& game, long now);
