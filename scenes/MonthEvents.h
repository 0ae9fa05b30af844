#pragma once

// What the room and the live screen both decide when a month's love moves on: whether the month's
// story event is due, and which eye-catch a live story opens with.

// A month's story event is episode month + 18.
constexpr int EVENT_STORY_MONTH_OFFSET = 18;
// The eye-catch scene value of a live: the live story's episode + 70 = 100 + live number.
constexpr int LIVE_EYE_CATCH_OFFSET = 70;

class GameManager;
class MainScene;

// The month's story event is due once half the month's love is reached and until it is seen.
bool isEventStoryDue(const GameManager& game, int month);

// The eye-catch that opens the month's live story, for the scene value of the eye-catch.
int getLiveEyeCatchValue(int month);
// The concert of the month's live, for the scene value of the room's pending live.
int getRoomLiveValue(int month);

// What follows a month's close: the new month's eye-catch and episode, or the year's ending.
void openNewMonth(MainScene& main, const GameManager& game);

// Shows the step of the month's close that the game is in, when it is in one: the live's eye-catch
// and story, the concert, the clear screen or the new month (a month's story event still due
// comes before its close). False when there is none.
bool resumeMonthEnd(MainScene& main, const GameManager& game);
