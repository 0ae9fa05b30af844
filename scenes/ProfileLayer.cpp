/*
 * Builds the screen in initLayer from the game state at that moment; drawRefresh and update are
 * empty, so nothing here rewrites the plate labels afterwards. The jacket type is stored while the
 * screen is built, whereas the nickname and unit name are read again when the jacket is enlarged
 * or posted. A tap runs from onTouchBegan to onTouchEnded, which passes it to
 * enlargeButtonCallback, and the viewer then keeps the enlarged copy until hidePortrait or
 * finLayer hides it. Both leaving buttons go through the context and change nothing if there is
 * none.
 */
#include "scenes/ProfileLayer.h"

#include <string>

#include "engine/assets/TextureCache.h"
#include "engine/core/Color.h"
#include "game/GameManager.h"
#include "game/NumberFormat.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/NodeGeometry.h"
#include "ui/Sound.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr char BACKGROUND_PICTURE[] = "bg.png";
constexpr char RANK_PLATE_PICTURE[] = "profile_rank_base.png";
constexpr char UNIT_PLATE_PICTURE[] = "profile_unit_base.png";
constexpr char BONUS_PLATE_PICTURE[] = "profile_base.png";
constexpr char BACK_BUTTON_PICTURE[] = "profile_back_button.png";
constexpr char NICKNAME_BUTTON_PICTURE[] = "profile_nickname_button.png";
constexpr char BOLD_FONT[] = "fonts/rounded-l-mplus-1c-bold.ttf";
constexpr char REGULAR_FONT[] = "fonts/rounded-l-mplus-1c-regular.ttf";
constexpr engine::Color3B PINK{238, 33, 138};
constexpr engine::Color3B INK{27, 27, 27};

// Plates and buttons are ordered against each other as children of the layer. Z_LABEL counts only
// within a plate, because the labels are children of their plate.
constexpr int Z_PLATE = 1;
constexpr int Z_LABEL = 3;
constexpr int Z_BUTTON = 4;
// The jacket's own band and labels, above its title picture.
constexpr int Z_JACKET_BAND = 1;
constexpr int Z_JACKET_LABEL = 3;
constexpr int Z_ENLARGED_JACKET_LABEL = 2;
constexpr float ENLARGED_JACKET_GLOBAL_Z = 11.0f;

constexpr engine::Vec2 RANK_PLATE_POSITION{320.0f, 720.0f};
constexpr engine::Vec2 RANK_POSITION{50.0f, 35.0f};
constexpr engine::Vec2 FAME_POSITION{320.0f, 70.0f};
constexpr engine::Vec2 NICKNAME_POSITION{320.0f, 28.0f};
constexpr engine::Vec2 UNIT_PLATE_POSITION{320.0f, 630.0f};
// Subtracted from the plate centre's y, so the name sits 3 units below the middle.
constexpr float UNIT_NAME_DROP = 3.0f;
constexpr float UNIT_NAME_WIDTH = 500.0f;
constexpr engine::Vec2 JACKET_POSITION{320.0f, 380.0f};
constexpr float JACKET_SCALE = 0.7f;
constexpr float TWITTER_GAP = 10.0f;
constexpr engine::Vec2 BONUS_PLATE_POSITION{320.0f, 120.0f};
// The two bonus lines fix only their height here; addBonusPlate works out x from the plate's
// width.
constexpr float TOTAL_BONUS_Y = 54.0f;
constexpr float BONUS_DETAIL_Y = 22.0f;
constexpr engine::Vec2 BACK_POSITION{62.0f, 10.0f};
constexpr engine::Vec2 NICKNAME_BUTTON_POSITION{525.0f, 10.0f};

constexpr char FAME_PREFIX[] = "総合人気 ";
constexpr char IDEOGRAPHIC_SPACE[] = "　";
constexpr char CLEAR_BONUS_PREFIX[] = "クリアボーナス ";
constexpr char GOODS_BONUS_PREFIX[] = "物販ボーナス ";

// The position is in the plate's own coordinates, and the centred anchor makes it the middle of
// the text, so a longer text grows equally to both sides.
engine::Label* addPlateLabel(engine::Node* plate, const char* font, const std::string& text,
                             float size, const engine::Vec2& position) {
    return createTTFLabel(plate, font, text, size, engine::TextHAlignment::CENTER, Z_LABEL,
                          {0.5f, 0.5f}, position);
}

// Looks the text up again on each call. The rank plate, the jacket labels and the posted text all
// come through here, so they agree on the wording for a given nickname type.
std::string currentNicknameText(const GameManager& game) {
    return getTextNickname(game.fame().getCurrentNicknameType());
}

}  // namespace

engine::RefPtr<ProfileLayer> ProfileLayer::create() {
    return engine::makeRef<ProfileLayer>();
}

