/*
 * Checks scrolling by dragging, flinging, bouncing and animation, and how a scroll view shares
 * touches with a menu inside it. Touches are queued in the director and take effect in the frame
 * that follows, so time moves just when a test steps it. The offset is the container's position in
 * the view: -600 shows the top of the list and 0 its bottom. ScrollMenuTest builds on the same
 * list and adds a pressable item.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core_test_support.h"
#include "engine/core/EventDispatcher.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/ScrollView.h"

namespace engine {
namespace {

using namespace engine::testing;

constexpr float kFrame = 1.0f / 60.0f;

// A vertical list 1000 points high in a 300 × 400 view at (100, 100), opened at its top.
class ScrollViewTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        container = Node::create();
        container->setContentSize({300, 1000});
        view = ScrollView::create({300, 400}, container);
        view->setDirection(ScrollView::Direction::Vertical);
        view->setPosition(100, 100);
        // The content is 600 points taller than the view, so the lowest offset, 400 - 1000 = -600,
        // brings its top edge level with the view's.
        view->setContentOffset(view->minContainerOffset());
        scene->addChild(view);
    }
    float offsetY() const { return view->getContentOffset().y; }
    // A drag from `from` by `by` in `moves` equal moves, one per frame.
    void drag(Vec2 from, Vec2 by, int moves, bool release = true) {
        director().queueTouch(Phase::Began, 0, from);
        step(kFrame);
        // With 0 moves the loop is skipped, so nothing is divided by zero and the drag becomes a
        // plain tap.
        for (int i = 1; i <= moves; ++i) {
            director().queueTouch(Phase::Moved, 0,
                                  from + by * (static_cast<float>(i) / static_cast<float>(moves)));
            step(kFrame);
        }
        if (release) {
            director().queueTouch(Phase::Ended, 0, from + by);
            step(kFrame);
        }
    }

    RefPtr<Node> container;
    RefPtr<ScrollView> view;
};

TEST_F(ScrollViewTest, OffsetsPutTheTopOfTheListAtTheTopOfTheView) {
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -600));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(offsetY(), -600.0f);
}

TEST_F(ScrollViewTest, DragMovesTheContentWithTheFingerAndStopsWithoutInertiaWhenHeld) {
    drag({250, 200}, {0, 100}, 25, false);
    // The moves of 4 points before the drag passed 10 points only made it a scroll.
    EXPECT_NEAR(offsetY(), -600.0f + 92.0f, 1e-3f);
    EXPECT_TRUE(view->isTouchMoved());
    step(kFrame, 30);  // the finger rests
    director().queueTouch(Phase::Ended, 0, {250, 300});
    step(kFrame, 60);
    // Half a second of rest uses up the speed of the drag, so the release adds no coasting and the
    // offset stays at -600 + 92 = -508.
    EXPECT_NEAR(offsetY(), -508.0f, 0.5f);
}

TEST_F(ScrollViewTest, AFlingKeepsGoingAfterReleaseAndComesToRest) {
    // Five moves of 40 points in five frames, released at full speed.
    drag({250, 150}, {0, 200}, 5);
    const float released = offsetY();
    step(kFrame, 10);
    const float coasting = offsetY();
    EXPECT_GT(coasting, released + 10.0f);
    step(kFrame, 600);
    const float rest = offsetY();
    step(kFrame, 10);
    // Exact equality shows that the view has really stopped and is not still creeping along by
    // tiny steps.
    EXPECT_EQ(offsetY(), rest);
    EXPECT_LE(rest, 0.0f);
}

TEST_F(ScrollViewTest, BouncePastTheEdgeSpringsBackAndWithoutBounceItStopsThere) {
    // Pulling the top of the list down past the view's top.
    drag({250, 450}, {0, -200}, 10, false);
    // The bound asks for just 50 points of overshoot although the finger moves 200, which leaves
    // room for resistance past the edge.
    EXPECT_LT(offsetY(), -600.0f - 50.0f);
    director().queueTouch(Phase::Ended, 0, {250, 250});
    step(kFrame, 120);
    // The spring must end exactly on the edge, not merely near it.
    EXPECT_EQ(offsetY(), -600.0f);

    view->setBounceable(false);
    drag({250, 450}, {0, -200}, 10);
    EXPECT_EQ(offsetY(), -600.0f);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrWhileDisabledDoNotScroll) {
    // x = 50 is left of the view, which begins at x = 100.
    drag({50, 200}, {0, 100}, 10);
    EXPECT_EQ(offsetY(), -600.0f);
    view->setTouchEnabled(false);
    drag({250, 200}, {0, 100}, 10);
    EXPECT_EQ(offsetY(), -600.0f);
    view->setTouchEnabled(true);
    // Touch is switched on again first, so pausing alone has to stop this drag.
    view->pause();
    drag({250, 200}, {0, 100}, 10);
    EXPECT_EQ(offsetY(), -600.0f);
}

TEST_F(ScrollViewTest, AnimatedOffsetGlidesThere) {
    view->setContentOffset({0, -100}, true);
    step(kFrame);
    // After one frame the offset must lie strictly between start and goal, which rules out a jump.
    // After 21 frames, about 0.35 seconds, it must be exactly at the goal.
    EXPECT_GT(offsetY(), -600.0f);
    EXPECT_LT(offsetY(), -100.0f);
    step(kFrame, 20);
    EXPECT_EQ(offsetY(), -100.0f);
}

TEST_F(ScrollViewTest, ContentIsClippedToTheView) {
    container->addChild(MarkerNode::create(7));
    RecordingRenderer renderer;
    director().drawScene(renderer);
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_TRUE(renderer.draws[0].clipped);
    // The clip is in scene coordinates: the view's position and its size, not the size of the
    // container.
    EXPECT_EQ(renderer.draws[0].clip, Rect(100, 100, 300, 400));
}

class ScrollMenuTest : public ScrollViewTest {
  protected:
    void SetUp() override {
        ScrollViewTest::SetUp();
        RefPtr<Menu> menu = Menu::create();
        menu->setPosition(0, 0);
        item = MenuItem::create([this](MenuItem*) { ++presses; });
        item->setContentSize({300, 100});
        // Near the top of the list: visible at view points 150..250 × 250..350.
        item->setPosition(150, 900);
        menu->addChild(item);
        container->addChild(menu);
    }
    RefPtr<MenuItem> item;
    int presses = 0;
};

TEST_F(ScrollMenuTest, AShortWobbleStillPressesTheItem) {
    // Six points stay below the 10 that turn a touch into a scroll, so the item keeps its press
    // and the list does not move.
    drag({250, 400}, {0, 6}, 3);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(offsetY(), -600.0f);
}

TEST_F(ScrollMenuTest, ADragPastTheThresholdScrollsAndCancelsThePress) {
    // The first move of 20 points already passes the threshold, so the item loses its selection
    // while the finger is still down.
    drag({250, 400}, {0, 40}, 2, false);
    EXPECT_FALSE(item->isSelected());
    director().queueTouch(Phase::Ended, 0, {250, 440});
    step(kFrame);
    EXPECT_EQ(presses, 0);
    EXPECT_GT(offsetY(), -600.0f);
}

TEST_F(ScrollMenuTest, ItemsTakeNoTapsWhereTheViewClipsThemAway) {
    // Across the view's top edge (world y 500): world 450..550, only its lower half visible.
    RefPtr<MenuItem> straddling = MenuItem::create([this](MenuItem*) { presses += 10; });
    straddling->setContentSize({300, 100});
    straddling->setPosition(150, 1000);
    item->getParent()->addChild(straddling);

    struct Case {
        const char* name;
        Vec2 offset;
        Vec2 tap;
        int presses;
    };
    const Case cases[] = {
        {"visible part", {0, -600}, {250, 475}, 10},
        {"clipped part", {0, -600}, {250, 525}, 0},
        {"scrolled away above the view", {0, 0}, {250, 1000}, 0},
    };
    for (const Case& c : cases) {
        view->setContentOffset(c.offset);
        presses = 0;
        drag(c.tap, {0, 0}, 0);
        EXPECT_EQ(presses, c.presses) << c.name;
    }
}

}  // namespace
}  // namespace engine
