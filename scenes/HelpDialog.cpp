/*
 * Builds a modal list of help titles in a dialog that pops open, and plays the scale animations
 * around it. init creates the dialog sprite first, hangs the heading, list and close button on it,
 * then puts up the touch blocker and starts the opening animation. A tapped plate carries its help
 * index as a tag, which is mapped to a tutorial type and handed to the scene manager; the dialog
 * shrinks while that page is up and grows back through a callback. Closing shrinks and hides the
 * sprite, then runs the owner's close procedure.
 */
#include "scenes/HelpDialog.h"

#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Menu.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/NodeGeometry.h"
#include "ui/Sound.h"
#include "ui/TouchListeners.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr float HEADING_Y = 640.0f;
constexpr float BANNER_Y = 10.0f;
// Vertical distance from one plate's bottom edge to the next, so it covers the plate and the gap
// above it.
constexpr float PLATE_PITCH = 68.0f;
constexpr float SCROLL_VIEW_HEIGHT = 580.0f;
constexpr float SCROLL_VIEW_Y = 20.0f;
constexpr float CLOSE_BUTTON_INSET = 10.0f;
constexpr float PAGE_OPEN_DELAY = 0.2f;
constexpr char BANNER_TEXT[] = "20万ダウンロード！ 異色の女子育成ゲーム\n";
constexpr char BANNER_FONT[] = "fonts/rounded-l-mplus-1c-bold.ttf";

// The last help page before the two year-end pages, whose types are skipped.
constexpr int LAST_TYPE_BEFORE_YEAR_END_PAGES = TUTORIAL_LIVE;

// Swells for 0.13 s, then shrinks for 0.13 s. The node ends at scale 0.05 and still visible, so
// the caller has to hide it or scale it back to 1.
engine::RefPtr<engine::FiniteTimeAction> shrinkAway() {
    return engine::Sequence::create(engine::ScaleTo::create(0.13f, 1.08f),
                                    engine::ScaleTo::create(0.13f, 0.05f));
}

}  // namespace

engine::RefPtr<HelpDialog> HelpDialog::create(SceneManager& scenes) {
    return engine::makeRef<HelpDialog>(scenes);
}

HelpDialog::~HelpDialog() {
    fin();
}

bool HelpDialog::init(const engine::InitKey& key, SceneManager& pageServices) {
    if (!engine::Layer::init(key)) {
        return false;
    }
    scenes = &pageServices;
    // Anchored by its centre at {0, 0}, the dialog is centred on the layer's own origin, so
    // placing the layer places the middle of the dialog.
    dialogSprite = createSprite(this, "help_bg.png", 0, {0.5f, 0.5f}, {0, 0});
    dialogSprite->setName("helpDialog");
    const engine::Size dialogSize = dialogSprite->getContentSize();
    createSprite(dialogSprite, "help_text.png", 3, {0.5f, 0.5f}, {dialogSize.width / 2, HEADING_Y});
    buildHelpList();
    createOneMenu(dialogSprite, "dialog_close_button.png",
                  [this](engine::MenuItem* item) { closeButtonCallback(item); }, 4, {0.5f, 0.5f},
                  {dialogSize.width - CLOSE_BUTTON_INSET, dialogSize.height - CLOSE_BUTTON_INSET});
    // The returned listener is kept because fin needs it to lift the block again.
    touchBlocker = stopTouchEventListenerUnder(this, 0);
    procOpenDialog(dialogSprite);
    return true;
}

// Lays the list out from the bottom up: banner, banner text, then plates. dialogSprite must exist
// already, as its width sets the centre line and it becomes the scroll view's parent.
void HelpDialog::buildHelpList() {
    const float width = dialogSprite->getContentSize().width;
    scrollContainer = engine::Node::create();
    scrollContainer->setName("helpList");

    std::vector<engine::MenuItem*> items;
    const engine::RefPtr<engine::MenuItemImage> banner = createMenuItemImage(
        "drovek_banner.png", [this](engine::MenuItem* item) { bannerButtonCallback(item); },
        {0.5f, 0.0f}, {width / 2, BANNER_Y});
    items.push_back(banner);
    // The 10 matches BANNER_Y and the 15 is the gap above the banner: a banner 100 high spans 10
    // to 110 and its text starts at 125.
    const int bannerTextY = static_cast<int>(banner->getContentSize().height + 15 + 10);
    const engine::RefPtr<engine::Label> bannerText = createTTFLabel(
        scrollContainer, BANNER_FONT, BANNER_TEXT, 24, engine::TextHAlignment::CENTER, 3,
        {0.5f, 0.0f}, {width / 2, static_cast<float>(bannerTextY)});
    bannerText->setColor({27, 27, 27});
    const int platesY = static_cast<int>(static_cast<float>(bannerTextY) +
                                         bannerText->getContentSize().height + 35);

    std::vector<int> helpIndexes;
    for (int index = 0; index < HELP_INDEX_COUNT; ++index) {
        if (isUnlocked(index)) {
            helpIndexes.push_back(index);
        }
    }
    const int plateCount = static_cast<int>(helpIndexes.size());
    // The items have no other owner until the menu takes them.
    std::vector<engine::RefPtr<engine::MenuItemImage>> plates;
    // y grows upwards, so the lowest help index gets the highest place. With three plates the
    // offsets from platesY are 136, 68 and 0.
    for (int k = 0; k < plateCount; ++k) {
        const float y =
            static_cast<float>(platesY) + PLATE_PITCH * static_cast<float>(plateCount - 1 - k);
        engine::RefPtr<engine::MenuItemImage> plate = createMenuItemImage(
            "help_plate.png", [this](engine::MenuItem* item) { helpButtonCallback(item); },
            {0.5f, 0.0f}, {width / 2, y});
        // The tag is the help index, not the position k; the two differ after a skipped index, and
        // helpButtonCallback relies on the tag.
        plate->setTag(helpIndexes[k]);
        createLabel(plate, getTextHelpTitle(helpIndexes[k]), 28, engine::TextHAlignment::CENTER, 3,
                    {0.5f, 0.5f}, getLocalCenterPos(plate));
        items.push_back(plate);
        plates.push_back(std::move(plate));
    }
    // Placed at {0, 0}, the menu leaves the item positions above equal to container coordinates.
    createMenu(scrollContainer, items, 4, {0, 0}, {0, 0});
    // The height reaches one full pitch above the top plate's bottom edge: three plates give
    // platesY + 204, with the top one starting at platesY + 136.
    scrollContainer->setContentSize(
        {width, static_cast<float>(platesY) + PLATE_PITCH * static_cast<float>(plateCount)});

    scrollView = createScrollView(
        dialogSprite, scrollContainer, engine::ScrollView::Direction::Vertical, true,
        {width, SCROLL_VIEW_HEIGHT}, 1, {0.5f, 0.0f}, {width / 2, SCROLL_VIEW_Y});
}

