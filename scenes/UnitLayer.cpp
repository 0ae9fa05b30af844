/*
 * Lays out the naming screen and links its buttons to the unit name, which lives in the game state
 * and not in the layer. The random and initial-name buttons change it there, redraw the label from
 * it and block touches for a moment through a shield node. The OK button asks for confirmation in
 * a native alert, and a yes records the naming, moves to the room tab and gives back the footer
 * that initLayer turned off.
 */
#include "scenes/UnitLayer.h"

#include "engine/core/Color.h"
#include "game/Game.h"
#include "game/GameManager.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/NodeGeometry.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/TouchListeners.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TutorialType.h"

namespace {

constexpr char BOLD_FONT[] = "fonts/rounded-l-mplus-1c-bold.ttf";
constexpr engine::Color3B PINK{223, 74, 151};
constexpr float JACKET_SCALE = 0.7f;
constexpr float NOTE_FONT_SIZE = 22.0f;
constexpr char NOTE_TEXT[] =
    "※ユニット名は初期設定名かランダムのどちらかです\n"
    "※ユニット名でゲームが有利不利になることはありません";
constexpr char CONFIRMATION_MESSAGE[] = "ユニット名はこれでよろしいですか？";
// The labels are handed to the alert in the order of its indexes: no is 0 and yes is 1.
constexpr char BUTTON_NO[] = "いいえ";
constexpr char BUTTON_YES[] = "はい";
constexpr int Z_MENUS = 4;
// One above the menus, whose taps the blocker on the shield has to stop.
constexpr int Z_TOUCH_SHIELD = 5;

}  // namespace

engine::RefPtr<UnitLayer> UnitLayer::create() {
    return engine::makeRef<UnitLayer>();
}

bool UnitLayer::initLayer(MainScene* scene, const engine::Rect& layerRect) {
    BaseLayer::initLayer(scene, layerRect);
    const engine::Size size = getContentSize();
    background = createSprite(this, "bg.png", 0, {0, 0}, {0, 0});
    createSprite(this, "unit_text.png", 3, {0.5f, 0.5f}, {320, 740});
    createSprite(this, getResourceProfileJacketName(0), 2, {0.5f, 0.5f}, {320, 485})
        ->setScale(JACKET_SCALE);

    const engine::RefPtr<engine::Sprite> plate =
        createSprite(this, "unit_base.png", 1, {0.5f, 0.5f}, {size.width * 0.5f, 250});
    // A child of the plate, so its position is the plate's own centre and not a point on the
    // screen.
    nameLabel =
        createTTFLabel(plate, BOLD_FONT, getGameState()->getUnitName(), NAME_FONT_SIZE,
                       engine::TextHAlignment::CENTER, 3, {0.5f, 0.5f}, getLocalCenterPos(plate));
    nameLabel->setName("unitName");
    nameLabel->setColor(PINK);
    setTTFLabelWidth(nameLabel, NAME_WIDTH, 0);

    createOneMenu(this, "unit_random_button.png",
                  [this](engine::MenuItem* item) { randomButtonCallback(item); }, Z_MENUS,
                  {0.5f, 0.5f}, {210, 180});
    createOneMenu(this, "unit_init_button.png",
                  [this](engine::MenuItem* item) { initButtonCallback(item); }, Z_MENUS,
                  {0.5f, 0.5f}, {440, 180});
    createOneMenu(this, "unit_ok_button.png",
                  [this](engine::MenuItem* item) { okButtonCallback(item); }, Z_MENUS, {0.5f, 0.5f},
                  {320, 110});

    createTTFLabel(this, BOLD_FONT, NOTE_TEXT, NOTE_FONT_SIZE, engine::TextHAlignment::LEFT, 3,
                   {0.0f, 0.5f}, {40, 40})
        ->setColor(PINK);

    // Covers the whole layer and stays for good; touches are blocked only while shieldBlocker is
    // set.
    touchShield = createNode(this, Z_TOUCH_SHIELD, {0, 0}, size);
    touchShield->setName("touchShield");

    if (context) {
        context->setEnableFooter(false);
    }
    // Music that is already playing goes on without a restart; otherwise the track is chosen by
    // the current love level.
    if (!isBgmPlaying()) {
        playBgm(getMainBgmName(getGameState()->calendar().getCurrentLoveLevel()), true);
    }
    return true;
}

// confirmationCallback calls this directly; a repeated call merely enables the footer again.
void UnitLayer::finLayer() {
    if (context) {
        context->setEnableFooter(true);
    }
}

void UnitLayer::drawRefresh() {
    drawRefreshName();
}

void UnitLayer::drawRefreshName() {
    nameLabel->setString(getGameState()->getUnitName());
    // Applied again after each change, since the new name can be longer or shorter than the one
    // before.
    setTTFLabelWidth(nameLabel, NAME_WIDTH, NAME_FONT_SIZE);
}

void UnitLayer::randomButtonCallback(engine::MenuItem* /*sender*/) {
    playEffect("se_tap.ogg");
    // The state changes first, because drawRefreshName reads the name back from it.
    getGameState()->changeUnitNameRandomly();
    drawRefreshName();
    disableTouchInstantly();
}

void UnitLayer::initButtonCallback(engine::MenuItem* /*sender*/) {
    playEffect("se_tap.ogg");
    getGameState()->initUnitName();
    drawRefreshName();
    disableTouchInstantly();
}

void UnitLayer::disableTouchInstantly() {
    // One block at a time, so that the one lift always removes it.
    liftTouchBlock();
    shieldBlocker = stopTouchEventListenerUnder(touchShield, 0);
    // The delay runs on the shield, the same node that carries the blocker.
    delayedExecution(touchShield, TOUCH_BLOCK_SECONDS, [this] { liftTouchBlock(); });
}

void UnitLayer::liftTouchBlock() {
    // Nothing to lift is a normal case: disableTouchInstantly calls this before each block,
    // usually with none in place.
    if (!shieldBlocker) {
        return;
    }
    restartTouchEventListenerUnder(touchShield, shieldBlocker.get());
    shieldBlocker = nullptr;
}

void UnitLayer::okButtonCallback(engine::MenuItem* /*sender*/) {
    playEffect("se_tap.ogg");
    Native_AlertView(getGameState()->getUnitName(), CONFIRMATION_MESSAGE, BUTTON_NO, BUTTON_YES,
                     [this](int button) { confirmationCallback(button); });
}

void UnitLayer::confirmationCallback(int button) {
    // Any answer other than yes keeps the screen open, and the name stays as last changed, since
    // it was stored before the alert.
    if (button != ALERT_BUTTON_YES) {
        playEffect("se_cancel.ogg");
        return;
    }
    playEffect("se_unlock.ogg");
    // Done before the move to the room, so that whatever the naming prepares is in place when the
    // room opens.
    getGame().nameUnit(TUTORIAL_UNIT_NAMED);
    if (context) {
        context->gotoLayer(TAB_ROOM);
    }
    finLayer();
}

// Nothing changes by the frame here; the label is redrawn by the button callbacks and drawRefresh.
void UnitLayer::update(float /*dt*/) {}
