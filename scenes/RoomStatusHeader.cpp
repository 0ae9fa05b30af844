/*
 * Builds a status bar out of sprites and labels on the room node and rewrites their texts from the
 * game model on request. init creates the nodes and stores the game pointer, so it has to run
 * before the other methods. The drawRefresh methods read the model when called, so a change in it
 * shows only after the next redraw. The love popup stands apart: showExpPopup takes its amount as
 * an argument and rebuilds its digits under a node of its own.
 */
#include "scenes/RoomStatusHeader.h"

#include <algorithm>
#include <string>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "game/GameManager.h"
#include "game/GameTables.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr char BOLD_FONT[] = "fonts/rounded-l-mplus-1c-bold.ttf";
constexpr float STATUS_FONT_SIZE = 24.0f;
constexpr int Z_STATUS = 12;
constexpr int Z_STATUS_PLATE = 13;
constexpr int Z_STATUS_LABEL = 14;
constexpr int Z_GAUGE_FRAME = 15;
constexpr int Z_GAUGE_FILL = 16;
constexpr int Z_POPUP_NODE = 17;
constexpr engine::Vec2 POPUP_POS{320.0f, 280.0f};
constexpr float STATUS_RAISE = 100.0f;
constexpr engine::Color4B LOVE_BONUS_COLOR{27, 27, 27, 255};
// Two-digit calendar months (10, 11, 12) need a smaller font to fit on the plate.
constexpr engine::Vec2 TWO_DIGIT_MONTH_POS{44.0f, 52.0f};
constexpr float TWO_DIGIT_MONTH_FONT_SIZE = 60.0f;
constexpr engine::Vec2 ONE_DIGIT_MONTH_POS{52.0f, 52.0f};
constexpr float ONE_DIGIT_MONTH_FONT_SIZE = 72.0f;
constexpr float GAUGE_GROW_SECONDS = 0.5f;

constexpr float POPUP_TENTHS_STEP = 23.0f;
constexpr float POPUP_DIGIT_STEP = 32.0f;
constexpr float POPUP_RISE = 70.0f;
constexpr float POPUP_RISE_SECONDS = 0.5f;
constexpr float POPUP_FADE_DELAY = 0.1f;
constexpr float POPUP_FADE_SECONDS = 0.4f;

// Picks which set of digit pictures the popup uses. The limits are in tenths of love: 399, shown
// as 39.9, gives 2, while 400, shown as 40.0, gives 3.
int popupSizeClass(int love) {
    if (love < 100) {
        return 1;
    }
    if (love < 400) {
        return 2;
    }
    if (love < 1000) {
        return 3;
    }
    if (love < 10000) {
        return 4;
    }
    return love < 100000 ? 5 : 6;
}

}  // namespace

