/*
 * Runs the whole application without a window and checks its launch, its title screen and its
 * moves to the background and back. The fixture replaces the process-wide services (log, files,
 * audio, host) before each test and takes them away afterwards. Tests then write a save, launch,
 * drive the loop and read the results from the game state, the recorded host calls and the
 * recorded audio calls. Changing the state in memory between a save and a load shows which of the
 * two a value came from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/GameApplication.h"
#include "app/SaveSetAsideNotice.h"
#include "app/TitleScene.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "game/GameManager.h"
#include "game/SaveManager.h"
#include "platform/Host.h"
#include "platform/RecordingHost.h"
#include "storage/SqliteStore.h"
#include "tests/storage/TemporaryDirectory.h"
#include "tests/support/SavedState.h"
#include "ui/Sound.h"

namespace {

// Names the class under which the host's prepared answers are registered.
constexpr const char* ACTIVITY = "varnek/lomat/pomerune/MainActivity";

// Counts the two lifecycle callbacks, so that a test can tell that each was sent exactly once. The
// other callbacks do nothing.
class DelegateRecorder : public GameManagerDelegate {
  public:
    void otakuAppearedCallback(GameManager*, int) override {}
    void livePointRecoveredCallback(GameManager*) override {}
    void onEnterBackgroundCallback(GameManager*) override { ++backgrounds; }
    void onEnterForegroundCallback(GameManager*) override { ++foregrounds; }
    int backgrounds = 0;
    int foregrounds = 0;
};

// The application launched headless on a data folder of its own, with a recording host and a
// silent audio engine.
class GameApplicationTest : public ::testing::Test {
  protected:
    // Puts every replaced service in place before the loop is created, so that the application
    // meets no service left over from another test.
    void SetUp() override {
        // A sink that drops its text keeps the test output quiet.
        engine::setLogSink([](std::string_view) {});
        director().reset();
        engine::FileUtils::getInstance().setWritablePath(data.getPath().string());
        engine::FileUtils::getInstance().setSearchPaths({POMERUNE_GENERATED_ASSETS_DIR});
        auto silent = std::make_unique<engine::SilentAudio>();
        // The pointer is taken before ownership moves to the engine. It stays usable until
        // TearDown replaces the audio engine.
        audio = silent.get();
        engine::setAudioEngine(std::move(silent));
        platform::setHost(host);
        loop.emplace(application, engine::HeadlessLoop::Drawing::None);
    }
    // Undoes SetUp, starting with the loop, which works on the application and the services
    // removed below it.
    void TearDown() override {
        loop.reset();
        director().reset();
        platform::setHost(nullptr);
        engine::setAudioEngine(nullptr);
        engine::FileUtils::getInstance().setWritablePath("");
        engine::FileUtils::getInstance().setSearchPaths({});
        // An empty function here takes the test's own sink away again.
        engine::setLogSink({});
    }

    static engine::Director& director() { return engine::Director::getInstance(); }

    // A saved game in the data folder, then the new-game state in memory.
    void saveGame(int month, int money) {
        ASSERT_TRUE(saves->openStore(data.getPath()));
        startFromSaved(*game, {{"month", month}});
        // The launch test expects both values from the file, so this second call must keep the
        // month set by the first.
        startFromSaved(*game, {{"money", money}});
        ASSERT_TRUE(saves->saveAll());
        // Wipes the values from memory, so that a test finding them after the launch knows they
        // were read from the file.
        game->resetToNewGame();
        // Detaches the store, so that the launch has to open the save by itself.
        saves->setStore(nullptr);
    }

    void launch() {
        // A failed assertion leaves this helper only, not the test that called it; the test's own
        // checks still run.
        ASSERT_TRUE(loop->launch());
        // One frame lets the director put the title scene on screen before a test looks at it.
        loop->stepFrames(1);
    }

    void setMoviePlaying(bool playing) {
        // "()Z" is the JNI signature of a method without arguments that returns a boolean.
        host->answer(ACTIVITY, "Native_AdMovieIsPlaying", "()Z", playing);
    }

    // Keeps the order of the calls, which tests use to check what came first or last.
    std::vector<std::string> hostMethods() const {
        std::vector<std::string> methods;
        for (const platform::RecordedCall& call : host->calls()) {
            methods.push_back(call.method);
        }
        return methods;
    }

    // The text arguments of every call of the method, in order.
    std::vector<std::string> textArguments(const std::string& method) const {
        std::vector<std::string> texts;
        for (const platform::RecordedCall& call : host->calls()) {
            for (const platform::HostValue& value : call.args) {
                // Arguments of other types are skipped, so positions in the result count texts,
                // not the method's parameters.
                if (const auto* text = std::get_if<std::string>(&value);
                    text != nullptr && call.method == method) {
                    texts.push_back(*text);
                }
            }
        }
        return texts;
    }

    // Also false when no scene runs yet. The scene must hold the title and nothing else.
    bool titleIsRunning() const {
        const engine::Scene* scene = director().getRunningScene();
        return scene && scene->getChildrenCount() == 1 &&
               dynamic_cast<TitleScene*>(scene->getChildren().front().get());
    }

    // Declared before the application, so it is destroyed after it and the folder outlives
    // everything that may still use files in it.
    const TemporaryDirectory data;
    GameApplication application;
    std::optional<engine::HeadlessLoop> loop;
    // Does not own the engine; SetUp sets it.
    engine::SilentAudio* audio = nullptr;
    const std::shared_ptr<platform::RecordingHost> host =
        std::make_shared<platform::RecordingHost>();
    // This and the next pointer are taken from the application, so they have to be declared after
    // it.
    GameManager* const game = &application.getGame().state();
    SaveManager* const saves = &application.getGame().store();
    DelegateRecorder delegate;
};

TEST_F(GameApplicationTest, LaunchLoadsTheSaveAndPlaysTheSavedMonthsMusicOnTheTitle) {
    saveGame(MONTH_AUGUST, 1234);
    launch();

    EXPECT_EQ(game->calendar().getCurrentMonth(), MONTH_AUGUST);
    EXPECT_EQ(game->wallet().getMoney(), 1234);
    EXPECT_TRUE(titleIsRunning());
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director().getWinSize().width, 640.0f);
    EXPECT_EQ(director().getWinSize().height, 1136.0f);
    // If both months had the same track, the next check could not tell whether the saved month was
    // used.
    ASSERT_NE(getMainBgmName(MONTH_AUGUST), getMainBgmName(MONTH_APRIL));
    EXPECT_EQ(audio->getMusic().getCurrentPath(), getMainBgmName(MONTH_AUGUST));
    EXPECT_TRUE(audio->getMusic().isLooping());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    const std::vector<std::string> methods = hostMethods();
    const auto settings = std::find(methods.begin(), methods.end(), "Native_InitPronounce");
    const auto ads = std::find(methods.begin(), methods.end(), "Native_AdRegister");
    // Both calls must be present before their order means anything: the settings are initialised
    // before the ads are registered.
    EXPECT_TRUE(settings != methods.end() && ads != methods.end() && settings < ads);
}

// The title is built once: one picture, one touch listener, its music started once; so its first
// tap leaves it once, with one confirmation sound.
// A save that cannot be read is kept and a new game starts; the player is told both, on the
// first screen and in the log, with the name the file is kept under.
TEST_F(GameApplicationTest, ASaveThatCannotBeReadIsKeptAndThePlayerIsToldOnTheTitle) {
    // An SQLite file starts with a fixed header text, so 3000 times the letter z cannot be read as
    // a database.
    const std::string garbage(3000, 'z');
    std::ofstream(data.getPath() / SqliteStore::FILE_NAME, std::ios::binary) << garbage;
    launch();

    EXPECT_TRUE(titleIsRunning());
    // 200 is the money a new game starts with.
    EXPECT_EQ(game->wallet().getMoney(), 200);
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(data.getPath())) {
        const std::string name = entry.path().filename().string();
        // The rest of the name is not fixed, so the kept file is looked up by its beginning.
        if (name.starts_with("save.sqlite3.broken-")) {
            kept.push_back(name);
            std::ifstream in(entry.path(), std::ios::binary);
            // Byte for byte the old content, so setting the file aside has not altered it.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
        }
    }
    // Stops the test here if nothing was kept, because kept[0] is read next.
    ASSERT_EQ(kept.size(), 1u);
    const std::string alert =
        SaveSetAsideNotice::MESSAGE_START + kept[0] + SaveSetAsideNotice::MESSAGE_END;
    // The alert's texts in order: an empty title, the message and the button.
    EXPECT_EQ(textArguments("Native_AlertView"), (std::vector<std::string>{"", alert, "OK"}));
    const std::vector<std::string> printed = textArguments("Native_Print");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_THAT(printed[0], testing::StartsWith("the save could not be read ("));
    EXPECT_THAT(printed[0],
                testing::EndsWith(") and was kept as " + kept[0] + "; a new game starts"));

    // The next start finds the new game's file and says nothing.
    loop.reset();
    director().reset();
    // Forgets the first start's alert, which would otherwise be counted against the second.
    host->clearCalls();
    loop.emplace(application, engine::HeadlessLoop::Drawing::None);
    launch();
    EXPECT_TRUE(textArguments("Native_AlertView").empty());
}

TEST_F(GameApplicationTest, TheTitleIsOnePictureWithOneListenerAndItsMusicStartedOnce) {
    launch();
    ASSERT_TRUE(titleIsRunning());
    const engine::Node* const title = director().getRunningScene()->getChildren().front().get();

    // Has to hold before the next line may take the front child.
    ASSERT_EQ(title->getChildrenCount(), 1u);
    EXPECT_EQ(title->getChildren().front()->getName(), "title.png");
    EXPECT_EQ(director().getEventDispatcher().getListenersForTarget(title).size(), 1u);
    const auto countCalls = [this](const std::string& operation) {
        return std::count_if(
            audio->getCalls().begin(), audio->getCalls().end(),
            [&](const engine::AudioCall& call) { return call.operation == operation; });
    };
    EXPECT_EQ(countCalls("playBackgroundMusic"), 1);

    // The middle of the 640 by 1136 design size, 640 / 2 and 1136 / 2.
    const engine::Vec2 centre{320.0f, 568.0f};
    // Began and Ended with the same touch id, 0, make up one tap.
    director().getEventDispatcher().dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0,
                                                  centre);
    director().getEventDispatcher().dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0,
                                                  centre);
    // A second listener would have answered the same tap with a second sound.
    EXPECT_EQ(countCalls("playEffect"), 1);
}

// Money is 999 when the application goes to the background and is then set to 5 in memory, so
// reading 999 afterwards proves both the save and the reload.
TEST_F(GameApplicationTest, BackgroundSavesAndPausesAndForegroundReloadsAndResumes) {
    launch();
    game->setDelegate(&delegate);
    startFromSaved(*game, {{"money", 999}});
    loop->enterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_TRUE(director().isPaused());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(delegate.backgrounds, 1);
    // The last host call of the whole step, so nothing else is asked of the host after it.
    EXPECT_EQ(hostMethods().back(), "Native_SleepableMode");

    startFromSaved(*game, {{"money", 5}});
    loop->enterForeground();
    EXPECT_EQ(game->wallet().getMoney(), 999);
    EXPECT_TRUE(director().isAnimating());
    EXPECT_FALSE(director().isPaused());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(delegate.foregrounds, 1);
}

// Coming back while the movie plays restores the data and tells the delegate, but animation and
// music wait. The 1 written to memory is replaced by the saved 777, which shows the reload took
// place.
TEST_F(GameApplicationTest, ForegroundDuringAMovieReloadsButStaysFrozenUntilTheNextOne) {
    launch();
    game->setDelegate(&delegate);
    startFromSaved(*game, {{"money", 777}});
    setMoviePlaying(true);
    loop->enterBackground();
    startFromSaved(*game, {{"money", 1}});
    loop->enterForeground();

    EXPECT_EQ(game->wallet().getMoney(), 777);
    EXPECT_EQ(delegate.foregrounds, 1);
    EXPECT_FALSE(director().isAnimating());
    EXPECT_TRUE(director().isPaused());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    // The movie's screen closes: the host sends the foreground notification again.
    setMoviePlaying(false);
    // Calls the application directly, since this second notification comes without a move to the
    // background before it.
    application.applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

// Dismissing the restart dialog lasts only until the next return to the foreground, which clears
// the mark so that the offer can come again.
TEST_F(GameApplicationTest, ForegroundAfterTheYearOffersTheRestartAgain) {
    saveGame(MONTH_AFTER_YEAR_OVER, 0);
    launch();
    game->ignoredRestartDialog();
    loop->enterBackground();
    loop->enterForeground();
    EXPECT_FALSE(game->getIgnoredRestartDialog());
}

TEST_F(GameApplicationTest, ATouchThatIsCancelledDoesNotLeaveTheTitle) {
    launch();
    loop->touchBegan({320, 568});
    loop->stepFrames(1);
    loop->touchCancelled({320, 568});
    // 180 frames at 60 per second are three seconds, which gives a wrongly started change of scene
    // time to show.
    loop->stepFrames(180);
    EXPECT_TRUE(titleIsRunning());
    const std::vector<engine::AudioCall>& calls = audio->getCalls();
    // The confirmation sound belongs to a completed tap, so a cancelled touch must not have played
    // it at any time since the launch.
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const engine::AudioCall& call) {
        return call.operation == "playEffect";
    }));
}

}  // namespace
