/*
 * Shows the fame and money of the current month's level, closes the month when the player
 * confirms, and then opens the new month. The confirm button appears after a delay; its press
 * closes the month and either fades out at once or, when the nickname or jacket went up, shows a
 * popup first whose own button leads to the same fade. The result of closing is kept in members
 * because the popup is built later, from a delayed call. The flags monthClosed and leaving let the
 * closing and the fade each start once.
 */
#include "story/ClearLayer.h"

#include <string>

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Color.h"
#include "game/Game.h"
#include "game/GameEnums.h"
#include "game/GameTables.h"
#include "game/NumberFormat.h"
#include "scenes/MainScene.h"
#include "scenes/MonthEvents.h"
#include "scenes/SceneManager.h"
#include "story/StoryData.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr char BOLD_FONT[] = "fonts/rounded-l-mplus-1c-bold.ttf";
constexpr float REWARD_FONT_SIZE = 38.0f;
// Left edge of the amounts: their labels are anchored at their left side, so longer numbers grow
// to the right.
constexpr float REWARD_LABEL_X = 340.0f;
constexpr float FAME_ROW_Y = 200.0f;
constexpr float MONEY_ROW_Y = 150.0f;
constexpr float ROW_PICTURE_X = 222.0f;
constexpr float CLEAR_ANIMATION_FRAME_SECONDS = 0.1f;
constexpr float POPUP_TITLE_Y = 543.0f;
constexpr float POPUP_DESCRIPTION_Y = 200.0f;
constexpr float POPUP_BUTTON_Y = 75.0f;
// Above everything initLayer places on the layer, whose highest order is the confirm button's 4.
constexpr int Z_POPUP = 5;
// The nickname's line is written on its plate, shrunk to the plate's width when it is long.
constexpr float POPUP_NICKNAME_FONT_SIZE = 30.0f;
// Kept free on both sides of the text, so it is subtracted twice from the plate's width.
constexpr float POPUP_NICKNAME_MARGIN = 20.0f;
const engine::Color3B POPUP_NICKNAME_COLOUR{80, 50, 0};

}  // namespace

// Only constructs the layer; its pictures, labels and button exist once initLayer has run.
engine::RefPtr<ClearLayer> ClearLayer::create() {
    return engine::makeRef<ClearLayer>();
}

bool ClearLayer::initLayer(MainScene* scene, const engine::Rect& layerRect) {
    BaseLayer::initLayer(scene, layerRect);
    GameManager* const game = getGameState();
    // Read while the month is still open, since closeMonth runs only on the button press. The
    // pointer may be null, in which case both rewards are shown as 0.
    const LevelInfo* const finished =
        game->calendar().getLevelInfo(game->calendar().getCurrentMonth());
    getScenes().fadeOff();

    addPictures();
    addRewardLabels(finished ? finished->needLove : 0, finished ? finished->money : 0);

    // Created now but hidden, so the delayed call below only has to make it visible.
    okButton = createOneMenu(this, "clear_go_button.png",
                             [this](engine::MenuItem* item) { okButtonCallback(item); }, 4,
                             {0.5f, 0.5f}, {320, 50});
    okButton->setVisible(false);
    delayedExecution(this, OK_BUTTON_DELAY, [this] { okButton->setVisible(true); });

    if (context) {
        context->setEnableFooter(false);
    }
    playEffect("se_success.ogg");

    return true;
}

// The orders stack the background (0), the plate (1), the idols (2) and then the title and row
// pictures (3), so the plate lies behind its rows. The reward labels share order 3, and the
// confirm button lies above them at 4.
void ClearLayer::addPictures() {
    const engine::Size size = getContentSize();
    createSprite(this, "bg.png", 0, {0, 0}, {0, 0});
    createSprite(this, "clear_text.png", 3, {0.5f, 0.5f}, {320, 740});
    // Anchored at its top edge, 10 below the layer's top, so it follows the layer's height while
    // the other pictures keep fixed heights.
    const engine::RefPtr<engine::Sprite> idols =
        createSprite(this, "clear_image_a.png", 2, {0.5f, 1.0f}, {320, size.height - 10});
    const engine::RefPtr<engine::Animation> cheering = createAnimation(
        CLEAR_ANIMATION_FRAME_SECONDS, -1, false, {"clear_image_a.png", "clear_image_b.png"});
    idols->runAction(engine::Animate::create(cheering.get()).get());
    createSprite(this, "clear_plate.png", 1, {0.5f, 0.5f}, {size.width / 2, 175})->setScale(0.8f);
    createSprite(this, "clear_fame.png", 3, {0.5f, 0.5f}, {ROW_PICTURE_X, FAME_ROW_Y});
    createSprite(this, "clear_money.png", 3, {0.5f, 0.5f}, {ROW_PICTURE_X, MONEY_ROW_Y});
}

void ClearLayer::addRewardLabels(int needLove, int money) {
    // Fame is a tenth of needLove in whole numbers, the remainder dropped: needLove 1259 shows
    // 125. Money is shown as it is.
    const struct {
        int amount;
        float y;
        const char* name;
    } rows[] = {{needLove / 10, FAME_ROW_Y, "clearFame"}, {money, MONEY_ROW_Y, "clearMoney"}};
    for (const auto& row : rows) {
        const engine::RefPtr<engine::Label> label = createTTFLabel(
            this, BOLD_FONT, "+" + getStringFromNumber(row.amount, true, -1), REWARD_FONT_SIZE,
            engine::TextHAlignment::LEFT, 3, {0.0f, 0.5f}, {REWARD_LABEL_X, row.y});
        label->setColor(engine::Color3B::orange());
        label->setName(row.name);
    }
}