void RoomStatusHeader::init(engine::Node* room, const GameManager& shown,
                            const engine::MenuItem::Callback& onHelp,
                            const engine::MenuItem::Callback& onProfile) {
    game = &shown;
    const engine::Size size = room->getContentSize();
    statusSprite = createSprite(room, "status.png", Z_STATUS, {0.0f, 1.0f},
                                {0.0f, size.height + STATUS_RAISE});
    const engine::Size header = statusSprite->getContentSize();

    const auto addLabel = [this](engine::TextHAlignment alignment, const engine::Vec2& anchor,
                                 const engine::Vec2& position) {
        return createTTFLabel(statusSprite, BOLD_FONT, "", STATUS_FONT_SIZE, alignment,
                              Z_STATUS_LABEL, anchor, position)
            .get();
    };
    nicknameLabel = addLabel(engine::TextHAlignment::LEFT, {0.0f, 0.5f}, {202.0f, 88.0f});
    moneyLabel = addLabel(engine::TextHAlignment::RIGHT, {1.0f, 0.5f}, {410.0f, 54.0f});
    loveLabel = addLabel(engine::TextHAlignment::RIGHT, {1.0f, 0.5f}, {410.0f, 20.0f});
    loveBonusLabel = addLabel(engine::TextHAlignment::LEFT, {0.0f, 0.5f}, {435.0f, 20.0f});
    loveBonusLabel->setTextColor(LOVE_BONUS_COLOR);

    createSprite(statusSprite, "status_month.png", Z_STATUS_PLATE, {0.0f, 0.5f},
                 {10.0f, header.height * 0.5f});
    monthLabel = createTTFLabel(statusSprite, BOLD_FONT, "", TWO_DIGIT_MONTH_FONT_SIZE,
                                engine::TextHAlignment::CENTER, Z_STATUS_LABEL, {0.5f, 0.5f},
                                TWO_DIGIT_MONTH_POS);

    engine::Sprite* const gaugeFrame =
        createSprite(statusSprite, "status_exp_gauge_frame.png", Z_GAUGE_FRAME, {0.5f, 1.0f},
                     {header.width * 0.5f, 0.0f});
    // Anchored at its bottom left corner, so that a change of the X scale moves only the right
    // end. The X scale is the filled share, from 0 to 1.
    gaugeFill =
        createSprite(gaugeFrame, "status_exp_gauge.png", Z_GAUGE_FILL, {0.0f, 0.0f}, {3.0f, 2.0f});
    gaugeFill->setScaleX(0.0f);
    gaugeFill->setScaleY(1.0f);

    helpMenu = createOneMenu(statusSprite, "status_help_button.png", onHelp, Z_STATUS_PLATE,
                             {1.0f, 0.0f}, {632.0f, 7.0f});
    // A child of the room, not of the header sprite as the help button is, so setVisible has to
    // switch it separately.
    profileMenu = createOneMenu(room, "status_profile_button.png", onProfile, Z_STATUS_PLATE,
                                {1.0f, 1.0f}, {size.width - 10.0f, 786.0f});
    popupNode = createNode(room, Z_POPUP_NODE, POPUP_POS, {0.0f, 0.0f});
}

void RoomStatusHeader::drawRefresh(int month) {
    drawRefreshMonth(month);
    drawRefreshNickname();
    drawRefreshMoney();
    drawRefreshLove(month);
    drawRefreshLoveBonus();
}

void RoomStatusHeader::drawRefreshMonth(int month) {
    monthLabel->setString(getTextStatusMonth(month));
    // Months outside October to December get the larger font. Position and size are both set on
    // each call, since the label may still hold those of the month shown before.
    const bool twoDigits = month >= MONTH_OCTOBER && month <= MONTH_DECEMBER;
    monthLabel->setPosition(twoDigits ? TWO_DIGIT_MONTH_POS : ONE_DIGIT_MONTH_POS);
    engine::TTFConfig font = monthLabel->getTTFConfig();
    font.fontSize = twoDigits ? TWO_DIGIT_MONTH_FONT_SIZE : ONE_DIGIT_MONTH_FONT_SIZE;
    monthLabel->setTTFConfig(font);
}

void RoomStatusHeader::drawRefreshNickname() {
    nicknameLabel->setString(getTextStatusNickname(game->fame().getCurrentNicknameType()));
}

void RoomStatusHeader::drawRefreshMoney() {
    moneyLabel->setString(getTextStatusMoney(game->wallet().getMoney()));
}

