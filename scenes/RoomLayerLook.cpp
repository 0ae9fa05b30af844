// The month's look of the room: background, wall, door, spotlights and the monitor.

#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "scenes/RoomLayer.h"
#include "ui/NodeCreation.h"
#include "ui/Timing.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

// Dresses the room for a month and supplies the lamp effects that the live shares. setBgWithLv
// replaces background, wall and door; lamps and monitor are children of the background and so go
// away with the old one. Wall and door are put among the fans instead, so that they take part in
// the same depth order.
constexpr int Z_BACKGROUND = 0;
constexpr int Z_BG_DECORATION = 1;
constexpr int FIRST_MONTH_WITH_BACK_SPOTLIGHTS = 4;
constexpr int FIRST_MONTH_WITH_FRONT_SPOTLIGHTS = 5;
constexpr int FIRST_MONTH_WITH_MONITOR = 9;
constexpr float SPOTLIGHT_FRAME_SECONDS = 0.5f;
constexpr float MONITOR_FRAME_SECONDS = 1.0f;
constexpr int SPOTLIGHT_PICTURE_COUNT = 6;

constexpr engine::Vec2 BACK_SPOTLIGHT_POSITIONS[] = {
    {24.0f, 733.0f}, {24.0f, 788.0f}, {615.0f, 733.0f}, {615.0f, 788.0f}};
constexpr float FRONT_SPOTLIGHT_Y = 478.0f;
constexpr float FRONT_SPOTLIGHT_XS[] = {46.0f,  94.0f,  147.0f, 195.0f, 248.0f, 296.0f,
                                        340.0f, 388.0f, 442.0f, 490.0f, 541.0f, 589.0f};

// The remainder wraps the number into 0 to 5, so callers may count past the last picture: 7 gives
// 1. k must not be negative.
std::string spotlightPicture(int k) {
    return getResourceRoomLiveSpotlightName(k % SPOTLIGHT_PICTURE_COUNT);
}

// A sprite showing the first picture and cycling through all of them without end.
void addCyclingSprite(engine::Node* parent, const std::vector<std::string>& pictures,
                      float frameSeconds, int z, const engine::Vec2& anchor,
                      const engine::Vec2& position) {
    engine::Sprite* const sprite = createSprite(parent, pictures.front(), z, anchor, position);
    sprite->runAction(engine::RepeatForever::create(
        engine::Animate::create(createAnimation(frameSeconds, 1, false, pictures))));
}

}  // namespace

void RoomLayer::setBgWithLv(int month) {
    removeSprite(bgSprite);
    bgSprite =
        createSprite(this, getResourceRoomBgName(month), Z_BACKGROUND, {0.0f, 0.0f}, {0.0f, 0.0f});

    // Uses the depth rule of the fans, so a fan's place relative to WALL_DEPTH_POS decides whether
    // it is drawn in front of the wall or behind it.
    const int wallDepth = calcZOrderOfChara(WALL_DEPTH_POS);
    const engine::Vec2 wallPos{ROOM_WIDTH * 0.5f, 0.0f};
    removeSprite(wallSprite);
    // The live number is 0 outside a live and in live 0 too. At the end of lives 1 to 6 it is
    // still set when this runs, so wall and door stay null, and code using them has to check.
    if (live.getLiveNumber() == 0) {
        wallSprite = createSprite(fanContainer, getResourceRoomWallName(month), wallDepth,
                                  {0.5f, 0.0f}, wallPos);
    }
    removeSprite(doorSprite);
    if (live.getLiveNumber() == 0) {
        doorSprite = createSprite(fanContainer, getResourceRoomDoorName(month), wallDepth,
                                  {0.5f, 0.0f}, wallPos);
    }

    if (month >= FIRST_MONTH_WITH_BACK_SPOTLIGHTS) {
        spotlightBackEffect(bgSprite);
    }
    if (month >= FIRST_MONTH_WITH_FRONT_SPOTLIGHTS) {
        spotlightFrontEffect(bgSprite);
    }
    if (month >= FIRST_MONTH_WITH_MONITOR) {
        const engine::Size bgSize = bgSprite->getContentSize();
        addCyclingSprite(bgSprite, {"live_bg_monitor_1.png", "live_bg_monitor_2.png"},
                         MONITOR_FRAME_SECONDS, Z_BG_DECORATION, {0.5f, 1.0f},
                         {bgSize.width * 0.5f, bgSize.height});
    }
}

// Takes the pointer by reference so that the member itself becomes null, and accepts one that is
// null already.
void RoomLayer::removeSprite(engine::Sprite*& sprite) {
    if (sprite) {
        sprite->removeFromParent();
        sprite = nullptr;
    }
}

void RoomLayer::spotlightBackEffect(engine::Node* parent) {
    for (int i = 0; i < static_cast<int>(std::size(BACK_SPOTLIGHT_POSITIONS)); ++i) {
        // Two pictures half a cycle apart: lamp 0 swaps 0 and 3, lamp 3 swaps 3 and 6 % 6 = 0.
        addCyclingSprite(parent, {spotlightPicture(i), spotlightPicture(i + 3)},
                         SPOTLIGHT_FRAME_SECONDS, Z_BG_DECORATION, {0.5f, 0.5f},
                         BACK_SPOTLIGHT_POSITIONS[i]);
    }
}

void RoomLayer::spotlightFrontEffect(engine::Node* parent) {
    for (int i = 0; i < static_cast<int>(std::size(FRONT_SPOTLIGHT_XS)); ++i) {
        std::vector<std::string> pictures;
        // Counting down makes the light run to the right: lamp 0 shows 0, 5, 4, 3, 2, 1 and lamp 1
        // shows 1, 0, 5, 4, 3, 2, so a picture moves on by one lamp each half second.
        for (int shift = SPOTLIGHT_PICTURE_COUNT; shift > 0; --shift) {
            pictures.push_back(spotlightPicture(i + shift));
        }
        addCyclingSprite(parent, pictures, SPOTLIGHT_FRAME_SECONDS, Z_BG_DECORATION, {0.5f, 0.5f},
                         {FRONT_SPOTLIGHT_XS[i], FRONT_SPOTLIGHT_Y});
    }
}
