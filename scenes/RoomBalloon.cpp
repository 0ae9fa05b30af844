/*
 * Lets one idol at a time speak in a balloon that follows her. While the balloon is hidden, update
 * draws at intervals whether someone speaks; show fills and opens it, and place moves it on each
 * update while it is visible. hide is scheduled by show and ends by recording the clock, so the
 * next wait counts from the moment the balloon is gone. init must come first, and the game, idols
 * and clock it is given must outlive this object, which keeps only pointers to them.
 */
#include "scenes/RoomBalloon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/HimeCharacter.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "game/GameManager.h"
#include "game/Random.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/Timing.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr char REGULAR_FONT[] = "fonts/rounded-l-mplus-1c-regular.ttf";
constexpr float BALLOON_FONT_SIZE = 24.0f;
constexpr engine::Color4B BALLOON_TEXT_COLOR{27, 27, 27, 255};
constexpr int Z_BALLOON_ROOT = 7;
constexpr int Z_BALLOON_BODY = 8;
constexpr int Z_BALLOON_CENTER = 7;
constexpr int Z_BALLOON_SIDE = 8;
constexpr int Z_BALLOON_BOTTOM = 9;
constexpr int Z_BALLOON_LABEL = 9;
constexpr int TAG_BALLOON_CENTER = 4;
constexpr float BALLOON_LABEL_Y = 32.0f;
constexpr float BALLOON_SHOW_SECONDS = 3.0f;
constexpr float BALLOON_SCALE_STEP_SECONDS = 0.15f;
constexpr float BALLOON_HIDDEN_SCALE = 0.01f;
// The balloon's top stays below the gauge hanging from the status header.
constexpr float BALLOON_TOP_LIMIT = 798.0f;
constexpr float BALLOON_HEAD_HEIGHT_RATE = 0.9f;
constexpr float BALLOON_MARGIN = 30.0f;
constexpr float BALLOON_BODY_MIN_LEFT = 130.0f;
constexpr float BALLOON_BODY_MAX_RIGHT = 510.0f;
constexpr float MONTHS_FOR_BALLOON_RATE = 13.0f;

}  // namespace

void RoomBalloon::init(engine::Node* stage, const GameManager& shown,
                       std::span<HimeCharacter* const> speakers, const float* roomClock,
                       float gauge) {
    game = &shown;
    idols.assign(speakers.begin(), speakers.end());
    clock = roomClock;
    gaugeHeight = gauge;
    root = createNode(stage, Z_BALLOON_ROOT, {0.0f, 0.0f}, {0.0f, 0.0f});
    root->setVisible(false);
    // Text and frame hang on body, the bottom part on root. place can thus shift the body sideways
    // while the bottom part stays over the speaker.
    body = createNode(root, Z_BALLOON_BODY, {0.0f, 0.0f}, {0.0f, 0.0f});
    centerPart =
        createSprite(body, "balloon_center_part.png", Z_BALLOON_CENTER, {0.5f, 0.0f}, {0.0f, 0.0f});
    centerPart->setTag(TAG_BALLOON_CENTER);
    // Anchored at its right edge, as the right part is at its left, so both meet the ends of the
    // stretched centre.
    leftPart =
        createSprite(body, "balloon_left_part.png", Z_BALLOON_SIDE, {1.0f, 0.0f}, {0.0f, 0.0f});
    rightPart =
        createSprite(body, "balloon_right_part.png", Z_BALLOON_SIDE, {0.0f, 0.0f}, {0.0f, 0.0f});
    bottomPart =
        createSprite(root, "balloon_bottom_part.png", Z_BALLOON_BOTTOM, {0.5f, 0.0f}, {0.0f, 0.0f});
    label =
        createTTFLabel(body, REGULAR_FONT, "", BALLOON_FONT_SIZE, engine::TextHAlignment::CENTER,
                       Z_BALLOON_LABEL, {0.5f, 0.5f}, {0.0f, 0.0f});
    label->setTextColor(BALLOON_TEXT_COLOR);
    idol = 0;
    lastBalloonTime = 0.0f;
}

