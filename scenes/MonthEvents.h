#pragma once

// What the room and the live screen both decide when a month's love moves on: whether the month's
// story event is due, and which eye-catch a live story opens with.

// A month's story event is episode month + 18.
constexpr int EVENT_STORY_MONTH_OFFSET = 18;
// The eye-catch scene value of a live: the live story's episode + 70 = 100 + live number.
constexpr int LIVE_EYE_CATCH_OFFSET = 70;

// The month's story event is due once half the month's love is reached and until it is seen.
bool isEventStoryDue(int month);
