#pragma once

// The game's clock: whole seconds since the epoch. Every time value of the game model uses it.
// Tests and the headless runner replace the source of the time; the game itself reads the system
// clock.

#include <functional>

long getNow();

// Makes getNow() answer what the provider answers, until resetNowProvider().
void setNowProvider(std::function<long()> provider);
void resetNowProvider();
