#pragma once

// The three word tables of which a random unit name is made: a first, a middle and a last part,
// concatenated without separators. Some middle and last entries are empty, so a name may be a
// single word.

#include <string>

int getUnitNameAPatternCount();
int getUnitNameBPatternCount();
int getUnitNameCPatternCount();

// Entry x of the first table + entry y of the middle table + entry z of the last table. The
// caller passes valid indexes; an index outside its table contributes nothing.
std::string getUnitNameWithIndex(int x, int y, int z);
