// The story player judged by what the reader sees, frame by frame: the text box, the name plate,
// the character pictures, the black cover of the fades and the shaking background.
#include <array>
#include <string>

#include "tests/story/player_screen_scripts.h"
#include "tests/story/player_test_support.h"
#include "tests/support/FrameSteps.h"

namespace {

constexpr float FRAME = FRAME_SECONDS;
// What a sprite shows when it has no picture, so an empty slot or plate is checked by this name
// and not by visibility.
constexpr char NO_PICTURE[] = "transparent.png";

class PlayerScreenTest : public StoryPlayerTest {
  protected:
    void SetUp() override {
        StoryPlayerTest::SetUp();
        writePicture(NO_PICTURE, 4, 4, {0, 0, 0, 0});
        // The room picture is 320 wide and expected at scale 2, the sunset is 640 wide and
        // expected at scale 1, so both cover a width of 640.
        writePicture("story_bg_club_room.png", 320, 333);
        writePicture("story_black.png", 320, 334);
        writePicture("story_EventCG_sunset.png", 640, 666);
        int height = 400;
        // The height is raised before each use, which gives the four pictures heights from 401 to
        // 404.
        for (const char* picture : {"kana_A_1", "mana_B_2", "aris_C_3", "teacher_A"}) {
            writePicture(std::string("story_") + picture + ".png", 200, ++height);
        }
    }

    // Lets the game run that long in frames of a sixtieth.
    static void runFor(float seconds) { step(FRAME, static_cast<int>(seconds / FRAME + 0.5f)); }

