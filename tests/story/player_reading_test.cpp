// Reading a script: the typewriter and taps, fades, layouts, speakers and the unit's name.
#include "tests/story/player_test_support.h"
#include "tests/support/SavedState.h"

namespace {

using PlayerReadingTest = StoryPlayerTest;

// The second line of threeLinesScript. Its 32 characters take about 0.96 s to type at 0.03 s each,
// so it is still incomplete a quarter of a second after it starts.
constexpr char SECOND_LINE[] = "今日はみんなで新しい振り付けを考えようと思うんだけど、どうかな？";

// The script has no line to tap, so time alone must bring the end: the cover is full at 1.0 s and
// the episode counts as shown at 1.5 s.
TEST_F(PlayerReadingTest, AFadeOutAsTheLastRecordEndsTheEpisodeWhenTheFadeIsDone) {
    play(fadeOutOnlyScript(), 2);
    step(1.0f);
    EXPECT_EQ(layer->getCover()->getOpacity(), 255);
    EXPECT_FALSE(gameState()->progress().isStoryShown(2)) << "the end waits another 0.5 s";
    step(0.5f);
    EXPECT_TRUE(gameState()->progress().isStoryShown(2));
    EXPECT_TRUE(main->getTabItem(TAB_ROOM)->isEnabled()) << "the footer is usable again";
}

TEST_F(PlayerReadingTest, ALineReachedByATapCanBeFinishedOnlyAfterAFifthOfASecond) {
    play(threeLinesScript());
    tapText();
    ASSERT_EQ(layer->getCurrentText(), SECOND_LINE);
    EXPECT_FALSE(layer->getEnableTouchToProceed());

    // The taps come 0.1 s and 0.25 s after the second line began, one on each side of the 0.2 s
    // limit. The line is still being typed at both moments, so the later tap has something to
    // finish.
    step(0.1f);
    tapText();
    EXPECT_NE(layer->getTextLabel()->getString(), SECOND_LINE) << "too early: nothing happens";
    EXPECT_FALSE(layer->getEnableTouchToProceed());

    step(0.15f);
    tapText();
    EXPECT_EQ(layer->getTextLabel()->getString(), SECOND_LINE);
    EXPECT_EQ(layer->getCurrentText(), SECOND_LINE) << "the tap only finished the line";
    EXPECT_TRUE(layer->getEnableTouchToProceed());
    EXPECT_TRUE(layer->getNextIndicator()->isVisible());

    tapText();
    EXPECT_EQ(layer->getCurrentText(), "決まりだね！");
    // Four taps were made, but two sounds are expected: as many as the taps that brought a new
    // line.
    EXPECT_EQ(countEffects("se_tap.ogg"), 2);
}

TEST_F(PlayerReadingTest, TheFirstLineAfterAFadeInMovesOnWithATapWhileItIsTyped) {
    play(fadeInThenLinesScript());
    tapText();
    EXPECT_EQ(layer->getCurrentText(), "") << "no tap counts while the screen fades in";
    step(1.0f);
    ASSERT_EQ(layer->getCurrentText(), "チャイムが鳴って、放課後がやってきた。みんな部室へ急ぐ。");
    EXPECT_TRUE(layer->getEnableTouchToProceed());
    // After 0.05 s the line has barely begun, yet the tap goes straight to the next one. A line
    // reached by a tap would ignore it this early.
    step(0.05f);
    tapText();
    EXPECT_EQ(layer->getCurrentText(), "部室の扉を開けると……。");
}

TEST_F(PlayerReadingTest, AFingerDraggedFurtherThanFifteenPointsIsNoTap) {
    play(threeLinesScript());
    // The drag is measured as a straight distance. 16 points upwards is over the limit of 15,
    // while 10 across and 10 up is about 14.1 and still a tap, although the two parts add up to
    // 20.
    touch(TEXT_AREA_POINT, TEXT_AREA_POINT + engine::Vec2(0, 16));
    EXPECT_EQ(layer->getCurrentText(), "おはよう！");
    touch(TEXT_AREA_POINT, TEXT_AREA_POINT + engine::Vec2(10, 10));
    EXPECT_EQ(layer->getCurrentText(), SECOND_LINE);
}

TEST_F(PlayerReadingTest, TapsAboveTheTextBandAreIgnored) {
    play(threeLinesScript());
    // One point beyond the edge, so the limit itself is checked. The touch starts and ends at the
    // same place and therefore cannot be refused as a drag.
    const engine::Vec2 aboveTheBand{320, 228 + StoryLayer::PROCEED_TEXT_AREA_HEIGHT + 1};
    touch(aboveTheBand, aboveTheBand);
    EXPECT_EQ(layer->getCurrentText(), "おはよう！");
}

TEST_F(PlayerReadingTest, LocationZeroMovesTheCharactersHomeAndANonNumberChangesNothing) {
    play(threeLinesScript());
    engine::Sprite* const kanako = layer->getCharacterSprite(0);
    // Puts the sprite where no layout places it, so that a move home can be told from no move at
    // all.
    kanako->setPosition(5, 5);

    layer->playStoryCommandLocation("x");
    EXPECT_EQ(layer->getLayout(), 3);
    EXPECT_EQ(kanako->getPosition(), engine::Vec2(5, 5));

    // Zero is not a layout of its own: the current layout, 3, is kept and its places are applied
    // again, which brings slot 0 back to x 290.
    layer->playStoryCommandLocation("0");
    EXPECT_EQ(layer->getLayout(), 3);
    EXPECT_EQ(kanako->getPosition(), engine::Vec2(290, 0));

    layer->playStoryCommandLocation("4");
    EXPECT_EQ(layer->getLayout(), 4);
    EXPECT_EQ(kanako->getPosition(), engine::Vec2(400, 0));
    EXPECT_EQ(layer->getCharacterSprite(StoryLayer::CHARACTER_SLOT_OTHERS)->getPosition(),
              engine::Vec2(130, 0));
}

TEST_F(PlayerReadingTest, AUnitNameHoldingThePlaceholderIsInsertedOncePerPlaceholder) {
    // The name itself contains the placeholder. If inserted text were searched again, the
    // replacing would feed itself; here each of the two placeholders in the line becomes "<UNIT>ズ"
    // once, and the one inside the name stays as written.
    startFromSaved(*gameState(), {{"unitName", std::string("<UNIT>ズ")}});
    play(unitNameScript());
    EXPECT_EQ(layer->getCurrentText(), "<UNIT>ズです！よろしく、<UNIT>ズ！");
}

TEST_F(PlayerReadingTest, AnUnknownEffectWordWaitsForATap) {
    // The unknown word neither stops the script for good nor is passed over: no line is shown, but
    // a tap is accepted and leads to the next record.
    play(unknownEffectScript());
    EXPECT_EQ(layer->getCurrentText(), "");
    EXPECT_TRUE(layer->getEnableTouchToProceed());
    tapText();
    EXPECT_EQ(layer->getCurrentText(), "……あれ？");
}

TEST_F(PlayerReadingTest, TheSpeakerGetsPlateWindowAndLightAndTheNextSpeakerIsReadAhead) {
    play(sceneChangeScript());
    EXPECT_EQ(layer->getNameLabel()->getString(), "") << "姫奈子 has a plate of her own";
    EXPECT_FLOAT_EQ(layer->getNamePlate()->getContentSize().height, KANAKO_PLATE_HEIGHT);
    EXPECT_FLOAT_EQ(windowHeight(), WINDOW_HEIGHTS[0]);
    EXPECT_EQ(layer->getCharacterSprite(0)->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(layer->getCharacterSprite(0)->getLocalZOrder(), 5);
    EXPECT_NE(layer->getCharacterSprite(1)->getColor(), engine::Color3B(255, 255, 255));

    tapText();
    // This falls in the middle of the scene change. The window already has the height for the next
    // speaker and the old one has lost the light, while the new name and light are checked another
    // 0.2 s later.
    step(0.2f);
    EXPECT_FLOAT_EQ(layer->getBackgroundSprite()->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(windowHeight(), WINDOW_HEIGHTS[1]) << "真名 speaks next, after the fade-in";
    EXPECT_NE(layer->getCharacterSprite(0)->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(layer->getCharacterSprite(0)->getLocalZOrder(), 4);

    step(0.2f);
    EXPECT_EQ(layer->getNameLabel()->getString(), "真名")
        << "no plate picture: the name is written";
    EXPECT_EQ(layer->getCharacterSprite(1)->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(PlayerReadingTest, AnEpisodeWithoutAScriptIsReportedAndTheRoomFollows) {
    markNamedUnit();
    startMainScene();
    scenes().setSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX, 37);
    changeTabAndWait(TAB_STORY);
    int reports = 0;
    for (const platform::RecordedCall& call : host->calls()) {
        // Adds 1 for each matching call. The number of arguments is tested before args[0] and
        // args[1] are read, because other recorded calls may have fewer. The last two arguments
        // are left open.
        reports += call.method == "Native_Analytics" && call.args.size() == 4 &&
                   call.args[0] == platform::HostValue(std::string("ERROR")) &&
                   call.args[1] == platform::HostValue(std::string("no data load story"));
    }
    EXPECT_EQ(reports, 1);
    // No tap is made here: the player has to leave for the room by itself and give the footer
    // back, or the reader would be stuck on an empty story.
    step(MainScene::TAB_SHOW_DELAY, 3);
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
    EXPECT_TRUE(main->getTabItem(TAB_ROOM)->isEnabled());
}

}  // namespace
