#pragma once

// The services that several screens share: small values handed from one screen to the next
// (scene values), a full-screen fade, the scale animations of dialogs, the labels of a record
// jacket and its screenshot, preloading before a live, blocking every touch under a node, and the
// tutorial pages.
//
// The main scene owns one and hands it to its layers, as it hands them the game: a second main
// scene starts with services of its own. Only the game thread uses it.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/core/Color.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "ui/catalogue/TutorialType.h"

class GameManager;

class SceneManager {
  public:
    // Which value of the hand-over between screens; values live until popped or overwritten and
    // are not saved. A value never set reads 0.
    enum SceneFlag : int {
        SCENE_FLAG_NONE = 0,
        // The story episode to play.
        SCENE_FLAG_STORY_INDEX = 1,
        // The tab to show after the episode.
        SCENE_FLAG_TAB_AFTER_STORY = 2,
        // Number + 1 of the in-room live due when the room is shown; 0 for none.
        SCENE_FLAG_ROOM_LIVE = 3,
        // The episode just finished; above 0 the room offers sharing for a fever.
        SCENE_FLAG_FINISHED_STORY = 4,
        // The collection page to reopen, and its scroll offset.
        SCENE_FLAG_COLLECTION_PAGE = 5,
        SCENE_FLAG_COLLECTION_OFFSET = 6,
        // Where the profile was opened from.
        SCENE_FLAG_PROFILE_FROM = 7,
        // Read by the room, set by nobody: always 0.
        SCENE_FLAG_ROOM_RESERVED = 8,
        // The month (0..13) of the month eye-catch, or 100 + live number for a live eye-catch.
        SCENE_FLAG_EYE_CATCH = 9,
    };
    static constexpr int SCENE_FLAG_COUNT = 10;

    // The tutorial run's callbacks: onClosed gets the run's first type; onSelect the answer of a
    // Yes/No page (0 Yes, 1 No) or -1 for a Next/Close page.
    using TutorialClosedCallback = std::function<void(TutorialType)>;
    // A page the player has closed, with the first page of its run when it was the run's last
    // (-1 otherwise).
    using TutorialPageClosedCallback = std::function<void(TutorialType page, int endedRun)>;
    using TutorialSelectCallback = std::function<void(int)>;

    // No context, every value 0, no fade, nothing blocked, no tutorial run.
    SceneManager() = default;
    // Takes its touch blockers and the listeners of its tutorial pages out of the event
    // dispatcher, which outlives it: they would block or call into services that are gone.
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The running main scene; not owned.
    void setContext(engine::Node* node) { context = node; }
    engine::Node* getContext() const { return context; }

    // Flags outside 0..9 read 0 and are ignored when set.
    void setSceneValue(SceneFlag flag, int value);
    void unsetSceneValue(SceneFlag flag);
    int getSceneValue(SceneFlag flag) const;
    // Returns the value and sets it to 0.
    int popSceneValue(SceneFlag flag);

    // The fade: a black colour layer wholly covering the screen, transparent at first, on parent
    // at z-order 0 with the given global z-order. Registering again replaces the earlier layer.
    void registerFade(engine::Node* parent, int globalZ);
    void unregisterFade();
    engine::LayerColor* getFadeLayer() const { return fadeLayer.get(); }
    // The screen fades out to the colour (transparent to opaque) or in from it (opaque to
    // transparent) over the given time.
    void fadeOut(float seconds, const engine::Color3B& color);
    void fadeIn(float seconds, const engine::Color3B& color);
    // Covers the screen at once, or uncovers it.
    void fadeOn();
    void fadeOff();

    // The pop-up and shrink-away of a dialog; the caller runs them on the dialog. The open action
    // starts from scale 0.01 and ends at exactly 1.0 after 0.28 s; the close action ends hidden
    // after 0.26 s.
    engine::RefPtr<engine::FiniteTimeAction> getDialogOpenScaleAction(engine::Node* dialog) const;
    engine::RefPtr<engine::FiniteTimeAction> getDialogCloseScaleAction(engine::Node* dialog) const;

    // The layout of the nickname and unit-name labels on record jacket j, in the jacket picture's
    // own coordinates.
    engine::Vec2 getNicknameLabelPos(int jacket) const;
    engine::Vec2 getUnitNameLabelPos(int jacket) const;
    // Degrees, clockwise; 0 for an upright band.
    float getNameLabelRotate(int jacket) const;
    engine::TextHAlignment getNameLabelAlign(int jacket) const;
    engine::Vec2 getNameLabelAnchor(int jacket) const;
    engine::Color3B getNicknameLabelColor(int jacket) const;
    engine::Color3B getUnitNameLabelColor(int jacket) const;
    float getNicknameLabelFontSize(int jacket) const;
    float getUnitNameLabelFontSize(int jacket) const;

