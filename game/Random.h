#pragma once

// The random numbers behind every chance of the game: one process-wide Mersenne Twister (MT19937),
// seeded once from the random device on first use and never reseeded by the game.

#include <cstdint>

// Uniform in [0.0, 1.0).
double getRand();
// Uniform in [a, b).
double getFRand(double a, double b);
// Every integer from a to b inclusive with equal chance (callers pass 0 <= a <= b).
int getIntRand(int a, int b);

// Seeds the generator with a known value, so that a test sees a repeatable sequence.
void seedRandomForTesting(std::uint32_t seed);
