#pragma once

// Small scripts for the player's tests, kept in a file of their own: the record layout's header
// and the game model's headers cannot share one source file.

struct StoryData;

struct TestScript {
    const StoryData* records;
    int count;
};

// A background, then a fade-out: the whole episode.
TestScript fadeOutOnlyScript();
// A speaker and three lines (the second long enough to be typed for well over 0.2 s), then a
// fade-out.
TestScript threeLinesScript();
// A fade-in, two lines, a fade-out.
TestScript fadeInThenLinesScript();
// A word the effect command does not know, then a line.
TestScript unknownEffectScript();
// One line with the unit's name twice and a blank mark.
TestScript unitNameScript();
// A fade-out in the middle, a new background, a fade-in and a speaker before the next line.
TestScript sceneChangeScript();