    // Compares the texture itself, not its look: two pictures with the same content still count as
    // different.
    bool shows(const engine::Sprite* sprite, const std::string& picture) const {
        return sprite->getTexture() == texture(picture);
    }
};

// What the reader sees and hears while a line waits for the tap.
struct Screen {
    const char* text;
    // Empty when the plate picture already carries the name, as for 姫奈子, and when the name is
    // hidden.
    const char* name;
    // The transparent picture when the name is written as text or hidden.
    const char* plate;
    std::array<const char*, StoryLayer::CHARACTER_SLOT_COUNT> characters;
    const char* background;
    float backgroundScale;
    // The music playing, or none.
    const char* music;
    // Stays true from the second screen on, since the sound is counted over the whole episode and
    // not per line.
    bool doorHeard;
    // The message window's speaker and the one character lit: an idol's slot or others.
    int speaker;
};

TEST_F(PlayerScreenTest, EachLineShowsAndPlaysWhatTheRecordsBeforeItSet) {
    constexpr const char* NONE = NO_PICTURE;
    constexpr const char* ROOM = "story_bg_club_room.png";
    constexpr const char* SUNSET = "story_EventCG_sunset.png";
    constexpr const char* SCHOOL = "bgm_school.ogg";
    // Each row is the sum of the records so far, not just the latest ones. In the third row the
    // name is hidden, yet the window and the light stay with slot 3, because no new speaker has
    // been named. The music stops in the fourth row and stays off.
    const Screen screens[] = {
        {"おはよう！",
         "",
         "name_kanako.png",
         {"story_kana_A_1.png", "story_mana_B_2.png", NONE, NONE},
         ROOM,
         2.0f,
         SCHOOL,
         false,
         0},
        {"席について。",
         "先生",
         NONE,
         {"story_kana_A_1.png", "story_mana_B_2.png", "story_aris_C_3.png", "story_teacher_A.png"},
         ROOM,
         2.0f,
         SCHOOL,
         true,
         3},
        {"……。",
         "",
         NONE,
         {"story_kana_A_1.png", NONE, "story_aris_C_3.png", "story_teacher_A.png"},
         ROOM,
         2.0f,
         SCHOOL,
         true,
         3},
        {"行っちゃった。",
         "真名",
         NONE,
         {NONE, NONE, "story_aris_C_3.png", NONE},
         ROOM,
         2.0f,
         nullptr,
         true,
         1},
        {"ただいま！",
         "真名",
         NONE,
         {"story_kana_A_1.png", "story_mana_B_2.png", NONE, NONE},
         SUNSET,
         1.0f,
         nullptr,
         true,
         1},
        {"", "真名", NONE, {NONE, NONE, NONE, NONE}, SUNSET, 1.0f, nullptr, true, 1},
    };
    play(comingAndGoingScript());
    bool first = true;
    for (const Screen& screen : screens) {
        SCOPED_TRACE(testing::Message() << "the screen of \"" << screen.text << "\"");
        // The first line appears without a tap; each later screen is reached by one tap on the
        // line before.
        if (!first) {
            tapText();
        }
        first = false;
        // Long enough to type the longest line, 7 characters in about 0.21 s, but short of the 3 s
        // fade-out after the last line, so that screen is still there to be checked.
        runFor(1.0f);
        EXPECT_EQ(layer->getTextLabel()->getString(), screen.text);
        EXPECT_EQ(layer->getNameLabel()->getString(), screen.name);
        EXPECT_TRUE(shows(layer->getNamePlate(), screen.plate));
        for (int slot = 0; slot < StoryLayer::CHARACTER_SLOT_COUNT; ++slot) {
            EXPECT_TRUE(shows(layer->getCharacterSprite(slot), screen.characters[slot]))
                << "slot " << slot << " should show " << screen.characters[slot];
        }
        EXPECT_TRUE(shows(layer->getBackgroundSprite(), screen.background));
        EXPECT_FLOAT_EQ(layer->getBackgroundSprite()->getScale(), screen.backgroundScale);
        const engine::MusicChannelState& music = audio->getMusic();
        EXPECT_EQ(music.isPlaying(), screen.music != nullptr);
        if (screen.music) {
            EXPECT_EQ(music.getCurrentPath(), screen.music);
            EXPECT_TRUE(music.isLooping());
        }
        // The expected count is exactly 1 on the later screens too, so a sound played again by a
        // later record would be noticed.
        EXPECT_EQ(countEffects("se_door.ogg"), screen.doorHeard ? 1 : 0);
        EXPECT_FLOAT_EQ(windowHeight(), WINDOW_HEIGHTS[screen.speaker]);
        for (int slot = 0; slot < StoryLayer::CHARACTER_SLOT_COUNT; ++slot) {
            const engine::Sprite* const character = layer->getCharacterSprite(slot);
            const bool lit = slot == screen.speaker;
            // Works in both directions: the speaker must be pure white and the other slots must
            // not be, including those whose picture is hidden.
            EXPECT_EQ(character->getColor() == engine::Color3B(255, 255, 255), lit)
                << "slot " << slot;
            // The speaker stands in front at 5 and the others keep 4 minus their slot. With slot 1
            // lit, the slots 0 to 3 have the orders 4, 5, 2 and 1.
            EXPECT_EQ(character->getLocalZOrder(), lit ? 5 : 4 - slot) << "slot " << slot;
        }
    }
    EXPECT_GT(layer->getCover()->getOpacity(), 0) << "the last screen is seen during the fade";
}

// The cover's opacity at the start of the effect and at each third of its time, and the line
// after it, which is read only once the time is up.
TEST_F(PlayerScreenTest, FadesAndPausesRunTheirWholeTimeBeforeTheNextLine) {
    // The two pauses have 0 at both ends: they must hold back the next line without darkening the
    // screen.
    const struct {
        const char* word;
        float seconds;
        int opacityAtStart;
        int opacityAtEnd;
    } effects[] = {
        {"フェードイン", 1.0f, 255, 0},
        {"ゆっくりフェードイン", 3.0f, 255, 0},
        {"すばやくフェードイン", 0.2f, 255, 0},
        {"フェードアウト", 1.0f, 0, 255},
        {"ゆっくりフェードアウト", 3.0f, 0, 255},
        {"すばやくフェードアウト", 0.2f, 0, 255},
        {"ウェイト", 1.0f, 0, 0},
        {"ウェイト短", 0.2f, 0, 0},
    };
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.word);
        play(effectThenLineScript(effect.word));
        for (int third = 0; third < 3; ++third) {
            const float at = effect.seconds * third / 3;
            // The cover changes evenly with time. A fade-out is expected at 0, 85 and 170 at the
            // three checks, a fade-in at 255, 170 and 85; the tolerance of 3 allows for rounding
            // to whole frames.
            const float expected = effect.opacityAtStart +
                                   (effect.opacityAtEnd - effect.opacityAtStart) * third / 3.0f;
            EXPECT_NEAR(layer->getCover()->getOpacity(), expected, 3.0f) << "at " << at << " s";
            EXPECT_EQ(layer->getCurrentText(), "") << "at " << at << " s";
            // The last third stops one frame short, so that the next step alone crosses the end.
            // For a 0.2 s effect a third is 4 frames: the loop runs 4, 4 and 3, and the twelfth
            // frame brings the line.
            runFor(third < 2 ? effect.seconds / 3 : effect.seconds / 3 - FRAME);
        }
        EXPECT_EQ(layer->getCurrentText(), "") << "a frame before the end";
        step(FRAME);
        EXPECT_EQ(layer->getCover()->getOpacity(), effect.opacityAtEnd);
        EXPECT_EQ(layer->getCurrentText(), "その後で。");
        // The next round writes its word into the same static records, so the layer that reads
        // them is taken away first.
        layer->removeFromParent();
    }
}