bool ProfileLayer::initLayer(MainScene* scene, const engine::Rect& layerRect) {
    BaseLayer::initLayer(scene, layerRect);
    // The plates, the jacket and the buttons are decoded side by side on the decoder's threads
    // while the screen is built, rather than one after another on this frame.
    const int jacket = getGameState()->fame().getCurrentJacketType();
    // The names have to match the pictures that the add methods below use; one left out is just
    // not prefetched. The constants are wrapped in std::string because a braced list in a range
    // for needs a single element type.
    for (const std::string& picture :
         {std::string(BACKGROUND_PICTURE), std::string(RANK_PLATE_PICTURE),
          std::string(UNIT_PLATE_PICTURE), getResourceProfileJacketName(jacket),
          getResourceJacketTitleName(jacket), getResourceTwitterIconName(),
          std::string(BONUS_PLATE_PICTURE), std::string(BACK_BUTTON_PICTURE),
          std::string(NICKNAME_BUTTON_PICTURE)}) {
        engine::TextureCache::getInstance().prefetchImage(picture);
    }
    // Anchor and position are both zero, so the picture's lower left corner lies on the layer's,
    // and z 0 keeps it behind the plates at 1.
    createSprite(this, BACKGROUND_PICTURE, 0, {0, 0}, {0, 0});
    addRankPlate();
    addUnitPlate();
    addJacket();
    addBonusPlate();
    // The anchor {0.5, 0} makes BACK_POSITION the middle of the button's bottom edge, so the
    // button stands 10 units above the layer's lower edge whatever its height.
    createOneMenu(
        this, BACK_BUTTON_PICTURE, [this](engine::MenuItem* sender) { backButtonCallback(sender); },
        Z_BUTTON, {0.5f, 0.0f}, BACK_POSITION);
    createOneMenu(
        this, NICKNAME_BUTTON_PICTURE,
        [this](engine::MenuItem* sender) { nicknameButtonCallback(sender); }, Z_BUTTON,
        {0.5f, 0.0f}, NICKNAME_BUTTON_POSITION);
    return true;
}

void ProfileLayer::addRankPlate() {
    const GameManager* const game = getGameState();
    // The local reference lasts only for this method. Afterwards the layer keeps the plate as its
    // child and the plate keeps its labels, so the label members are plain pointers that own
    // nothing.
    const engine::RefPtr<engine::Sprite> plate =
        createSprite(this, RANK_PLATE_PICTURE, Z_PLATE, {0.5f, 0.5f}, RANK_PLATE_POSITION);
    rankLabel = addPlateLabel(plate, BOLD_FONT, std::to_string(game->fame().getCurrentRank()), 48,
                              RANK_POSITION);
    rankLabel->setColor(PINK);
    fameLabel = addPlateLabel(plate, REGULAR_FONT,
                              FAME_PREFIX + getStringFromNumber(game->fame().getFame(), true, -1),
                              28, FAME_POSITION);
    fameLabel->setColor(INK);
    nicknameLabel = addPlateLabel(plate, BOLD_FONT, currentNicknameText(*getGameState()), 36,
                                  NICKNAME_POSITION);
}

void ProfileLayer::addUnitPlate() {
    const engine::RefPtr<engine::Sprite> plate =
        createSprite(this, UNIT_PLATE_PICTURE, Z_PLATE, {0.5f, 0.5f}, UNIT_PLATE_POSITION);
    unitNameLabel = addPlateLabel(plate, BOLD_FONT, getGameState()->getUnitName(), 36,
                                  getLocalCenterPos(plate) - engine::Vec2(0, UNIT_NAME_DROP));
    unitNameLabel->setColor(INK);
    // The name is the one text on the plates given a width bound, 500 units, as its length varies
    // with the unit.
    setTTFLabelWidth(unitNameLabel, UNIT_NAME_WIDTH, 0);
}

void ProfileLayer::addJacket() {
    const GameManager* const game = getGameState();
    // Kept in the member because enlargeButtonCallback needs it later: the enlarged picture is
    // then the one on screen, even if the current jacket type has changed since.
    jacketType = game->fame().getCurrentJacketType();
    jacketSprite = createSprite(this, getResourceProfileJacketName(jacketType), Z_PLATE,
                                {0.5f, 0.5f}, JACKET_POSITION);
    jacketSprite->setScale(JACKET_SCALE);
    // The labels go onto the jacket sprite rather than the layer, so they share its 0.7 scale.
    getScenes().createJacketLabel(jacketSprite, jacketType, currentNicknameText(*getGameState()),
                                  game->getUnitName(), Z_JACKET_BAND, Z_JACKET_LABEL);
    // Taken after setScale, because the box follows the scale. A picture 600 wide gives a box 420
    // wide around x 320, so its right edge is at 530 and the icon starts at 540, level with the
    // jacket's bottom.
    const engine::Rect box = jacketSprite->getBoundingBox();
    twitterMenu = createOneMenu(this, getResourceTwitterIconName(),
                                [this](engine::MenuItem* sender) { twitterButtonCallback(sender); },
                                Z_BUTTON, {0, 0}, {box.getMaxX() + TWITTER_GAP, box.getMinY()});
}

