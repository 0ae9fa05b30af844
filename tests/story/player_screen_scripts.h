#pragma once

// Scripts for the tests that judge the player by its screen, in a file of their own for the same
// reason as the other test scripts.

#include "tests/story/player_test_scripts.h"

// Pictures, speakers, music and sounds coming and going, one line after each change; the last
// line is hidden and a slow fade-out ends the episode.
TestScript comingAndGoingScript();
// A background, the effect `word`, then one line. The word must outlive the script's use.
TestScript effectThenLineScript(const char* word);