TEST_F(PlayerScreenTest, AShakeMovesTheBackgroundEveryTwentiethOfASecondAndBringsItHome) {
    // Offsets from the resting place, one for each 0.05 s, 0.3 s in all. The last is zero, so the
    // final round of the loop is the check that the background has come home.
    const engine::Vec2 path[] = {{12, 12}, {5, -5}, {-4, 10}, {6, 9}, {-2, -11}, {0, 0}};
    play(effectThenLineScript("シェイク"));
    EXPECT_EQ(layer->getCurrentText(), "その後で。") << "reading goes on while it shakes";
    const engine::Vec2 home{0, 0};
    for (const engine::Vec2& offset : path) {
        step(0.05f);
        const engine::Vec2 at = layer->getBackgroundSprite()->getPosition();
        EXPECT_NEAR(at.x, home.x + offset.x, 0.1f) << "towards " << offset.x << ", " << offset.y;
        EXPECT_NEAR(at.y, home.y + offset.y, 0.1f) << "towards " << offset.x << ", " << offset.y;
    }
}

// A character every 0.03 s.
TEST_F(PlayerScreenTest, TheTypewriterShowsACharacterEveryThreeHundredthsOfASecond) {
    const char* const typed[] = {"", "お", "おは", "おはよ", "おはよう", "おはよう！"};
    play(threeLinesScript());
    // Shifts the checks to the middle between two characters. They fall at 0.015 s, 0.045 s, 0.075
    // s and so on, where a small error in the added times cannot change how many characters are
    // shown.
    step(0.015f);
    for (const char* text : typed) {
        EXPECT_EQ(layer->getTextLabel()->getString(), text);
        step(0.03f);
    }
}

