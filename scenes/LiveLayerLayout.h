/*
 * Holds the fonts, colours and positions that the live layer's pages share. Nodes placed at x 320
 * line up with those centred on half the layer's width only when the layer is 640 wide. Being
 * inline constexpr, the values can be included by several source files without clashing
 * definitions.
 */
#pragma once

// Where the live screen puts its nodes, in the layer's space, and how it colours them.

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace live_layout {

inline constexpr char BOLD_FONT[] = "fonts/rounded-l-mplus-1c-bold.ttf";
inline constexpr char REGULAR_FONT[] = "fonts/rounded-l-mplus-1c-regular.ttf";

inline constexpr engine::Vec2 MIDDLE{0.5f, 0.5f};
inline constexpr engine::Vec2 MIDDLE_LEFT{0.0f, 0.5f};

inline constexpr engine::Color3B PINK{238, 33, 138};
inline constexpr engine::Color3B FAILURE_PINK{223, 74, 151};
inline constexpr engine::Color3B DARK_GREY{27, 27, 27};
inline constexpr engine::Color3B ORANGE{255, 127, 0};

inline constexpr engine::Vec2 TITLE_POS{320, 740};
inline constexpr engine::Vec2 RESULT_TEXT_POS{320, 755};
inline constexpr engine::Vec2 FAILURE_REASON_POS{320, 255};
inline constexpr engine::Vec2 ILLUST_POS{320, 500};
// The same sprite as at ILLUST_POS, moved up by 60 when there is no point.
inline constexpr engine::Vec2 NO_POINT_ILLUST_POS{320, 560};
inline constexpr engine::Vec2 CATCH_COPY_POS{320, 150};
// In the illustration's own space.
inline constexpr engine::Vec2 SUCCESS_RATE_POS{240, 31};
// Centred across the layer at these heights.
inline constexpr float GO_BUTTON_Y = 220;
// May sit close to GO_BUTTON_Y because the selection page shows only one of the two buttons.
inline constexpr float MOVIE_BUTTON_Y = 260;
inline constexpr float MOVIE_CAPTION_Y = 200;
inline constexpr float LIVE_POINT_Y = 40;
inline constexpr engine::Vec2 NO_POINT_LABEL_POS{320, 100};

inline constexpr engine::Vec2 REWARD_PLATE_POS{320, 160};
inline constexpr float REWARD_PLATE_SCALE = 0.8f;
// Love and money rows lie 25 above and below the plate's centre at 160.
inline constexpr engine::Vec2 LOVE_ICON_POS{222, 185};
inline constexpr engine::Vec2 LOVE_AMOUNT_POS{340, 185};
inline constexpr engine::Vec2 MONEY_ICON_POS{222, 135};
inline constexpr engine::Vec2 MONEY_AMOUNT_POS{340, 135};
inline constexpr engine::Vec2 BACK_BUTTON_POS{320, 50};

}  // namespace live_layout