void HelpDialog::fin() {
    // Closing the dialog does not come through here, so the block lasts until fin is called or the
    // dialog is destroyed.
    restartTouchEventListenerUnder(this, touchBlocker);
    touchBlocker = nullptr;
}

void HelpDialog::procOpenDialog(engine::Node* node) {
    if (!node) {
        return;
    }
    // Starts almost at nothing and swings around full size with smaller and smaller overshoots,
    // settling at exactly 1.0 after 0.28 s.
    node->setScale(0.01f);
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.08f, 1.12f), engine::ScaleTo::create(0.08f, 0.9f),
        engine::ScaleTo::create(0.05f, 1.05f), engine::ScaleTo::create(0.04f, 0.98f),
        engine::ScaleTo::create(0.03f, 1.0f)));
}

// Taking the dialog off the screen for good is the close procedure's job; without one the sprite
// is just hidden. A null node returns early and the procedure is not run.
void HelpDialog::procCloseDialog(engine::Node* node) {
    if (!node) {
        return;
    }
    node->runAction(engine::Sequence::create(shrinkAway(), engine::Hide::create(),
                                             engine::CallFunc::create([this] {
                                                 // The procedure may free this dialog.
                                                 const std::function<void()> proc = closeProc;
                                                 // The local copy is called, since freeing the dialog
                                                 // destroys the closeProc member while the function
                                                 // is still running.
                                                 if (proc) {
                                                     proc();
                                                 }
                                             })));
}

TutorialType HelpDialog::getTutorialTypeFromHelpIndex(int helpIndex) {
    // Index 0 gives type 3. If TUTORIAL_LIVE has value L, index L - 3 gives L and the next index
    // gives L + 3, stepping over L + 1 and L + 2. The index is not range-checked here.
    const int type = helpIndex + 3;
    return static_cast<TutorialType>(type <= LAST_TYPE_BEFORE_YEAR_END_PAGES ? type
                                                                             : helpIndex + 5);
}

bool HelpDialog::isUnlocked(int helpIndex) {
    // The bounds come first so that the mapping sees just 0 to 23. No player progress is
    // consulted: the answer for an index is fixed.
    return helpIndex >= 0 && helpIndex < HELP_INDEX_COUNT &&
           getTutorialTypeFromHelpIndex(helpIndex) != TUTORIAL_UNUSED;
}

void HelpDialog::helpButtonCallback(engine::MenuItem* plate) {
    if (!plate) {
        return;
    }
    playEffect("se_ok.ogg");
    engine::Node* mainScene = scenes->getContext();
    if (!mainScene) {
        mainScene = getScene();
    }
    // The callback holds its own reference to the sprite rather than to this dialog, so the sprite
    // stays alive for as long as the callback does.
    const engine::RefPtr<engine::Sprite> dialog = dialogSprite;
    const bool shown = scenes->showTutorial(
        mainScene, getTutorialTypeFromHelpIndex(plate->getTag()), PAGE_OPEN_DELAY,
        [dialog](TutorialType) {
            dialog->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                                       engine::ScaleTo::create(0.2f, 1.0f)));
        },
        nullptr);
    // A refused page leaves the dialog as it is rather than shrunk with nothing to bring it back.
    if (shown) {
        dialogSprite->runAction(shrinkAway());
    }
}

void HelpDialog::closeButtonCallback(engine::MenuItem* item) {
    // One close per dialog: a second tap while it shrinks would run the close procedure twice.
    if (item) {
        item->setEnabled(false);
    }
    playEffect("se_cancel.ogg");
    procCloseDialog(dialogSprite);
}

void HelpDialog::bannerButtonCallback(engine::MenuItem*) {
    // The dialog stays open and unchanged when the store is requested.
    playEffect("se_ok.ogg");
    Native_OpenStore(MainScene::DROVEK_PACKAGE_ID);
}
