// The story layer's nodes, their layout and the start and end of the layer.

#include "story/StoryLayer.h"

#include "game/GameManager.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "story/StoryData.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

constexpr char STORY_FONT[] = "fonts/rounded-l-mplus-1c-bold.ttf";
constexpr char NEXT_INDICATOR_PICTURE[] = "story_next_button.png";
constexpr char SKIP_BUTTON_PICTURE[] = "story_skip_button.png";

const engine::Size SCENE_NODE_SIZE{640, 666};
const engine::Vec2 SCENE_NODE_ORIGIN{0, 241};
const engine::Size COVER_SIZE{640, 1136};
const engine::Vec2 NAME_LABEL_POSITION{92, 271};
const engine::Vec2 NAME_PLATE_POSITION{92, 273};
const engine::Vec2 TEXT_LABEL_POSITION{40, 210};
const engine::Vec2 SKIP_BUTTON_POSITION{540, 275};
constexpr float TEXT_LABEL_MARGIN = 80.0f;
constexpr float NAME_FONT_SIZE = 38.0f;
constexpr float TEXT_FONT_SIZE = 30.0f;

// Drawing order of the character slots when nobody speaks: idol 0 in front, others behind.
constexpr int CHARACTER_Z[StoryLayer::CHARACTER_SLOT_COUNT] = {4, 3, 2, 1};
// These order the layer's direct children, except Z_WINDOW_CONTENT, which only ranks nodes inside
// the message window. CHARACTER_Z likewise counts only inside the scene node, so a character at 4
// still stays behind the window at 6.
constexpr int Z_SCENE_NODE = 0;
constexpr int Z_MESSAGE_WINDOW = 6;
constexpr int Z_WINDOW_CONTENT = 7;
constexpr int Z_BUTTONS = 8;
constexpr int Z_COVER = 9;

// The x of each slot by layout; any layout outside 1 to 3 spreads all four.
constexpr float LAYOUT_X[4][StoryLayer::CHARACTER_SLOT_COUNT] = {
    {320, 320, 320, 320},
    {200, 440, 440, 440},
    {290, 90, 490, 490},
    {400, 270, 570, 130},
};

}  // namespace

engine::RefPtr<StoryLayer> StoryLayer::create() {
    return engine::makeRef<StoryLayer>();
}

bool StoryLayer::initLayer(MainScene* scene, const engine::Rect& layerRect) {
    return start(scene, layerRect, nullptr, 0);
}

// Null records are not an error: start then falls back to the script of the episode in the scene
// value, just as initLayer does.
bool StoryLayer::initLayerWithStoryData(MainScene* scene, const engine::Rect& layerRect,
                                        const StoryData* data, int recordCount) {
    return start(scene, layerRect, data, recordCount);
}

// Both ways in meet here. The order matters: the episode is read before initNodes, which needs it
// to decide on the skip button, and the nodes and script must exist before proceedStory runs the
// first records.
bool StoryLayer::start(MainScene* scene, const engine::Rect& layerRect, const StoryData* data,
                       int recordCount) {
    BaseLayer::initLayer(scene, layerRect);
    getScenes().fadeOff();
    episode = getScenes().getSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX);
    initNodes();
    setEnableTouchToProceed(true);
    proceedPending = false;
    finishPending = false;
    if (data) {
        useStoryData(data, recordCount);
    } else if (!loadStory(episode)) {
        // The room has been asked for; there is nothing to read, and the footer stays usable.
        return true;
    }
    // Done only once there is a script to read, so the early return above never leaves the player
    // without a footer.
    context->setEnableFooter(false);
    proceedStory();
    return true;
}

// Gives back the footer that start took away.
void StoryLayer::finLayer() {
    context->setEnableFooter(true);
}

void StoryLayer::initNodes() {
    sceneNode = createNode(this, Z_SCENE_NODE, SCENE_NODE_ORIGIN, SCENE_NODE_SIZE);
    sceneNode->setName("storyScene");
    // The background and the characters begin with a placeholder picture, so the sprites exist
    // before any script record names a real one.
    backgroundSprite = createSprite(sceneNode, RESOURCE_NO_IMAGE_NAME, 0, {0, 0}, {0, 0});
    initCharacterSprites();
    initMessageWindow();

    const float width = getContentSize().width;
    // Anchored at its lower right corner, 15 in from both edges: on a layer 640 wide it ends at x
    // 625.
    nextIndicator = createSprite(this, NEXT_INDICATOR_PICTURE, Z_BUTTONS, {1, 0}, {width - 15, 15});
    nextIndicator->setVisible(false);

    // The restart is never skipped: it leads into naming the unit again.
    if (getGameState()->progress().isStoryShown(episode) && episode != STORY_EVENT_0) {
        skipMenu = createOneMenu(
            this, SKIP_BUTTON_PICTURE, [this](engine::MenuItem* item) { skipButtonCallback(item); },
            Z_BUTTONS, {0.5f, 0.5f}, SKIP_BUTTON_POSITION);
    }

    // The cover lies above everything else in the layer, buttons included, and is kept at opacity
    // 0 so that it hides nothing until a fade raises it.
    cover = createLayerColor(this, {0, 0, 0, 255}, Z_COVER, COVER_SIZE, {0, 0}, {0, 0});
    cover->setName("storyCover");
    cover->setOpacity(0);
}

