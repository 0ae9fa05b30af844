// The collection's detail dialogs (idols with their rare look, fans, rare fans), the full-screen
// picture and the post of an item.
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Color.h"
#include "platform/Native.h"
#include "scenes/CollectionLayer.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr char FONT[] = "fonts/rounded-l-mplus-1c-regular.ttf";
constexpr engine::Color3B TEXT_COLOR{27, 27, 27};

// These orders rank the dialog's parts among its children. The portrait (16) lies below the title
// background and text window (17), which may cover its edges; labels (18) and buttons (19) stay on
// top. Only Z_DIALOG is an order within the layer itself.
constexpr int Z_DIALOG = 15;
constexpr int Z_PORTRAIT = 16;
constexpr int Z_WINDOW = 17;
constexpr int Z_TEXT = 18;
constexpr int Z_BUTTON = 19;

constexpr engine::Vec2 DIALOG_POSITION{320.0f, 410.0f};
// The dialog grows from this scale to 1 on opening and shrinks back to it before it is removed.
constexpr float DIALOG_SMALL_SCALE = 0.05f;
constexpr float DIALOG_SCALE_SECONDS = 0.1f;
// The close button and the title stand this far inside the dialog's top corners.
constexpr float DIALOG_INSET = 10.0f;
constexpr float TITLE_BG_SCALE_X = 0.9f;
constexpr float TITLE_DROP = 35.0f;
constexpr float TITLE_FONT_SIZE = 42.0f;
constexpr float TITLE_WIDTH = 450.0f;
constexpr float TEXT_WINDOW_Y = 20.0f;
constexpr float DESCRIPTION_FONT_SIZE = 24.0f;
// The description fills this share of the text window's width, centred.
constexpr float DESCRIPTION_WIDTH_SHARE = 0.9f;
constexpr float DESCRIPTION_TOP_INSET = 9.0f;
constexpr float LOWER_RIGHT_Y = 29.0f;
constexpr engine::Vec2 TWITTER_POSITION{75.0f, 165.0f};
constexpr engine::Vec2 ENLARGE_POSITION{490.0f, 165.0f};
constexpr engine::Vec2 CHANGE_POSITION{390.0f, 165.0f};

// The portrait: the top of the picture, shrunk, under the title.
constexpr float PORTRAIT_TOP_SHARE = 0.85f;
constexpr float PORTRAIT_CUT_HEIGHT = 650.0f;
constexpr float PORTRAIT_SCALE = 0.75f;
constexpr float PORTRAIT_FADE_SECONDS = 0.1f;

// Shows the top of the portrait's picture only.
void cutPortrait(engine::Sprite* portrait) {
    const engine::Texture* const texture = portrait->getTexture();
    // The cut takes its width from the texture, so a sprite without one is left as it is.
    if (!texture) {
        return;
    }
    portrait->setTextureRect({0, 0, static_cast<float>(texture->getWidth()), PORTRAIT_CUT_HEIGHT});
}

// Each button gets a menu of its own. The returned pointer is not owned: the local reference to
// the menu ends here, so the item lives only as long as the dialog keeps that menu.
engine::MenuItem* addButton(engine::Node* dialog, const std::string& picture,
                            const engine::MenuItem::Callback& callback,
                            const engine::Vec2& position) {
    const engine::RefPtr<engine::Menu> menu =
        createOneMenu(dialog, picture, callback, Z_BUTTON, {0.5f, 0.5f}, position);
    return static_cast<engine::MenuItem*>(menu->getChildren().front().get());
}

}  // namespace

