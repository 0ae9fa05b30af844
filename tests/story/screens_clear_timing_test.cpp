// The clear screen's sequence frame by frame, against the instants of its table: the OK button
// after three seconds, the popup a second after OK, the next screen a second after the popup
// closes; nothing a frame early.
#include <gtest/gtest.h>

#include <functional>

#include "story/ClearLayer.h"
#include "tests/story/screens_test_support.h"
#include "tests/support/SavedState.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float MARGIN = 3 * FRAME;

class ClearTimingTest : public BetweenScreensTest {
  protected:
    GameManager& model() { return *gameState(); }

    // Runs frames of a sixtieth for that long.
    static void runFor(float seconds) { step(FRAME, static_cast<int>(seconds / FRAME + 0.5f)); }
    // Runs frames until `done` holds; false after ten seconds.
    static bool runUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600; ++frame) {
            if (done()) {
                return true;
            }
            step(FRAME);
        }
        return done();
    }
};

TEST_F(ClearTimingTest, OkPopupAndTheNextScreenComeAtTheirInstants) {
    // July cleared with no fame: both the nickname and the jacket go up.
    startFromSaved(model(), {{"month", MONTH_JULY},
                             {"fame", 0},
                             {"love", model().calendar().getNeedLoveToNextMonth(MONTH_JULY)}});
    startMainScene();
    main->changeTab(TAB_CLEAR);
    ClearLayer* layer = nullptr;
    ASSERT_TRUE(runUntil([&] { return (layer = currentLayer<ClearLayer>()) != nullptr; }));

    runFor(3.0f - MARGIN);
    EXPECT_FALSE(layer->getOkButton()->isVisible()) << "OK before 3 s";
    runFor(2 * MARGIN);
    ASSERT_TRUE(layer->getOkButton()->isVisible()) << "OK after 3 s";

    tapNode(findNode("clear_go_button.png"));
    runFor(1.0f - MARGIN);
    EXPECT_EQ(layer->getPopup(), nullptr) << "the popup before 1 s";
    runFor(2 * MARGIN);
    engine::Sprite* const popup = layer->getPopup();
    ASSERT_NE(popup, nullptr) << "the popup after 1 s";
    EXPECT_FLOAT_EQ(popup->getChildByName("fame_popup_nickname.png")->getPositionY(), 396);
    EXPECT_FLOAT_EQ(popup->getChildByName("fame_popup_jacket.png")->getPositionY(), 338);
    EXPECT_FLOAT_EQ(popup->getChildByName("fame_popup_title.png")->getPositionY(), 543);
    EXPECT_FLOAT_EQ(popup->getChildByName("fame_popup_description.png")->getPositionY(), 200);

    runFor(0.5f);
    tapNode(findNode("clear_go_button.png", popup));
    ASSERT_TRUE(runUntil([&] { return layer->getPopup() == nullptr; }));
    runFor(0.5f);
    EXPECT_NEAR(scenes().getFadeLayer()->getOpacity(), 127, 8) << "half faded";
    runFor(0.5f - MARGIN);
    EXPECT_EQ(main->getCurrentTab(), TAB_CLEAR) << "the next screen before 1 s";
    runFor(2 * MARGIN);
    EXPECT_EQ(main->getCurrentTab(), TAB_EYE_CATCH) << "the next screen after 1 s";
}

}  // namespace