void RoomBalloon::update() {
    if (!root->isVisible()) {
        const int month = game->calendar().getCurrentMonth();
        const float interval = getBalloonInterval(month);
        // Time is cut into slots of one interval, with at most one draw per slot. With an interval
        // of 3 and a last time of 4, clock 5 is still in slot 1 and returns; clock 6 opens slot 2
        // and draws.
        if (std::trunc(lastBalloonTime / interval) >= std::trunc(*clock / interval)) {
            return;
        }
        const double chance = getBalloonChance(month);
        if (getRand() < chance) {
            // The upper bound is the last index, so at least one idol is needed. The index selects
            // both the line and the character that place follows.
            idol = getIntRand(0, static_cast<int>(idols.size()) - 1);
            show(getTextIdolSerif(idol, game->calendar().getCurrentLoveLevel()));
        } else {
            // A failed draw uses up the slot; otherwise the draw would be repeated on each update
            // until it succeeded.
            lastBalloonTime = *clock;
        }
    }
    // Tested again rather than with an else, because show may just have made the balloon visible
    // and it needs its position in the same update.
    if (root->isVisible()) {
        place();
    }
}

// Falls from 3 seconds at month 0 to 1 at month 13; month 6 gives about 2.08.
float RoomBalloon::getBalloonInterval(int month) {
    return std::clamp(3.0f - 2.0f * static_cast<float>(month) / MONTHS_FOR_BALLOON_RATE, 1.0f,
                      3.0f);
}

// Rises from 0.3 at month 0 to 0.9 at month 13; month 6 gives about 0.58.
double RoomBalloon::getBalloonChance(int month) {
    return std::clamp(month / static_cast<double>(MONTHS_FOR_BALLOON_RATE) * 0.6 + 0.3, 0.3, 0.9);
}

void RoomBalloon::place() {
    const HimeCharacter* const speaker = idols[idol];
    // Limits the balloon's lower edge, so the centre's height is taken off too: with a gauge of
    // 100 and a centre 80 high it is 798 - 100 - 80 = 618.
    const float topLimit = BALLOON_TOP_LIMIT - gaugeHeight - centerPart->getContentSize().height;
    const engine::Vec2 anchor{speaker->getPositionX(),
                              std::min(speaker->getPositionY() + speaker->getContentSize().height *
                                                                     BALLOON_HEAD_HEIGHT_RATE,
                                       topLimit)};
    const float half = (label->getContentSize().width + leftPart->getContentSize().width +
                        rightPart->getContentSize().width + BALLOON_MARGIN) *
                       0.5f;
    // A text too wide for the stage keeps the left bound.
    const float bodyX =
        std::max(half + BALLOON_BODY_MIN_LEFT, std::min(anchor.x, BALLOON_BODY_MAX_RIGHT - half));
    root->setPosition(anchor);
    // body is a child of root, so the speaker's x is subtracted: 360 - 400 moves it 40 to the
    // left.
    body->setPosition({bodyX - anchor.x, 0.0f});
}

void RoomBalloon::show(const std::string& text) {
    // Ends any scaling still running on the root, which would otherwise fight with the opening
    // below.
    root->stopAllActions();
    root->setVisible(true);
    label->setString(text);
    // Read after setString, because the parts are laid out around the width of the new text.
    const float width = label->getContentSize().width;
    bottomPart->setPosition({0.0f, 1.0f});
    leftPart->setPosition({-width * 0.5f, 0.0f});
    rightPart->setPosition({width * 0.5f, 0.0f});
    label->setPosition({0.0f, BALLOON_LABEL_Y});
    const float centreWidth = centerPart->getContentSize().width;
    // Stretches the centre to the text: 240 over a picture 60 wide gives 4. A picture without
    // width gets 0 instead of a division by zero.
    centerPart->setScaleX(centreWidth > 0.0f ? width / centreWidth : 0.0f);

    root->setScale(BALLOON_HIDDEN_SCALE);
    root->runAction(
        engine::Sequence::create(engine::ScaleTo::create(BALLOON_SCALE_STEP_SECONDS, 1.05f),
                                 engine::ScaleTo::create(BALLOON_SCALE_STEP_SECONDS, 0.99f),
                                 engine::ScaleTo::create(BALLOON_SCALE_STEP_SECONDS, 1.0f)));
    // Counted from the start of the opening, so about 0.45 of the 3 seconds go to scaling up.
    delayedExecution(root, BALLOON_SHOW_SECONDS, [this] { hide(); });
}

// The root stays visible for the 0.3 seconds of shrinking, so update keeps placing it and draws no
// new line until Hide has run.
void RoomBalloon::hide() {
    root->runAction(engine::Sequence::create(
        engine::ScaleTo::create(BALLOON_SCALE_STEP_SECONDS, 1.05f),
        engine::ScaleTo::create(BALLOON_SCALE_STEP_SECONDS, BALLOON_HIDDEN_SCALE),
        engine::Hide::create(), engine::CallFunc::create([this] { lastBalloonTime = *clock; })));
}