// Builds the frame with empty labels; fillDialog must follow to add the portrait and the texts.
// The caller sets openItem first, because the choice of buttons below reads it. The pointers
// stored here refer to children of dialogBackground and are cleared together in setHideDialog.
void CollectionLayer::setShowDialogCommon(CollectionPage page) {
    if (context) {
        context->setEnableFooter(false);
    }
    dialogBackground =
        createSprite(this, getResourceDialogBgName(page), Z_DIALOG, {0.5f, 0.5f}, DIALOG_POSITION);
    dialogBackground->setScale(DIALOG_SMALL_SCALE);
    // The callback holds the dim layer itself and runs once the dialog has its full size.
    // setHideDialog stops this sequence, so a close during the 0.1 seconds of growth cannot darken
    // the page afterwards.
    engine::LayerColor* const dim = dimLayer;
    dialogBackground->runAction(
        engine::Sequence::create(engine::ScaleTo::create(DIALOG_SCALE_SECONDS, 1.0f),
                                 engine::CallFunc::create([dim] { dim->setVisible(true); })));
    // The content size does not include the scale, so the layout below is in full-size units
    // although the dialog starts at 0.05.
    const engine::Size size = dialogBackground->getContentSize();

    dialogButtons.close =
        addButton(dialogBackground, getResourceDialogCloseButtonName(page),
                  [this](engine::MenuItem* sender) { closeButtonCallback(sender); },
                  {size.width - DIALOG_INSET, size.height - DIALOG_INSET});

    const engine::RefPtr<engine::Sprite> titleBackground =
        createSprite(dialogBackground, "dialog_title_bg.png", Z_WINDOW, {0.5f, 1.0f},
                     {size.width / 2, size.height - DIALOG_INSET});
    titleBackground->setScaleX(TITLE_BG_SCALE_X);
    // The title background hangs from its top edge, so its position is that edge. The label's
    // centre therefore lies 10 + 35 = 45 units below the dialog's top.
    titleLabel = createTTFLabel(dialogBackground, FONT, "", TITLE_FONT_SIZE,
                                engine::TextHAlignment::LEFT, Z_TEXT, {0.5f, 0.5f},
                                titleBackground->getPosition() - engine::Vec2(0, TITLE_DROP));
    titleLabel->setColor(TEXT_COLOR);

    const engine::RefPtr<engine::Sprite> textWindow =
        createSprite(dialogBackground, "text_window.png", Z_WINDOW, {0.5f, 0.0f},
                     {size.width / 2, TEXT_WINDOW_Y});
    const engine::Size window = textWindow->getContentSize();
    // Half the text width, measured from the dialog's centre. A window 500 wide would give 225, so
    // the text would span 450 and leave 25 free on each side.
    const float halfText = window.width * DESCRIPTION_WIDTH_SHARE / 2;
    // Anchored at its top left corner, so longer descriptions grow downwards from the same first
    // line.
    descriptionLabel = createTTFLabel(
        dialogBackground, FONT, "", DESCRIPTION_FONT_SIZE, engine::TextHAlignment::LEFT, Z_TEXT,
        {0.0f, 1.0f},
        {size.width / 2 - halfText, TEXT_WINDOW_Y + window.height - DESCRIPTION_TOP_INSET});
    descriptionLabel->setColor(TEXT_COLOR);
    descriptionLabel->setWidth(halfText * 2);
    lowerRightLabel = createTTFLabel(dialogBackground, FONT, "", DESCRIPTION_FONT_SIZE,
                                     engine::TextHAlignment::RIGHT, Z_TEXT, {1.0f, 0.0f},
                                     {size.width / 2 + halfText, LOWER_RIGHT_Y});
    lowerRightLabel->setColor(TEXT_COLOR);

    dialogButtons.twitter = addButton(
        dialogBackground, getResourceTwitterIconName(),
        [this](engine::MenuItem* sender) { twitterButtonCallback(sender); }, TWITTER_POSITION);
    dialogButtons.enlarge = addButton(
        dialogBackground, "glass.png",
        [this](engine::MenuItem* sender) { enlargeButtonCallback(sender); }, ENLARGE_POSITION);
    // Only the idols (tags 2 to 4) have a second look. The look is reset here so that it agrees
    // with the normal portrait that setShowHimeDialog puts in next.
    if (page == COLLECTION_PAGE_IDOL && openItem >= TAG_FIRST_IDOL && openItem <= TAG_LAST_IDOL) {
        dialogButtons.change = addButton(
            dialogBackground, "change.png",
            [this](engine::MenuItem* sender) { changeButtonCallback(sender); }, CHANGE_POSITION);
        rareLook = false;
    }
}

void CollectionLayer::setShowHimeDialog(int tag) {
    // Set before the shared frame is built, which needs the tag to decide on the change button.
    // Tag 3, for example, stays the open item while the texts and pictures use idol 1.
    openItem = tag;
    setShowDialogCommon(COLLECTION_PAGE_IDOL);
    const int idol = tag - TAG_FIRST_IDOL;
    fillDialog(getResourceCollectionIdolPortraitName(idol), getTextIdolFullName(idol),
               getTextIdolDescription(idol));
    // The idol list lies in a scroll view, which would otherwise still move behind the dialog.
    // setHideDialog resumes it.
    idolScrollView->pause();
    idolScrollView->setTouchEnabled(false);
    setEnableTabsAndIcons(false);
}