void ProfileLayer::addBonusPlate() {
    const GameManager* const game = getGameState();
    const engine::RefPtr<engine::Sprite> plate =
        createSprite(this, BONUS_PLATE_PICTURE, Z_PLATE, {0.5f, 0.5f}, BONUS_PLATE_POSITION);
    // Children are placed from the plate's lower left corner, so half the width is its middle: 300
    // for a plate 600 wide.
    const float middle = plate->getContentSize().width / 2;
    totalBonusLabel = addPlateLabel(plate, REGULAR_FONT,
                                    getTextLoveBonusTitle() + IDEOGRAPHIC_SPACE +
                                        getTextLoveBonus(game->getLoveBonusPercentage()),
                                    28, {middle, TOTAL_BONUS_Y});
    totalBonusLabel->setColor(PINK);
    bonusDetailLabel =
        addPlateLabel(plate, REGULAR_FONT,
                      CLEAR_BONUS_PREFIX + getTextLoveBonus(game->getLoveBonusPercentageOfClear()) +
                          IDEOGRAPHIC_SPACE + GOODS_BONUS_PREFIX +
                          getTextLoveBonus(game->getLoveBonusPercentageOfGoods()),
                      24, {middle, BONUS_DETAIL_Y});
    bonusDetailLabel->setColor(PINK);
}

void ProfileLayer::finLayer() {
    // The viewer is attached to the context when there is one, not to this layer, so it has to be
    // hidden explicitly when the layer is left.
    viewer.hide();
}

void ProfileLayer::drawRefresh() {}

void ProfileLayer::update(float /*dt*/) {}

void ProfileLayer::backButtonCallback(engine::MenuItem* /*sender*/) {
    playEffect("se_cancel.ogg");
    const int from = getScenes().popSceneValue(SceneManager::SCENE_FLAG_PROFILE_FROM);
    if (context) {
        // Just the collection is told apart; any other stored value leads to the room.
        context->gotoLayer(from == TAB_COLLECTION ? TAB_COLLECTION : TAB_ROOM);
    }
    finLayer();
}

// Leaves the stored origin unread, so a later back press can still use it.
void ProfileLayer::nicknameButtonCallback(engine::MenuItem* /*sender*/) {
    playEffect("se_ok.ogg");
    if (context) {
        context->gotoLayer(TAB_NICKNAME);
    }
}

void ProfileLayer::twitterButtonCallback(engine::MenuItem* /*sender*/) {
    playEffect("se_ok.ogg");
    const GameManager* const game = getGameState();
    const std::string text =
        getTextShareProfile(game->getUnitName(), currentNicknameText(*getGameState()));
    // The lambda holds text by reference, so it relies on being run before this method returns.
    getScenes().takeScreenShotOfJacket(*getGameState(), [&text](const std::string& path) {
        Native_TwitterPost(text, path, "", {}, {}, {}, {});
    });
}

void ProfileLayer::enlargeButtonCallback() {
    // Must come first: it puts the tagged sprite on the viewer's backdrop, which the next
    // statement looks up by that tag.
    showPortrait(getResourceProfileJacketName(jacketType));
    auto* const jacket =
        dynamic_cast<engine::Sprite*>(viewer.getBackdrop()->getChildByTag(TAG_ENLARGED_JACKET));
    getScenes().createJacketLabel(jacket, jacketType, currentNicknameText(*getGameState()),
                                  getGameState()->getUnitName(), Z_JACKET_BAND,
                                  Z_ENLARGED_JACKET_LABEL);
    // Done after createJacketLabel, so that the new labels are already below the jacket when the
    // global z is passed down.
    setGlobalZRecursive(jacket, ENLARGED_JACKET_GLOBAL_Z);
}

void ProfileLayer::showPortrait(const std::string& picture) {
    // Shown on the context if possible, so that the portrait can cover more than this layer;
    // without one, the layer's parent takes it.
    viewer.show(context ? static_cast<engine::Node*>(context) : getParent(), BACKGROUND_PICTURE,
                picture, 1.0f, TAG_ENLARGED_JACKET, [this] { hidePortrait(); });
}

void ProfileLayer::hidePortrait() {
    viewer.hide();
}

bool ProfileLayer::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchBeganOnJacket = jacketSprite && isTouchInside(jacketSprite, touch);
    // Claims the touch even when it starts off the jacket; a one-by-one listener gets the end or
    // cancel event only for a touch it has claimed.
    return true;
}

void ProfileLayer::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void ProfileLayer::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    // The flag can be true only if jacketSprite existed at the start, so no second null test is
    // needed. Movement is ignored: a finger that leaves the jacket and comes back still counts as
    // a tap, one lifted outside does not.
    if (touchBeganOnJacket && isTouchInside(jacketSprite, touch)) {
        enlargeButtonCallback();
    }
    touchBeganOnJacket = false;
}

void ProfileLayer::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    touchBeganOnJacket = false;
}