// The skip button closes the cover over a second, and the episode ends half a second later.
TEST_F(PlayerScreenTest, SkippingClosesTheCoverOverASecondThenEndsTheEpisode) {
    markNamedUnit();
    startMainScene();
    gameState()->progress().setStoryShown(5);
    play(threeLinesScript(), 5, TAB_COLLECTION);
    runFor(0.5f);
    layer->skipButtonCallback(nullptr);
    // The opacity at the start and after one and two thirds of the closing second. The loop runs a
    // third after each check, so the full second is over when it ends.
    const int opacities[] = {0, 85, 170};
    for (const int opacity : opacities) {
        EXPECT_NEAR(layer->getCover()->getOpacity(), opacity, 3.0f);
        runFor(1.0f / 3);
    }
    EXPECT_EQ(layer->getCover()->getOpacity(), 255);
    // Stops two frames before the half second is up. The three frames that follow go one past it,
    // so the end is pinned to this moment within a frame or two.
    runFor(0.5f - 2 * FRAME);
    EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY), TAB_COLLECTION)
        << "the end waits half a second";
    // The tab to return to serves as the sign of the end: it is still stored while the end waits
    // and is back to 0 once the end has read it.
    runFor(3 * FRAME);
    EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY), 0)
        << "the end has taken the tab to return to";
}

// Where the four characters stand in each layout, in the scene node (idol 0, 1, 2, others).
TEST_F(PlayerScreenTest, EachLayoutPutsTheCharactersAtItsPlaces) {
    // Characters may share a place: layout 1 puts the four at 320, and layout 2 puts slots 1 to 3
    // at 440. The number 9 is expected to give the same places as 4.
    const struct {
        int layout;
        std::array<float, StoryLayer::CHARACTER_SLOT_COUNT> x;
    } layouts[] = {
        {1, {320, 320, 320, 320}}, {2, {200, 440, 440, 440}}, {3, {290, 90, 490, 490}},
        {4, {400, 270, 570, 130}}, {9, {400, 270, 570, 130}},
    };
    play(threeLinesScript());
    for (const auto& layout : layouts) {
        SCOPED_TRACE(testing::Message() << "layout " << layout.layout);
        // The layouts are applied to one layer in turn, so each has to place the four characters
        // whatever the one before did.
        layer->playStoryCommandLocation(std::to_string(layout.layout));
        for (int slot = 0; slot < StoryLayer::CHARACTER_SLOT_COUNT; ++slot) {
            EXPECT_EQ(layer->getCharacterSprite(slot)->getPosition(),
                      engine::Vec2(layout.x[slot], 0))
                << "slot " << slot;
        }
    }
}

// The next indicator bobs down 5 points for 0.3 s after every 0.6 s of rest, in a cycle of
// 1.52 s, and goes home when a tap turns it off.
TEST_F(PlayerScreenTest, TheNextIndicatorBobsInItsCycleAndGoesHomeWhenOff) {
    // The samples lie close to the turning points. The first move down comes at 0.6 s, between
    // 0.55 and 0.65; the second at 1.52 + 0.6 = 2.12 s, between 2.1 and 2.17. At 2.4 s it is still
    // down, as it rises at about 2.42 s.
    const struct {
        float at;
        float y;
    } samples[] = {{0.55f, 15}, {0.65f, 10}, {0.88f, 10}, {0.95f, 15},
                   {1.5f, 15},  {2.1f, 15},  {2.17f, 10}, {2.4f, 10}};
    play(threeLinesScript());
    const engine::Node* const indicator = layer->getNextIndicator();
    // Read before time runs, while the indicator is at rest; the later checks depend on this being
    // its true home.
    const engine::Vec2 home = indicator->getPosition();
    EXPECT_FLOAT_EQ(home.x, layer->getContentSize().width - 15);
    EXPECT_FLOAT_EQ(home.y, 15);
    float elapsed = 0;
    for (const auto& sample : samples) {
        // The sample times count from the start of the line, so the time already run is carried
        // along in elapsed.
        runFramesTo(elapsed, sample.at);
        EXPECT_NEAR(indicator->getPositionY(), sample.y, 0.01f) << "at " << sample.at << " s";
        EXPECT_FLOAT_EQ(indicator->getPositionX(), home.x);
    }
    // The last sample left the indicator 5 points down, so the tap catches it away from home and
    // the position check shows that it was really put back.
    tapText();
    EXPECT_FALSE(indicator->isVisible());
    EXPECT_EQ(indicator->getPosition(), home);
}

}  // namespace