void CollectionLayer::setShowOtakuDialog(int fanKind) {
    // The kind is kept as it is. Kind 0 counts as open too, because isDialogOpen accepts any value
    // from 0 and NO_OPEN_ITEM is -1.
    openItem = fanKind;
    setShowDialogCommon(COLLECTION_PAGE_FAN);
    fillDialog(getResourceCollectionFanPortraitName(fanKind), getTextOtakuName(fanKind),
               getTextOtakuDescription(fanKind));
    setEnableTabsAndIcons(false);
}

void CollectionLayer::setShowRareOtakuDialog(int rareType) {
    // The full rare type is kept, without subtracting an offset, since the names and texts are
    // looked up by it.
    openItem = rareType;
    setShowDialogCommon(COLLECTION_PAGE_RARE_FAN);
    fillDialog(getResourceCollectionRareFanPortraitName(rareType), getTextRareOtakuName(rareType),
               getTextRareOtakuDescription(rareType));
    setEnableTabsAndIcons(false);
}

// Needs the frame from setShowDialogCommon. The portrait is anchored at its top, so cutting and
// scaling it leave its upper edge at 85 percent of the dialog's height.
void CollectionLayer::fillDialog(const std::string& portraitPicture, const std::string& title,
                                 const std::string& description) {
    const engine::Size size = dialogBackground->getContentSize();
    portrait = createSprite(dialogBackground, portraitPicture, Z_PORTRAIT, {0.5f, 1.0f},
                            {size.width / 2, size.height * PORTRAIT_TOP_SHARE});
    cutPortrait(portrait);
    portrait->setScale(PORTRAIT_SCALE);
    setTTFLabelWidth(titleLabel, title, TITLE_WIDTH, 0);
    descriptionLabel->setString(description);
}

// Also works with no dialog open: then only the second half runs, which clears the pointers and
// enables the tabs, icons and footer.
void CollectionLayer::setHideDialog() {
    if (dialogBackground) {
        dimLayer->setVisible(false);
        // Must come before dialogButtons is cleared. The dialog stays on screen while it shrinks,
        // and a tap then would run a callback with no item open.
        setEnableDialogButtons(false);
        dialogBackground->stopAllActions();
        dialogBackground->runAction(engine::Sequence::create(
            engine::ScaleTo::create(DIALOG_SCALE_SECONDS, DIALOG_SMALL_SCALE),
            engine::RemoveSelf::create()));
        if (idolScrollView) {
            // Done for a dialog of any page, although it is setShowHimeDialog that pauses the
            // list.
            idolScrollView->resume();
            idolScrollView->setTouchEnabled(true);
        }
        // A change of look cut short by the close leaves nothing blocked.
        getScenes().restartTouchEvent(this);
    }
    // Cleared at once, while the node itself lives until RemoveSelf runs. A second call during the
    // shrinking finds no dialog and starts no second animation.
    dialogBackground = nullptr;
    portrait = nullptr;
    titleLabel = nullptr;
    descriptionLabel = nullptr;
    lowerRightLabel = nullptr;
    dialogButtons = {};
    setEnableTabsAndIcons(true);
    if (context) {
        context->setEnableFooter(true);
    }
    openItem = NO_OPEN_ITEM;
}

void CollectionLayer::closeButtonCallback(engine::MenuItem* /*sender*/) {
    setHideDialog();
    playEffect("se_cancel.ogg");
}

void CollectionLayer::changeButtonCallback(engine::MenuItem* /*sender*/) {
    if (!portrait) {
        return;
    }
    playEffect("se_ok.ogg");
    // The look changes before the animation starts, so dialogPortraitPicture already names the new
    // picture that the sequence fades in.
    rareLook = !rareLook;
    const std::string picture = dialogPortraitPicture();
    // The sequence keeps the sprite itself, because a close sets the member to null while the
    // portrait's own actions may still run in the shrinking dialog.
    engine::Sprite* const shown = portrait;
    shown->runAction(engine::Sequence::create(
        engine::CallFunc::create([this] { getScenes().stopTouchEvent(this); }),
        engine::FadeOut::create(PORTRAIT_FADE_SECONDS), engine::CallFunc::create([shown, picture] {
            // Swapped while the portrait is faded out. The cut is made again because its width
            // comes from the new texture.
            shown->setTexture(picture);
            cutPortrait(shown);
        }),
        engine::FadeIn::create(PORTRAIT_FADE_SECONDS),
        engine::CallFunc::create([this] { getScenes().restartTouchEvent(this); })));
}

