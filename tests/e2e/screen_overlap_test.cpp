// What the player sees stays apart where it must: the room's buttons off the love gauge, the
// tutorial page's button off the banner strip, and a touch answered at the finger while the room
// is busy.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptDriver.h"
#include "characters/OtakuCharacter.h"
#include "engine/core/Node.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneManager.h"
#include "tests/e2e/E2eGame.h"
#include "ui/TouchRipple.h"

namespace {

// Screen rows of the main scene's frame.
constexpr float BANNER_TOP = 228.0f;
// Rows grow upwards, so this is a ceiling for the page while BANNER_TOP is a floor for its button.
constexpr float HEADER_BOTTOM = 1036.0f;

// Depth first: a child is compared, then its whole subtree, before the next sibling. The root's
// own name is not compared, and null means no match. The pointer owns nothing, so it holds only
// while the node stays in the tree.
const engine::Node* findNamed(const engine::Node* root, const std::string& name) {
    for (const engine::RefPtr<engine::Node>& child : root->getChildren()) {
        if (child->getName() == name) {
            return child.get();
        }
        if (const engine::Node* found = findNamed(child.get(), name)) {
            return found;
        }
    }
    return nullptr;
}

// Converts two opposite corners and sorts them, so a mirrored node still gets a positive size:
// corners (300, 50) and (100, 90) give origin (100, 50) and size 200 x 40. Two corners describe
// the box only for nodes that aren't tilted.
engine::Rect worldBox(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    const engine::Vec2 low = node.convertToWorldSpace({0, 0});
    const engine::Vec2 high = node.convertToWorldSpace({size.width, size.height});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
            std::abs(high.y - low.y)};
}

// Strict comparisons let boxes share an edge: one spanning 0 to 10 and another starting at 10 do
// not overlap.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

// Looks at direct children only, so the caller must pass the very node that holds the rings, here
// the main scene's parent.
int ringsShown(const engine::Node* scene) {
    int rings = 0;
    for (const engine::RefPtr<engine::Node>& child : scene->getChildren()) {
        rings += child->getName() == TOUCH_RIPPLE_PICTURE ? 1 : 0;
    }
    return rings;
}

class ScreenOverlapE2eTest : public E2eGame {};

TEST_F(ScreenOverlapE2eTest, TheProfileButtonLeavesTheGaugeAndTheTutorialButtonTheBanner) {
    saveRoomGame(MONTH_APRIL, 3, 3, 0);
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    runSeconds(1.0f);
    const engine::Node* const gauge = findNamed(main, "status_exp_gauge_frame.png");
    const engine::Node* const profile = findNamed(main, "status_profile_button.png");
    // Both are dereferenced next, so a renamed picture has to stop the test here.
    ASSERT_TRUE(gauge && profile);
    EXPECT_FALSE(overlap(worldBox(*gauge), worldBox(*profile)));

    // Opens the page over the room without playing up to it. Its nodes can be looked up only
    // afterwards, and the second that follows lets it settle before it is measured.
    ASSERT_TRUE(main->getScenes().showTutorial(main, TUTORIAL_GATHER_FANS, 0.0f, {}, {}));
    runSeconds(1.0f);
    const engine::Node* const page = findNamed(main, "tutorialPage");
    const engine::Node* const button = findNamed(main, "tutorialNextButton");
    ASSERT_TRUE(page && button);
    EXPECT_GE(worldBox(*button).origin.y, BANNER_TOP);
    const engine::Rect pageBox = worldBox(*page);
    EXPECT_LE(pageBox.origin.y + pageBox.size.height, HEADER_BOTTOM);
}

// While one fan walks in the room takes no other tap, but the finger still sees its ring.
TEST_F(ScreenOverlapE2eTest, ATapWhileAFanWalksInIsAnsweredWithARingAndChangesNothing) {
    // Three corridor fans, so that another still roams after the first is tapped.
    saveRoomGame(MONTH_APRIL, 3, 3, 0);
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    auto* const room = static_cast<RoomLayer*>(main->getLayer(TAB_ROOM));
    runSeconds(1.0f);
    OtakuCharacter* const fan = roamingCorridorFan(room);
    ASSERT_NE(fan, nullptr);
    loop->tap(ScriptDriver::worldCentre(*fan));
    // Read after the first tap, so that fan's love is already included and a later rise could only
    // come from the second.
    const int love = game->calendar().getLove();
    runSeconds(0.5f);
    // A baseline of no rings, without which the single ring below could be left over from the
    // first tap.
    ASSERT_EQ(ringsShown(main->getParent()), 0);

    OtakuCharacter* const other = roamingCorridorFan(room);
    ASSERT_NE(other, nullptr);
    loop->tap(ScriptDriver::worldCentre(*other));
    EXPECT_EQ(ringsShown(main->getParent()), 1);
    EXPECT_EQ(game->calendar().getLove(), love) << "the busy room took the tap";
}

}  // namespace
