/*
 * Runs the fever, in which twenty extra fans rush into the room, against a clock stepped by hand,
 * and checks its timetable, its colours and the ways it starts and ends. The fixture builds a room
 * in which no other fan can appear, then places a recorder between the game model and the main
 * scene, so every appearance is noted with the room clock and still reaches the scene. A fever is
 * started directly, by a tap on an idol while a random one waits, or by a shared picture. It lasts
 * 13 s, which is 52 frames of DT.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "characters/HimeCharacter.h"
#include "characters/OtakuCharacter.h"
#include "engine/assets/FileUtils.h"
#include "game/GameManager.h"
#include "game/Random.h"
#include "platform/HostCalls.h"
#include "platform/NativeExports.h"
#include "scenes/RoomLayer.h"
#include "tests/scenes/room_test_support.h"
#include "tests/support/SavedState.h"
#include "ui/RenderToFile.h"
#include "ui/Sound.h"
#include "ui/catalogue/TextCatalogue.h"
#include "ui/catalogue/TutorialType.h"

namespace {

// Frames of a quarter second land exactly on every half second of the fever's timetable.
constexpr float DT = 0.25f;
// The tint that the fever lays on the background and the seated fans; white means untinted.
constexpr engine::Color3B DARK{100, 100, 100};
constexpr char REVIEW_PROMPT[] = "Native_ReviewPromptShow";

// Stands between the game model and the main scene and notes the room clock of every fan that
// appears.
class AppearanceRecorder : public GameManagerDelegate {
  public:
    // Both pointers are borrowed, so the scene and the room must outlive the recorder's use as
    // delegate.
    AppearanceRecorder(MainScene* scene, const RoomLayer* room) : scene(scene), room(room) {}
    // Notes the time first and then passes the call on; without the second step the fan would
    // exist in the model but never in the room.
    void otakuAppearedCallback(GameManager* manager, int kind) override {
        times.push_back(room->getClock());
        scene->otakuAppearedCallback(manager, kind);
    }
    // These three are not passed on, so the scene hears nothing of them while the recorder is the
    // delegate.
    void livePointRecoveredCallback(GameManager*) override {}
    void onEnterBackgroundCallback(GameManager*) override {}
    void onEnterForegroundCallback(GameManager*) override {}

    std::vector<float> times;

  private:
    MainScene* scene;
    const RoomLayer* room;
};

// The room of a player past the first run, with the generated pictures, a fixed clock (so that
// no fan appears by the timer) and one fan wandering in the corridor.
class FeverTest : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files.getSearchPaths();
        // Put at the front of the list, ahead of the paths that were already there.
        paths.insert(paths.begin(), POMERUNE_GENERATED_ASSETS_DIR);
        files.setSearchPaths(paths);
        markNamedUnit();
        markRoomPagesShown();
        markTutorials({TUTORIAL_HELP});
        // A fixed seed makes the random choices the same in every run.
        seedRandomForTesting(6);
        // The last appearance is set to the present of the fixed clock, so no time has passed that
        // would bring a fan in by itself.
        startFromSaved(*gameState(), {{"lastOtaAppearedTime", std::to_string(NOW)}});
        gameState()->crowd().setCorridor({0});
    }

    // The recorder needs the scene and the room, so it can only be made after both exist, and it
    // becomes the delegate last. Appearances during the first frame are not recorded. An ASSERT in
    // here ends this helper alone, not the test that called it.
    void startRoom() {
        startMainScene();
        room = static_cast<RoomLayer*>(main->getLayer(TAB_ROOM));
        ASSERT_NE(room, nullptr);
        step(DT);
        recorder.emplace(main, room);
        gameState()->setDelegate(&*recorder);
    }

    // The room entered again from a story just read, which hands its episode over.
    void startRoomAfterAStory() {
        startRoom();
        // The flag has to be set before the room is drawn again, because that drawing reads it,
        // makes the share offer and puts it back to 0.
        scenes().setSceneValue(SceneManager::SCENE_FLAG_FINISHED_STORY, 1);
        room->setDrawWithLv(gameState()->calendar().getCurrentMonth());
    }

    std::vector<OtakuCharacter*> fans(int tag) const { return fansInRoomTagged(room, tag); }
    // Counts the fever's fans: they carry the same tag as the wandering one and differ only in
    // running.
    int runners() const {
        int count = 0;
        for (const OtakuCharacter* fan : fans(RoomLayer::TAG_CORRIDOR_FAN)) {
            count += fan->isRunning() ? 1 : 0;
        }
        return count;
    }
    // The first corridor fan that is not running, or null when there is none.
    OtakuCharacter* wanderingFan() const {
        for (OtakuCharacter* fan : fans(RoomLayer::TAG_CORRIDOR_FAN)) {
            if (!fan->isRunning()) {
                return fan;
            }
        }
        return nullptr;
    }
    // The glow of a waiting random fever, or null.
    engine::Node* aura() const { return findNamed(room, "aura1.png"); }
    // The room's tab stands for the whole footer.
    bool footerEnabled() const { return main->getTabItem(TAB_ROOM)->isEnabled(); }
    bool musicIs(const std::string& track) const {
        return audio->getMusic().isPlaying() && audio->getMusic().getCurrentPath().ends_with(track);
    }
    void answerAlerts() const {
        // The signature with four strings is the alert with two buttons: title, text and one label
        // for each button.
        host->answer(platform::ALERT_UTILS_CLASS, "Native_AlertView",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                     std::monostate{});
    }
    // Goes through all calls and keeps the latest match. When there is none, the result is an
    // empty record, so tests check the count first.
    platform::RecordedCall lastCall(const std::string& method) const {
        platform::RecordedCall found;
        for (const platform::RecordedCall& call : host->calls()) {
            if (call.method == method) {
                found = call;
            }
        }
        return found;
    }
    // The answer holds for the method as a whole, whichever setting is asked for.
    void answerDouble(const char* method, double value) const {
        host->answer(platform::HTTP_UTILS_CLASS, method, "(Ljava/lang/String;D)D", value);
    }
    void answerInt(const char* method, int value) const {
        host->answer(platform::HTTP_UTILS_CLASS, method, "(Ljava/lang/String;I)I", value);
    }

    RoomLayer* room = nullptr;
    // Empty until startRoom() fills it.
    std::optional<AppearanceRecorder> recorder;
};

TEST_F(FeverTest, TwentyFansRunInEveryHalfSecondAndTheFeverEndsThreeSecondsAfterTheLast) {
    startRoom();
    const float start = room->getClock();
    // A fever already reserved must be used up by the start, or it would run a second time.
    startFromSaved(*gameState(), {{"isFeverReserving", true}});

    room->feverEffectStart();

    EXPECT_TRUE(room->isFevering());
    EXPECT_FALSE(gameState()->isFeverReserving());
    EXPECT_FALSE(footerEnabled());
    EXPECT_TRUE(musicIs("Fever.ogg"));
    EXPECT_TRUE(audio->getMusic().isLooping());
    EXPECT_EQ(room->getBgSprite()->getColor(), DARK);
    const engine::LayerColor* const flash = roomLayerColored(room, engine::Color3B::white());
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getOpacity(), 255);

    // 51 frames are 12.75 s. The fans come at 0.5 s, 1.0 s and so on up to 10.0 s, so all twenty
    // are in while the fever still runs. One more frame makes 13.0 s, three seconds after the last
    // fan, and ends it.
    step(DT, 4 * 13 - 1);
    ASSERT_EQ(recorder->times.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_FLOAT_EQ(recorder->times[i] - start, 0.5f * static_cast<float>(i + 1)) << i;
    }
    EXPECT_TRUE(room->isFevering()) << "a quarter second before its end";

    step(DT);
    EXPECT_FALSE(room->isFevering());
    EXPECT_EQ(gameState()->getFeverNum(), 1);
    EXPECT_EQ(room->getBgSprite()->getColor(), engine::Color3B::white());
    EXPECT_TRUE(footerEnabled());
    EXPECT_TRUE(musicIs(getMainBgmName(gameState()->calendar().getCurrentLoveLevel())));
    EXPECT_EQ(recorder->times.size(), 20u);
}

TEST_F(FeverTest, ASecondStartDuringFeverKeepsTheRunningTimetable) {
    startRoom();
    room->feverEffectStart();
    step(DT, 4 * 5);
    // Unlocked by hand, so that the check below can show the second start locking the footer
    // again.
    main->setEnableFooter(true);
    startFromSaved(*gameState(), {{"isFeverReserving", true}});

    room->feverEffectStart();

    EXPECT_FALSE(gameState()->isFeverReserving());
    EXPECT_FALSE(footerEnabled());
    // The 20 frames before and these 31 make 51, or 12.75 s from the first start. A timetable
    // begun anew would end only at 18 s.
    step(DT, 4 * 8 - 1);
    EXPECT_TRUE(room->isFevering());
    step(DT);
    EXPECT_FALSE(room->isFevering());
    EXPECT_EQ(recorder->times.size(), 20u);
    EXPECT_EQ(gameState()->getFeverNum(), 1);
}

TEST_F(FeverTest, HidingTheRoomEndsTheFeverAtOnceAndTakesTheRunnersOut) {
    startRoom();
    room->feverEffectStart();
    step(DT, 4 * 2);
    // Two seconds bring fans at 0.5, 1.0, 1.5 and 2.0 s; with the wandering one, the model counts
    // five.
    ASSERT_EQ(runners(), 4);
    ASSERT_EQ(gameState()->crowd().getAppearingOtaNum(), 5);

    room->setVisible(false);

    EXPECT_FALSE(room->isFevering());
    EXPECT_EQ(runners(), 0);
    EXPECT_EQ(fans(RoomLayer::TAG_CORRIDOR_FAN).size(), 1u) << "the wandering fan stays";
    EXPECT_EQ(gameState()->crowd().getAppearingOtaNum(), 1);
    EXPECT_EQ(gameState()->getFeverNum(), 1);
    EXPECT_TRUE(footerEnabled());
    EXPECT_EQ(room->getActionByTag(RoomLayer::ACTION_TAG_FEVER), nullptr);
    // Runs well past the planned end: no fifth fan may come, and the fever must not be counted a
    // second time.
    step(DT, 4 * 12);
    EXPECT_EQ(recorder->times.size(), 4u);
    EXPECT_EQ(gameState()->getFeverNum(), 1);
}

TEST_F(FeverTest, TheDarkTintSparesTheBrightLives) {
    // Set before the room is built, so that two fans are seated in it.
    gameState()->crowd().setLine({0, 0});
    startRoom();
    room->feverEffectStart();

    // Outside a live the fever darkens the room and its seated fans; the idols and the fans in
    // the corridor keep their colours.
    EXPECT_EQ(room->getBgSprite()->getColor(), DARK);
    ASSERT_EQ(fans(RoomLayer::TAG_ROOM_FAN).size(), 2u);
    for (const OtakuCharacter* seated : fans(RoomLayer::TAG_ROOM_FAN)) {
        EXPECT_EQ(seated->getColor(), DARK);
    }
    EXPECT_EQ(wanderingFan()->getColor(), engine::Color3B::white());
    for (int idol = 0; idol < RoomLayer::IDOL_COUNT; ++idol) {
        EXPECT_EQ(room->getIdol(idol)->getColor(), engine::Color3B::white()) << idol;
    }
    // The full 13 s, after which the colours must be back to white.
    step(DT, 4 * 13);
    EXPECT_EQ(room->getBgSprite()->getColor(), engine::Color3B::white());
    EXPECT_EQ(fans(RoomLayer::TAG_ROOM_FAN).front()->getColor(), engine::Color3B::white());

    // The stage of a concert takes the tint of its song: the first two stay bright.
    const struct {
        int liveNumber;
        engine::Color3B tint;
    } cases[] = {{0, DARK},
                 {1, engine::Color3B::white()},
                 {2, engine::Color3B::white()},
                 {3, DARK},
                 {6, DARK}};
    for (const auto& c : cases) {
        EXPECT_EQ(room->getFeverDarkColor(c.liveNumber), c.tint) << c.liveNumber;
    }
}

TEST_F(FeverTest, ARandomFeverWaitsForTheSixthMonthAndAnEmptyishCorridor) {
    answerDouble("Native_GetDoublePronounce", 1.0);  // the chance always comes up
    // In month 5 no random fever can arm, so the room's own start cannot leave one waiting before
    // the cases begin.
    startFromSaved(*gameState(), {{"month", 5}});
    startRoom();
    const struct {
        int month;
        int waitingFans;
        bool arms;
    } cases[] = {{5, 0, false}, {6, 3, false}, {11, 4, false}, {6, 2, true}, {9, 0, true}};
    for (const auto& c : cases) {
        startFromSaved(*gameState(), {{"month", c.month}});
        // The round brackets matter: they make a list of that many fans of kind 0, where braces
        // would make a list of two numbers.
        gameState()->crowd().setCorridor(std::vector<int>(c.waitingFans, 0));
        room->getFever().tryRandomFever();
        EXPECT_EQ(room->getFever().isFeverStartable(), c.arms) << c.month << " " << c.waitingFans;
        EXPECT_EQ(aura() != nullptr, c.arms);
        // Disarmed after each case, or a fever armed by one would still be waiting in the next.
        room->getFever().unsetRandomFeverStartable();
    }
}

TEST_F(FeverTest, ATapOnAnIdolStartsTheWaitingFever) {
    startRoom();
    room->himeTapCallback(room->getIdol(1));
    EXPECT_FALSE(room->isFevering()) << "no fever waits";

    // Arms the fever directly, without month, corridor or chance.
    room->getFever().setRandomFeverStartable();
    const engine::Node* const glow = aura();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getParent(), room->getIdol(0));
    tap(centreOf(room->getIdol(0)));

    EXPECT_TRUE(room->isFevering());
    EXPECT_FALSE(room->getFever().isFeverStartable());
    EXPECT_EQ(aura(), nullptr);
    // The total is one, so the earlier tap with no fever waiting made no such sound.
    EXPECT_EQ(countEffects("se_tap.ogg"), 1);
}

TEST_F(FeverTest, TheReviewIsAskedForOnlyWhenTheSettingAllowsIt) {
    // The host reports that no review has been given yet, which leaves the setting as the only
    // thing that differs between the two fevers.
    host->answer(platform::STORE_UTILS_CLASS, "Native_ReviewHasNotYet", "()Z", true);
    startRoom();
    room->feverEffectStart();
    step(DT, 4 * 13);
    EXPECT_EQ(countHostCalls(REVIEW_PROMPT), 0) << "\"rr\" is 0 by default";

    answerInt("Native_GetIntPronounce", 1);
    room->feverEffectStart();
    step(DT, 4 * 13);
    ASSERT_EQ(countHostCalls(REVIEW_PROMPT), 1);
    // Title and text come first, then the three button labels: review, later, no.
    const std::vector<platform::HostValue> expected = {
        std::string(TEXT_REVIEW_PROMPT_TITLE), std::string(TEXT_REVIEW_PROMPT_DESCRIPTION),
        std::string("レビューする"), std::string("あとで"), std::string("しない")};
    EXPECT_EQ(lastCall(REVIEW_PROMPT).args, expected);
}

TEST_F(FeverTest, AFeverEndingDuringALevelUpLeavesTheFooterLocked) {
    gameState()->progress().setStoryShown(18);
    // Love is one point short of the next month, so a single tap on a fan is enough to level up.
    startFromSaved(*gameState(), {{"love", gameState()->calendar().getNeedLoveToNextMonth(0) - 1}});
    startRoom();
    room->feverEffectStart();
    // At 12 s all runners are in and the fever has one second left. The tap starts the level-up,
    // and the four frames after it carry the fever over its end at 13 s while the transition still
    // runs.
    step(DT, 4 * 12);
    OtakuCharacter* const walker = wanderingFan();
    ASSERT_NE(walker, nullptr);

    room->otakuTapCallback(walker);
    step(DT, 4);

    EXPECT_FALSE(room->isFevering());
    EXPECT_TRUE(room->isBusy()) << "the level-up transition runs";
    // The end of a fever normally unlocks the footer; here the transition still needs it locked,
    // so the unlocking must be left out.
    EXPECT_FALSE(footerEnabled());
}

TEST_F(FeverTest, ASharedRoomPictureStartsAFever) {
    answerAlerts();
    startRoomAfterAStory();
    ASSERT_EQ(countHostCalls("Native_AlertView"), 1);
    const std::vector<platform::HostValue> offer = lastCall("Native_AlertView").args;
    const std::vector<platform::HostValue> expected = {
        std::string("シェアしてフィーバー！"),
        std::string("シェアすると、たくさんのファンが押し寄せてきます！"),
        std::string("シェアしない"), std::string("Twitterでシェア")};
    EXPECT_EQ(offer, expected);
    EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_FINISHED_STORY), 0);

    // Button 1 is the share and 0 the refusal, in the order of the labels above. The next frame
    // delivers the answer.
    Java_varnek_lomat_util_AlertUtils_alertCallbackJni(nullptr, nullptr, 1);
    step(DT);
    ASSERT_EQ(countHostCalls("Native_TwitterPost"), 1);
    EXPECT_EQ(countHostCalls("Native_Analytics"), 1);
    // Opening the post is not enough; the fever waits until the host reports success.
    EXPECT_FALSE(room->isFevering());

    Java_varnek_lomat_util_TwitterUtils_shareSuccessCallbackJni(nullptr, nullptr);
    step(DT);
    EXPECT_TRUE(room->isFevering());
    EXPECT_EQ(countEffects("se_unlock.ogg"), 1);

    // Only with this variable set is a picture of the fever, three seconds in, also saved to the
    // folder; an older one is overwritten. It checks nothing.
    if (const char* folder = std::getenv("POMERUNE_SCREENSHOT_DIR")) {
        step(DT, 4 * 3);
        renderNodeAndSaveToFileAsPng(scene.get(), "room_fever.png",
                                     [folder](engine::RenderTexture*, const std::string& path) {
                                         std::filesystem::create_directories(folder);
                                         std::filesystem::copy_file(
                                             path, std::filesystem::path(folder) / "room_fever.png",
                                             std::filesystem::copy_options::overwrite_existing);
                                     });
    }
}

TEST_F(FeverTest, DecliningTheShareStartsNothing) {
    answerAlerts();
    startRoomAfterAStory();

    // Button 0 refuses: the cancel sound is played, and neither a post nor a fever follows.
    Java_varnek_lomat_util_AlertUtils_alertCallbackJni(nullptr, nullptr, 0);
    step(DT);

    EXPECT_EQ(countHostCalls("Native_TwitterPost"), 0);
    EXPECT_EQ(countEffects("se_cancel.ogg"), 1);
    EXPECT_FALSE(room->isFevering());
}

}  // namespace
