#pragma once

// The content layers of the main scene. The numbers are fixed: scene values, picture names and the
// story scripts hand tabs over as plain integers. 4 is not used.
enum TabType : int {
    TAB_NONE = -1,
    TAB_ROOM = 0,
    TAB_LIVE = 1,
    TAB_POWERUP = 2,
    TAB_COLLECTION = 3,
    TAB_PROFILE = 5,
    TAB_STORY = 6,
    TAB_NICKNAME = 7,
    TAB_UNIT = 8,
    TAB_CLEAR = 9,
    TAB_EYE_CATCH = 10,
};

// One past the highest tab: the size of a table indexed by tab.
inline constexpr int TAB_TYPE_COUNT = TAB_EYE_CATCH + 1;

// The tabs that have a button in the footer: TAB_ROOM up to TAB_COLLECTION.
inline constexpr int FOOTER_TAB_COUNT = 4;