// The meaning of openItem depends on the current page: 3 is idol 1 on the idol page but fan kind 3
// on the fan page. Call it only while an item is open.
std::string CollectionLayer::dialogPortraitPicture() const {
    switch (currentPage) {
        case COLLECTION_PAGE_IDOL:
            return rareLook ? getResourceCollectionRareIdolPortraitName(openItem - TAG_FIRST_IDOL)
                            : getResourceCollectionIdolPortraitName(openItem - TAG_FIRST_IDOL);
        case COLLECTION_PAGE_FAN:
            return getResourceCollectionFanPortraitName(openItem);
        case COLLECTION_PAGE_RARE_FAN:
            return getResourceCollectionRareFanPortraitName(openItem);
        case COLLECTION_PAGE_EVENT:
            break;
    }
    return "";
}

void CollectionLayer::enlargeButtonCallback(engine::MenuItem* /*sender*/) {
    const std::string picture = dialogPortraitPicture();
    if (!picture.empty()) {
        showPortrait(picture, false, 1.0f);
    }
}

void CollectionLayer::showPortrait(const std::string& picture, bool blackBackground, float scale) {
    // The picture is attached to the main scene, or to the layer's parent when there is none; with
    // neither, nothing opens.
    engine::Node* const scene = context ? static_cast<engine::Node*>(context) : getParent();
    if (!scene) {
        return;
    }
    viewer.show(scene, blackBackground ? "black.png" : "bg.png", picture, scale, TAG_VIEWER_PICTURE,
                [this] { hidePortrait(); });
    // Photos and jackets come here without a dialog; their buttons are all null and this does
    // nothing.
    setEnableDialogButtons(false);
}

void CollectionLayer::hidePortrait() {
    // Without this check, a call with no picture open would enable the buttons of a dialog.
    if (!viewer.isShown()) {
        return;
    }
    viewer.hide();
    setEnableDialogButtons(true);
}

void CollectionLayer::setEnableDialogButtons(bool enable) const {
    for (engine::MenuItem* const button : {dialogButtons.close, dialogButtons.twitter,
                                           dialogButtons.enlarge, dialogButtons.change}) {
        // The fan dialogs have no change button, and without a dialog all four are null.
        if (button) {
            button->setEnabled(enable);
        }
    }
}

void CollectionLayer::getSocialContributionElement(std::string* text, std::string* image,
                                                   std::string* extra) const {
    std::string shareText;
    // A closed dialog is treated like the story page, which has no text of its own. With tag 4
    // open, the text is that of idol 2 in either look, while the picture follows rareLook.
    switch (isDialogOpen() ? currentPage : COLLECTION_PAGE_EVENT) {
        case COLLECTION_PAGE_IDOL:
            shareText = getTextShareIdol(openItem - TAG_FIRST_IDOL);
            break;
        case COLLECTION_PAGE_FAN:
            shareText = getTextShareOtaku(openItem);
            break;
        case COLLECTION_PAGE_RARE_FAN:
            shareText = getTextShareRareOtaku(openItem);
            break;
        case COLLECTION_PAGE_EVENT:
            break;
    }
    const std::string picture = isDialogOpen() ? dialogPortraitPicture() : "";
    // The picture decides for both: without one, the general text goes out with the title picture.
    // Each of the three pointers may be null.
    if (text) {
        *text = picture.empty() ? getTextSNSTail() : shareText;
    }
    if (image) {
        *image = picture.empty() ? "title.png" : picture;
    }
    if (extra) {
        extra->clear();
    }
}

void CollectionLayer::twitterButtonCallback(engine::MenuItem* /*sender*/) {
    std::string text;
    std::string image;
    std::string extra;
    getSocialContributionElement(&text, &image, &extra);
    // The callback holds a reference, so the layer outlives the post even if the main scene takes
    // it down meanwhile.
    const engine::RefPtr<CollectionLayer> self(this);
    Native_TwitterPost(text, image, extra, [self] { self->sharedCallback("twitter"); }, {}, {}, {});
    playEffect("se_ok.ogg");
}

// Plays the same sound for every platform and changes no state.
void CollectionLayer::sharedCallback(const std::string& /*platform*/) {
    playEffect("se_unlock.ogg");
}