void RoomStatusHeader::drawRefreshLove(int month) {
    const int love = game->calendar().getLove();
    // After March, and after the year for a player short of the true end, no month is left to
    // fill: the love stands alone over a full gauge.
    const bool nothingToFill =
        (month == MONTH_YEAR_OVER && game->fame().getFame() < FAME_OF_TRUE_END) ||
        month == MONTH_AFTER_YEAR_OVER;
    float target = 1.0f;
    if (nothingToFill) {
        loveLabel->setString(getTextStatusLove(love / 10, -1));
    } else {
        const LevelInfo* const level = game->calendar().getLevelInfo(month);
        const int need = level ? level->needLove : 0;
        loveLabel->setString(getTextStatusLove(love / 10, need / 10));
        target = std::clamp(static_cast<float>(game->calendar().getLoveProgressRateInThisMonth()),
                            0.0f, 1.0f);
    }

    // An earlier growth may still be running and would go on pulling the scale to its old target.
    // A lower target is set at once, an equal or higher one is reached over half a second: with
    // the fill at 0.8, a target of 0.3 jumps back and 0.9 grows.
    gaugeFill->stopAllActions();
    if (target < gaugeFill->getScaleX()) {
        gaugeFill->setScaleX(target);
    } else {
        gaugeFill->runAction(engine::ScaleTo::create(GAUGE_GROW_SECONDS, target, 1.0f));
    }
}

void RoomStatusHeader::drawRefreshLoveBonus() {
    loveBonusLabel->setString(getTextLoveBonus(game->getLoveBonusPercentage()));
}

// Lays the amount out from right to left, each picture placed by its bottom right corner. For 1234
// the size class is 4, the digit 4 stands at x 0, the dot at -23, then 3, 2 and 1 at -46, -78 and
// -110, and the plus at -142, which reads +123.4.
void RoomStatusHeader::showExpPopup(int love) {
    // The popup before may still be rising, and its relative move would carry on from the new
    // position. Its pictures stay as children after they have faded, so they are removed here.
    popupNode->stopAllActions();
    popupNode->removeAllChildren();

    const std::string prefix = "number_" + std::to_string(popupSizeClass(love)) + "_";
    const auto addPart = [this, &prefix](const std::string& part, float x) {
        createSprite(popupNode, prefix + part + ".png", 1, {1.0f, 0.0f}, {x, 0.0f});
    };
    addPart(std::to_string(love % 10), 0.0f);
    addPart("dot", -POPUP_TENTHS_STEP);
    float x = -2.0f * POPUP_TENTHS_STEP;
    for (int rest = love / 10; rest >= 1; rest /= 10) {
        addPart(std::to_string(rest % 10), x);
        x -= POPUP_DIGIT_STEP;
    }
    addPart("plus", x);

    // Centres the row on x 320, taking the plus as 40 wide: for 1234 the row spans -182 to 0, so
    // the node goes to 320 + 91 = 411. This also undoes the rise of the popup before.
    popupNode->setPosition({320.0f + (40.0f - x) * 0.5f, 280.0f});
    popupNode->runAction(engine::MoveBy::create(POPUP_RISE_SECONDS, {0.0f, POPUP_RISE}));
    // The node carries the rise and each picture its own fade. The wait of 0.1 and the fade of 0.4
    // seconds end together with the rise of 0.5.
    for (const engine::RefPtr<engine::Node>& part : popupNode->getChildren()) {
        part->runAction(engine::Sequence::create(engine::DelayTime::create(POPUP_FADE_DELAY),
                                                 engine::FadeOut::create(POPUP_FADE_SECONDS)));
    }
    playEffect("se_unlock.ogg");
}

void RoomStatusHeader::setButtonsEnabled(bool enable) {
    const engine::Color3B tint = enable ? engine::Color3B::white() : engine::Color3B::gray();
    for (engine::Menu* menu : {helpMenu, profileMenu}) {
        menu->setEnabled(enable);
        menu->setColor(tint);
    }
}

void RoomStatusHeader::setProfileButtonEnabled(bool enable) {
    profileMenu->setEnabled(enable);
}

float RoomStatusHeader::getGaugeHeight() const {
    // Only the X scale of the fill changes, so the height is the same for an empty and a full
    // gauge.
    return gaugeFill->getContentSize().height;
}

void RoomStatusHeader::setVisible(bool visible) {
    statusSprite->setVisible(visible);
    profileMenu->setVisible(visible);
}

bool RoomStatusHeader::isVisible() const {
    return statusSprite->isVisible();
}
