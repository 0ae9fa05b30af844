#pragma once

// Plays one story episode as a visual novel: a background, up to four character pictures, a
// message window with the speaker's name plate and a typewriter text, music, effects and
// full-screen fades. The script is read record by record; most commands take effect at once,
// while a line of dialogue, a fade or a pause stops reading until the player taps the text area
// or the effect ends. When the script runs out the episode is marked as seen and the game moves
// on to the next screen.
//
// The content layer of the story tab. The main scene hands over the episode in scene value 1 and
// the tab to show afterwards in scene value 2.

#include <string>

#include "engine/core/Geometry.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "scenes/BaseLayer.h"
#include "ui/catalogue/TabType.h"

struct StoryData;

class StoryLayer : public BaseLayer {
  public:
    // The character slots: one per idol, then everyone else.
    static constexpr int CHARACTER_SLOT_OTHERS = 3;
    static constexpr int CHARACTER_SLOT_COUNT = 4;
    // The layout the characters stand in until a script changes it.
    static constexpr int DEFAULT_LAYOUT = 3;
    // Seconds per character of the typewriter, and how long a line types before a tap may
    // finish it.
    static constexpr float TEXT_INTERVAL = 0.03f;
    static constexpr float TEXT_SKIPPABLE_DELAY = 0.2f;
    // The action tag of the timer that makes a line skippable.
    static constexpr int TAG_TEXT_SKIPPABLE_TIMER = 123;
    // Taps count inside the band 0 <= y < this height of the layer.
    static constexpr float PROCEED_TEXT_AREA_HEIGHT = 200.0f;
    // A finger that moves further than this between two move events is dragging, not tapping.
    static constexpr float TAP_MOVE_TOLERANCE = 15.0f;

    static engine::RefPtr<StoryLayer> create();

    // Plays the episode of scene value 1.
    bool initLayer(MainScene* scene, const engine::Rect& layerRect) override;
    // Plays the given records as the episode of scene value 1 instead of that episode's script;
    // the records must outlive the layer.
    bool initLayerWithStoryData(MainScene* scene, const engine::Rect& layerRect,
                                const StoryData* data, int count);
    void finLayer() override;

    // Reading the script.
    bool loadStory(int episode);
    // The record `ahead` places after the next one to run; none beyond the end.
    const StoryData* prefetchStoryData(int ahead) const;
    void proceedStory();
    void endStory();

    // The commands; each answers whether reading goes on.
    bool playStoryCommandBg(const std::string& argument);
    bool playStoryCommandBgm(const std::string& argument);
    bool playStoryCommandSe(const std::string& argument);
    bool playStoryCommandEffect(const std::string& argument);
    bool playStoryCommandImage(const std::string& argument);
    bool playStoryCommandLocation(const std::string& argument);
    bool playStoryCommandName(const std::string& argument);
    bool playStoryCommandText(const std::string& argument);

    // Where a character slot stands in the current layout, in the scene node's space.
    engine::Vec2 getCharacterLocation(int slot) const;

    void setEnableTouchToProceed(bool enable);
    bool getEnableTouchToProceed() const { return touchToProceed; }
    bool isTouchPosInProceedTextArea(const engine::Touch* touch) const;
    void skipButtonCallback(engine::MenuItem* sender);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // What is on screen.
    int getEpisode() const { return episode; }
    int getLayout() const { return layout; }
    int getReadPosition() const { return position; }
    bool isTextSkippable() const { return textSkippable; }
    const std::string& getCurrentText() const { return currentText; }
    engine::Node* getSceneNode() const { return sceneNode; }
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite; }
    engine::Sprite* getCharacterSprite(int slot) const;
    engine::Sprite* getMessageWindow() const { return messageWindow; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Sprite* getNamePlate() const { return namePlate; }
    engine::Label* getTextLabel() const { return textLabel; }
    engine::Sprite* getNextIndicator() const { return nextIndicator; }
    // None when the episode has not been seen before.
    engine::Menu* getSkipMenu() const { return skipMenu; }
    engine::LayerColor* getCover() const { return cover; }

  private:
    bool start(MainScene* scene, const engine::Rect& layerRect, const StoryData* data, int count);
    void initNodes();
    void initCharacterSprites();
    void initMessageWindow();
    void useStoryData(const StoryData* data, int count);
    bool runCommand(const StoryData& record);

    bool fadeIn(float seconds);
    bool fadeOut(float seconds);
    bool shake();
    bool wait(float seconds);
    void showSpeakerWindowAhead();
    void showSpeakerWindow(const std::string& speaker);
    void dimAllCharacters();
    void moveCharactersToLayout();
    void startNextIndicator();
    void stopNextIndicator();

    void finishEpisode();
    TabType chooseNextTab(int* endedStep);
    bool offerShare(TabType tab) const;
    void askForReview(TabType tab) const;

    int episode = 0;
    const StoryData* script = nullptr;
    int count = 0;
    int position = 0;
    int layout = DEFAULT_LAYOUT;
    bool touchToProceed = false;
    bool proceedPending = false;
    bool finishPending = false;
    bool textSkippable = false;
    // Set once the episode ends, so that no late tap or timer reads on or ends it twice.
    bool ending = false;
    std::string currentText;

    engine::Node* sceneNode = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* characterSprites[CHARACTER_SLOT_COUNT] = {};
    engine::Sprite* messageWindow = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Sprite* namePlate = nullptr;
    engine::Label* textLabel = nullptr;
    engine::Sprite* nextIndicator = nullptr;
    engine::Menu* skipMenu = nullptr;
    engine::LayerColor* cover = nullptr;
};