    // Decorates the jacket picture with its title picture, the label band at layerZ and the two
    // labels at labelZ; returns the jacket.
    engine::Sprite* createJacketLabel(engine::Sprite* jacket, int jacketType,
                                      const std::string& nickname, const std::string& unitName,
                                      int layerZ, int labelZ) const;
    // Draws the current jacket with its labels into "screenshot_<clock ticks>.png" in the writable
    // directory and calls onSaved with the file's full path once it is written. When it cannot be
    // written, onSaved still gets the path, where there is no file: the post of it fails as any
    // post of a picture that cannot be read, and the host says so.
    void takeScreenShotOfJacket(const GameManager& game,
                                const std::function<void(const std::string& path)>& onSaved) const;

    // Loads the live's music ahead of the live, and for lives 5 and 6 the lyric frames.
    void preloadLive(int live) const;

    // Blocks every touch under node until restartTouchEvent for the same node; a second stop
    // replaces the first blocker, so one restart always undoes it.
    void stopTouchEvent(engine::Node* node);
    // Nothing happens for a node that is not blocked.
    void restartTouchEvent(engine::Node* node);

    // Tutorial pages. showTutorials refuses (false, nothing done) while a run is showing or when
    // types is empty; otherwise it blocks the screen, and after delay seconds shows the first
    // page on node over the dimmed screen. Each page counts as seen once the player closes it,
    // and the run (named by `run`, its first page; types.front() when -1) once its last page is
    // closed, so that a run closed in the middle can go on where it stopped.
    bool showTutorials(engine::Node* node, const std::vector<TutorialType>& types, float delay,
                       TutorialClosedCallback onClosed, TutorialSelectCallback onSelect,
                       int run = -1);
    bool showTutorial(engine::Node* node, TutorialType type, float delay,
                      TutorialClosedCallback onClosed, TutorialSelectCallback onSelect);
    bool isTutorialShowing() const { return tutorialShowing; }
    // Who keeps the closed pages: the main scene, in its game.
    void setTutorialPageClosedCallback(TutorialPageClosedCallback callback);

  private:
    // Which button of the tutorial page a tap hit.
    enum TutorialButton : int {
        TUTORIAL_BUTTON_NONE = -1,
        TUTORIAL_BUTTON_NEXT = 0,
        TUTORIAL_BUTTON_YES = 1,
        TUTORIAL_BUTTON_NO = 2,
    };

    static bool isSceneFlag(SceneFlag flag) { return flag >= 0 && flag < SCENE_FLAG_COUNT; }

    void showFirstTutorialPage(engine::Node* node);
    void addTutorialButtons();
    void setTutorialButtonsVisible(bool visible) const;
    TutorialButton findTutorialButton(const engine::Touch* touch) const;
    void onTutorialPageTapped(engine::Touch* touch);
    void showNextTutorialPage();
    void closeTutorialRun();
    void forgetTutorialRun();

    engine::Node* context = nullptr;
    std::array<int, SCENE_FLAG_COUNT> sceneValues{};
    engine::RefPtr<engine::LayerColor> fadeLayer;
    std::map<engine::Node*, engine::RefPtr<engine::EventListenerTouchOneByOne>> touchBlockers;
    bool tutorialShowing = false;

    // The tutorial run on screen.
    std::vector<TutorialType> tutorialTypes;
    int tutorialPageNumber = 0;
    TutorialType tutorialFirstType = TUTORIAL_OPENING_STORY;
    int tutorialRun = TUTORIAL_OPENING_STORY;
    TutorialPageClosedCallback tutorialPageClosed;
    TutorialClosedCallback tutorialOnClosed;
    TutorialSelectCallback tutorialOnSelect;
    engine::RefPtr<engine::Sprite> tutorialPage;
    engine::RefPtr<engine::Sprite> tutorialNextButton;
    engine::RefPtr<engine::Sprite> tutorialYesButton;
    engine::RefPtr<engine::Sprite> tutorialNoButton;
    engine::RefPtr<engine::EventListenerTouchOneByOne> tutorialPageListener;
    // The listeners of pages still shrinking away after their run closed.
    std::vector<engine::RefPtr<engine::EventListenerTouchOneByOne>> closingPageListeners;
    engine::RefPtr<engine::EventListenerTouchOneByOne> tutorialWaitBlocker;
};