void ClearLayer::finLayer() {}

void ClearLayer::drawRefresh() {}

void ClearLayer::okButtonCallback(engine::MenuItem* /*sender*/) {
    // When nothing went up the button stays visible during the fade, so it can be pressed again;
    // closing the month a second time must not happen.
    if (monthClosed) {
        return;
    }
    playEffect("se_ok.ogg");
    // The month closes when the player has seen what it gave; until then a game closed here comes
    // back to this screen.
    const Game::MonthClose close = getGame().closeMonth();
    monthClosed = true;
    // Kept for openPopup, which runs after the delay, when the local result is gone.
    nicknameUp = close.nicknameUp;
    jacketUp = close.jacketUp;
    if (!nicknameUp && !jacketUp) {
        gotoNextLayer();
        return;
    }
    // Hidden so that the popup's button is the only way on from here.
    okButton->setVisible(false);
    delayedExecution(this, POPUP_DELAY, [this] { openPopup(); });
}

// Builds the popup from what closeMonth reported. With both a nickname and a jacket, each line
// takes its own height; a single one takes POPUP_SINGLE_LINE_Y instead, so no gap is left for the
// other.
void ClearLayer::openPopup() {
    const engine::Size size = getContentSize();
    popup = createSprite(this, "fame_popup_bg.png", Z_POPUP, {0.5f, 0.5f},
                         {size.width / 2, size.height / 2});
    popup->setName("famePopup");
    createSprite(popup, "fame_popup_title.png", 1, {0.5f, 0.5f},
                 {popup->getContentSize().width / 2, POPUP_TITLE_Y});
    createSprite(popup, "fame_popup_description.png", 1, {0.5f, 0.5f},
                 {popup->getContentSize().width / 2, POPUP_DESCRIPTION_Y});
    if (nicknameUp) {
        addNicknameLine(jacketUp ? POPUP_NICKNAME_LINE_Y : POPUP_SINGLE_LINE_Y);
    }
    if (jacketUp) {
        addPopupLine("fame_popup_jacket.png",
                     nicknameUp ? POPUP_JACKET_LINE_Y : POPUP_SINGLE_LINE_Y);
        // The jacket has already gone up in closeMonth by now, so the context is redrawn while the
        // popup announces it.
        if (context) {
            context->drawRefresh();
        }
    }
    createOneMenu(popup, "clear_go_button.png",
                  [this](engine::MenuItem* item) { closePopupButtonCallback(item); }, 1,
                  {0.5f, 0.5f}, {popup->getContentSize().width / 2, POPUP_BUTTON_Y});
    popup->runAction(getScenes().getDialogOpenScaleAction(popup).get());
    playEffect("se_unlock.ogg");
}

// The returned pointer owns nothing: it relies on the popup keeping the sprite as its child, and
// must not be used after the popup is gone.
engine::Sprite* ClearLayer::addPopupLine(const char* picture, float y) const {
    return createSprite(popup, picture, 1, {0.5f, 0.5f}, {popup->getContentSize().width / 2, y})
        .get();
}

void ClearLayer::addNicknameLine(float y) const {
    engine::Sprite* const line = addPopupLine("fame_popup_nickname.png", y);
    const engine::Size size = line->getContentSize();
    // The nickname is read from the game state here, after closeMonth, so the text is the one
    // reached by closing the month. The label is a child of the plate and is centred in the
    // plate's own coordinates.
    const engine::RefPtr<engine::Label> label = createTTFLabel(
        line, BOLD_FONT, getTextFamePopupNickname(getGameState()->fame().getCurrentNicknameType()),
        POPUP_NICKNAME_FONT_SIZE, engine::TextHAlignment::CENTER, 1, {0.5f, 0.5f},
        {size.width / 2, size.height / 2});
    label->setName(NICKNAME_LABEL_NAME);
    label->setColor(POPUP_NICKNAME_COLOUR);
    // Without its plate (a missing picture) the line keeps its size.
    if (size.width > 2 * POPUP_NICKNAME_MARGIN) {
        setTTFLabelWidth(label.get(), size.width - 2 * POPUP_NICKNAME_MARGIN,
                         POPUP_NICKNAME_FONT_SIZE);
    }
}

void ClearLayer::closePopupButtonCallback(engine::MenuItem* /*sender*/) {
    if (!popup || leaving) {
        return;
    }
    playEffect("se_ok.ogg");
    // The popup is removed only after its closing action has ended, and the fade to the next
    // screen starts after that.
    popup->runAction(engine::Sequence::create(getScenes().getDialogCloseScaleAction(popup),
                                              engine::CallFunc::create([this] {
                                                  popup->removeFromParent();
                                                  popup = nullptr;
                                                  gotoNextLayer();
                                              })));
}

// Both ways out end here: directly from the confirm button, or after the popup has closed. The
// flag is set before the fade, so a later call starts neither a second fade nor a second new
// month.
void ClearLayer::gotoNextLayer() {
    if (leaving) {
        return;
    }
    leaving = true;
    getScenes().fadeOut(NEXT_LAYER_FADE, engine::Color3B::black());
    // Waits exactly as long as the fade takes, so the screens change once the fade has had its
    // full time.
    delayedExecution(this, NEXT_LAYER_FADE, [this] { openNextScreen(); });
}

void ClearLayer::openNextScreen() {
    // The new month is opened through the context, so without one this layer stays as it is.
    if (!context) {
        return;
    }
    // Relies on closeMonth having run: each path to this point starts in okButtonCallback after
    // the month was closed.
    openNewMonth(*context, *getGameState());
    finLayer();
}
