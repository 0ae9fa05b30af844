#include "app/GameApplication.h"

#include "app/SaveSetAsideNotice.h"
#include "app/TitleScene.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "platform/Native.h"
#include "scenes/SceneContentLayers.h"
#include "story/StoryContentLayers.h"
#include "ui/Sound.h"
#include "ui/TouchRipple.h"

namespace {

// The player hears of a failed save in an alert, unless one is on screen already: a new one would
// drop its callback, and the screen waiting for it would stay locked.
bool tellSaveFailure(const std::string& message) {
    if (Native_IsAlertOn()) {
        return false;
    }
    Native_AlertView("", message, "OK", [] {});
    return true;
}

}  // namespace

GameApplication::~GameApplication() {
    uninstallTouchRipple();
    game.store().closeStore();
}

// The runner has made the surface before this is called, so there is no view to create here.
bool GameApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::getInstance();
    director.setAnimationInterval(FRAME_INTERVAL);
    // The engine always stretches the design area to the window exactly.
    director.setDesignResolutionSize(getDesignSize());

    registerSceneContentLayers();
    registerStoryContentLayers();

    Native_InitPronounce();
    Native_AdRegister();

    // A game that cannot keep its progress does not start: the player would lose all of it.
    SaveManager& saves = game.store();
    saves.setFailureReport(tellSaveFailure);
    SaveSetAsideNotice setAside;
    if (!saves.openStore(engine::FileUtils::getInstance().getWritablePath(), setAside.reporter())) {
        Native_Print("the game cannot start: " + saves.getStoreProblem());
        return false;
    }
    saves.loadAll();

    installTouchRipple();
    director.runWithScene(TitleScene::createScene(game).get());
    setAside.tell();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director& director = engine::Director::getInstance();
    director.pause();
    director.stopAnimation();
    getSimpleAudioEngine().pauseBackgroundMusic();
    getSimpleAudioEngine().pauseAllEffects();
    game.enterBackground();
    Native_SleepableMode();
}

void GameApplication::applicationWillEnterForeground() {
    // While a full-screen advertising movie plays the game stays frozen; the notification that
    // comes when the movie's screen closes resumes it.
    if (!Native_AdMovieIsPlaying()) {
        engine::Director& director = engine::Director::getInstance();
        director.resume();
        director.startAnimation();
        getSimpleAudioEngine().resumeBackgroundMusic();
        getSimpleAudioEngine().resumeAllEffects();
    }
    game.store().loadAll();
    GameManager& state = game.state();
    state.onEnterForeground();
    if (state.isNowMonthAfterClear()) {
        state.clearIgnoredRestartDialog();
    }
}