// Expects layout to be set already, as the starting places come from it: with layout 3, slot 0
// stands at x 290 and slot 1 at x 90. The bottom centre anchor puts each picture's lower edge on
// the bottom of the scene node.
void StoryLayer::initCharacterSprites() {
    for (int slot = 0; slot < CHARACTER_SLOT_COUNT; ++slot) {
        characterSprites[slot] = createSprite(sceneNode, RESOURCE_NO_IMAGE_NAME, CHARACTER_Z[slot],
                                              {0.5f, 0}, getCharacterLocation(slot));
    }
}

void StoryLayer::initMessageWindow() {
    messageWindow =
        createSprite(this, getResourceMessageWindow(0), Z_MESSAGE_WINDOW, {0, 0}, {0, 0});
    nameLabel = createTTFLabel(messageWindow, STORY_FONT, "", NAME_FONT_SIZE,
                               engine::TextHAlignment::CENTER, Z_WINDOW_CONTENT, {0.5f, 0.5f},
                               NAME_LABEL_POSITION);
    nameLabel->setTextColor({255, 255, 255, 255});
    nameLabel->setName("storyName");
    namePlate = createSprite(messageWindow, RESOURCE_NO_IMAGE_NAME, Z_WINDOW_CONTENT, {0.5f, 0.5f},
                             NAME_PLATE_POSITION);
    // Anchored at its top left corner, so the first line keeps its place while further lines grow
    // downwards.
    textLabel =
        createTTFLabel(messageWindow, STORY_FONT, "", TEXT_FONT_SIZE, engine::TextHAlignment::LEFT,
                       Z_WINDOW_CONTENT, {0, 1}, TEXT_LABEL_POSITION);
    // The margin is the left inset of 40 taken twice, which leaves the same space on the right: a
    // window 640 wide gives lines of 560.
    textLabel->setDimensions(messageWindow->getContentSize().width - TEXT_LABEL_MARGIN, 0);
    textLabel->setTextColor({0, 0, 0, 255});
    textLabel->setName("storyText");
}

// Unlike getCharacterLocation, which treats a slot out of range as the last one, this answers
// null, so callers with an unchecked slot must test the result.
engine::Sprite* StoryLayer::getCharacterSprite(int slot) const {
    return slot >= 0 && slot < CHARACTER_SLOT_COUNT ? characterSprites[slot] : nullptr;
}

// Layouts 1 to 3 use rows 0 to 2 and any other number uses row 3. Layout 2 with slot 1 reads row
// 1, column 1, giving x 440; layout 0 with slot 1 reads row 3, giving 270. Slots may share a
// place, as slots 2 and 3 do at 490 in layout 3.
engine::Vec2 StoryLayer::getCharacterLocation(int slot) const {
    const int row = layout >= 1 && layout <= 3 ? layout - 1 : 3;
    const int column = slot >= 0 && slot < CHARACTER_SLOT_COUNT ? slot : CHARACTER_SLOT_OTHERS;
    return {LAYOUT_X[row][column], 0};
}

// Changing layout moves nothing by itself; this has to run afterwards to put the existing sprites
// in their new places, which it does in one jump.
void StoryLayer::moveCharactersToLayout() {
    for (int slot = 0; slot < CHARACTER_SLOT_COUNT; ++slot) {
        characterSprites[slot]->setPosition(getCharacterLocation(slot));
    }
}

// Resets the drawing order along with the tint, so a slot that was given another order falls back
// to its resting place among the characters.
void StoryLayer::dimAllCharacters() {
    for (int slot = 0; slot < CHARACTER_SLOT_COUNT; ++slot) {
        characterSprites[slot]->setColor({120, 120, 130});
        characterSprites[slot]->setLocalZOrder(CHARACTER_Z[slot]);
    }
}
