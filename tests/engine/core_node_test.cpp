/*
 * Checks where nodes lie, how siblings are ordered, how nodes are created, kept and destroyed, and
 * what reaches the renderer. Plain tests build small trees by hand. The fixtures derived from
 * DirectorTest use its running scene: step() advances actions and updates, and drawScene() feeds a
 * RecordingRenderer. Marker nodes draw with their tag as the red channel, so a frame reads back as
 * a list of tags. The director is shared, and the base fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "core_test_support.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Layer.h"

namespace engine {
namespace {

using testing::DirectorTest;
using testing::MarkerNode;
using testing::RecordingRenderer;

// Turns go through float sines and cosines, so the results are close to the round numbers but not
// equal to them.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// One placement of a 100 × 50 node at (200, 300). The anchor is a fraction of the content size.
// For "scale about anchor", (100, 50) lies (50, 25) from the middle; scaled by 2 and 3 that is
// (100, 75), which lands at (300, 375).
struct TransformCase {
    const char* what;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    // When set, the position places the bottom-left corner and not the anchor, but turns still go
    // about the anchor. At 180 degrees the origin turns about (250, 325) and lands at (300, 350).
    bool ignoreAnchor;
    Vec2 local;
    Vec2 expectedInParent;
};

class NodeTransformTest : public ::testing::TestWithParam<TransformCase> {};

TEST_P(NodeTransformTest, PlacesContentInParentSpace) {
    const TransformCase& c = GetParam();
    RefPtr<Node> node = Node::create();
    node->setContentSize({100, 50});
    node->setPosition(200, 300);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    expectNear(node->getNodeToParentTransform().apply(c.local), c.expectedInParent);
    // The way back must undo the same placement, so an inverse that forgets the anchor or the
    // scale shows here.
    expectNear(node->getParentToNodeTransform().apply(c.expectedInParent), c.local);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, NodeTransformTest,
    ::testing::Values(
        TransformCase{"bottom-left anchor", {0, 0}, 1, 1, 0, false, {0, 0}, {200, 300}},
        TransformCase{"middle anchor", {0.5f, 0.5f}, 1, 1, 0, false, {50, 25}, {200, 300}},
        TransformCase{"scale about anchor", {0.5f, 0.5f}, 2, 3, 0, false, {100, 50}, {300, 375}},
        // Clockwise: the content's right edge turns downwards.
        TransformCase{"rotation 90", {0, 0}, 1, 1, 90, false, {100, 0}, {200, 200}},
        TransformCase{"rotation about middle", {0.5f, 0.5f}, 1, 1, 180, false, {0, 0}, {250, 325}},
        TransformCase{"ignored anchor", {0.5f, 0.5f}, 1, 1, 0, true, {0, 0}, {200, 300}},
        TransformCase{"ignored anchor still turns about it",
                      {0.5f, 0.5f},
                      1,
                      1,
                      180,
                      true,
                      {0, 0},
                      {300, 350}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, and they must be
        // unique: "bottom-left anchor" becomes "bottom_left_anchor".
        std::string name = info.param.what;
        for (char& ch : name) {
            // The cast is needed because std::isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(NodeTest, TransformsComposeDownTheTree) {
    RefPtr<Node> band = Node::create();
    band->setPosition(100, 100);
    band->setRotation(90);
    band->setScale(2);
    RefPtr<Node> label = Node::create();
    label->setPosition(10, 0);
    band->addChild(label);

    // The label's (10, 0) doubles to (20, 0), turns clockwise to (0, -20) and moves by (100, 100),
    // which gives (100, 80).
    expectNear(label->convertToWorldSpace({0, 0}), {100, 80});
    expectNear(label->convertToNodeSpace({100, 80}), {0, 0});
    // The bounding box of a turned node holds its turned corners.
    band->setContentSize({40, 10});
    // The 40 × 10 content is 80 × 20 after scaling. The turn lays the long side downwards from y
    // 100 to 20 and the short one to the right from x 100 to 120.
    const Rect box = band->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 100, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 120, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 20, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 100, 1e-3f);
}

TEST(NodeTest, ChildrenKeepZOrderAndInsertionOrderForTies) {
    RefPtr<Node> parent = Node::create();
    // Tags 2 and 5 share z -1, and 1 and 3 share z 0; within each pair the one added first must
    // stay first.
    for (auto [tag, z] : {std::pair{1, 0}, {2, -1}, {3, 0}, {4, 5}, {5, -1}}) {
        parent->addChild(Node::create(), z, tag);
    }
    auto tags = [&] {
        std::vector<int> result;
        for (const auto& child : parent->getChildren()) {
            result.push_back(child->getTag());
        }
        return result;
    };
    EXPECT_EQ(tags(), (std::vector<int>{2, 5, 1, 3, 4}));
    // A reordered child goes behind the siblings that already had its new z-order.
    parent->getChildByTag(1)->setLocalZOrder(5);
    EXPECT_EQ(tags(), (std::vector<int>{2, 5, 3, 4, 1}));
    EXPECT_EQ(parent->getChildByTag(3)->getParent(), parent.get());
}

// A layer that counts the runs of its init and of its base's, and its own destruction.
struct InitCounting : Layer {
    // Counts before anything can fail. Layer::init stands first in the condition, so it runs even
    // when this init is told to fail. The counters belong to the test, because a failed object is
    // gone before they are read.
    bool init(const InitKey& key, int* inits, int* destroyed, bool succeeds) {
        inits_ = inits;
        destroyed_ = destroyed;
        ++*inits_;
        return Layer::init(key) && succeeds;
    }
    // Relies on init having set the pointer, which is null until then.
    ~InitCounting() override { ++*destroyed_; }
    int* inits_ = nullptr;
    int* destroyed_ = nullptr;
};

TEST(NodeTest, MakeRefRunsInitOnceAndGivesNothingWhenItFails) {
    for (const bool succeeds : {true, false}) {
        int inits = 0;
        int destroyed = 0;
        RefPtr<InitCounting> node = makeRef<InitCounting>(&inits, &destroyed, succeeds);
        EXPECT_EQ(inits, 1) << succeeds;
        EXPECT_EQ(static_cast<bool>(node), succeeds);
        EXPECT_EQ(destroyed, succeeds ? 0 : 1) << "a failed object is not left behind";
        if (node) {
            // The returned RefPtr is the only owner; a higher count would mean a reference that
            // nobody releases.
            EXPECT_EQ(node->getReferenceCount(), 1);
            EXPECT_TRUE(node->isIgnoreAnchorPointForPosition()) << "the base's init ran too";
        }
    }
    EXPECT_TRUE(Node::create());
}

// Asked through a template so that an expression that does not compile yields false and not a
// build error.
template <typename T>
concept CreatableWithNew = requires {
    new T();
};
template <typename T>
concept InitableWithoutKey = requires(T& object) {
    object.init();
};

// Nothing but makeRef can create a counted object or run an init: a create() that runs init a
// second time, or a node made without its init, does not compile.
static_assert(!CreatableWithNew<Node>);
static_assert(!CreatableWithNew<Layer>);
static_assert(!CreatableWithNew<InitCounting>);
static_assert(!std::is_default_constructible_v<InitKey>);
// An init can hand its key on to the base's init by reference, but cannot keep a copy for a later
// call.
static_assert(!std::is_copy_constructible_v<InitKey>);
static_assert(!InitableWithoutKey<Layer>);

// A node has at most one parent: the second addChild changes neither the child nor b.
TEST(NodeTest, AChildWithAParentIsNotAddedTwice) {
    RefPtr<Node> a = Node::create();
    RefPtr<Node> b = Node::create();
    RefPtr<Node> child = Node::create();
    a->addChild(child);
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a.get());
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

TEST(NodeTest, DisplayedColourCascadesOnlyWhereEnabled) {
    RefPtr<Node> parent = Node::create();
    RefPtr<Node> child = Node::create();
    parent->addChild(child);
    parent->setColor({100, 100, 100});
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::white());
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // The flags sit on the parent, and switching them on must reach children added earlier. White
    // times 100/255 gives 100, and full opacity under 128 gives 128.
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{100, 100, 100}));
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST(NodeTest, AWorldPointMustLieInsideTheClipOfEveryClippingAncestor) {
    struct Clipper : Node {
        std::optional<Rect> getClipRect() const override { return Rect(Vec2(), getContentSize()); }
    };
    // The outer clip covers world 100..500 × 100..500; the inner one 400..600 × 100..300.
    RefPtr<Clipper> outer = makeRef<Clipper>();
    outer->setPosition(100, 100);
    outer->setContentSize({200, 200});
    outer->setScale(2.0f);
    RefPtr<Clipper> inner = makeRef<Clipper>();
    // In the outer node's units, so its scale counts: 100 + 2 × 150 = 400 for the left edge, and a
    // side of 2 × 100 = 200.
    inner->setPosition(150, 0);
    inner->setContentSize({100, 100});
    outer->addChild(inner);
    RefPtr<Node> leaf = Node::create();
    inner->addChild(leaf);

    struct Case {
        Vec2 world;
        bool inside;
    };
    // The first point lies in both clips, the second only in the inner one, the last two only in
    // the outer one. Testing just the nearest clip would wrongly accept the second.
    const Case cases[] = {
        {{450, 150}, true}, {{550, 150}, false}, {{300, 150}, false}, {{450, 350}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(leaf->isWorldPointInsideClips(c.world), c.inside)
            << c.world.x << "," << c.world.y;
    }
    // The leaf rejects this same point; a child's clip must not restrict its parent.
    EXPECT_TRUE(outer->isWorldPointInsideClips({300, 150}));
    // With no clip anywhere above it, a node accepts any point.
    EXPECT_TRUE(Node::create()->isWorldPointInsideClips({-1000, 1000}));
}

class NodeLifetimeTest : public DirectorTest {};

TEST_F(NodeLifetimeTest, WhatAPausedNodeIsGivenWaitsForItsResume) {
    struct Counting : Node {
        void update(float) override { ++updates; }
        int updates = 0;
    };
    RefPtr<Counting> node = makeRef<Counting>();
    scene->addChild(node);
    // Paused before it is given anything, so the action, the update and the listener must each
    // start out paused.
    node->pause();
    node->runAction(MoveBy::create(1.0f, {10, 0}));
    node->scheduleUpdate();
    auto listener = EventListenerTouchOneByOne::create();
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(node->updates, 0);
    EXPECT_TRUE(listener->isPaused());

    node->resume();
    step(0.5f);
    // Half of a one-second move by 10. The half second spent paused is not made up for.
    EXPECT_EQ(node->getPositionX(), 5.0f);
    EXPECT_EQ(node->updates, 1);
    EXPECT_FALSE(listener->isPaused());
}

TEST_F(NodeLifetimeTest, RemovingWithCleanupStopsActionsUpdatesAndListeners) {
    struct Counting : Node {
        void update(float) override { ++updates; }
        int updates = 0;
    };
    // Both rounds stop at x 50 while the node is off the scene. With cleanup nothing is left to go
    // on, so it stays there; without it, the kept action finishes at 100 and the update runs a
    // second time.
    for (bool cleanup : {true, false}) {
        RefPtr<Counting> node = makeRef<Counting>();
        scene->addChild(node);
        node->scheduleUpdate();
        node->runAction(MoveBy::create(1.0f, {100, 0}));
        auto listener = EventListenerTouchOneByOne::create();
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        step(0.5f);
        ASSERT_EQ(node->updates, 1);

        node->removeFromParent(cleanup);
        step(0.5f);
        EXPECT_EQ(node->updates, 1) << "cleanup " << cleanup;
        EXPECT_EQ(node->getPositionX(), 50.0f);
        // A kept listener stays registered while its node is off the scene, waiting for it to
        // return.
        EXPECT_EQ(listener->isRegistered(), !cleanup);
        EXPECT_EQ(node->getNumberOfRunningActions(), cleanup ? 0u : 1u);

        // Kept ones come back with the node.
        scene->addChild(node);
        step(0.5f);
        EXPECT_EQ(node->updates, cleanup ? 1 : 2);
        EXPECT_EQ(node->getPositionX(), cleanup ? 50.0f : 100.0f);
        // Takes this round's node off the scene before the next round adds its own.
        node->removeFromParent();
    }
}

TEST_F(NodeLifetimeTest, NodeRemovingItselfInItsOwnCallbackLivesUntilTheCallbackReturns) {
    // Static because a local struct cannot use the function's ordinary variables. It outlives one
    // run of the test, hence the reset below.
    static bool destroyed = false;
    struct Watched : Node {
        ~Watched() override { destroyed = true; }
    };
    destroyed = false;
    bool aliveAfterRemoval = false;
    {
        // This reference ends with the block, so the test itself no longer keeps the node alive
        // when the callback runs.
        RefPtr<Watched> node = makeRef<Watched>();
        scene->addChild(node);
        // The callback captures a plain pointer; a RefPtr would itself hold the node and hide what
        // is tested.
        Node* raw = node.get();
        // One step of 0.2 s passes the delay of 0.1 s and fires the callback. A move still follows
        // in the sequence, so the removal comes in the middle of a running action.
        raw->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&, raw] {
                                            raw->removeFromParent();
                                            aliveAfterRemoval = !destroyed;
                                            // Touches the node after its removal, which is only
                                            // valid if something holds it until the callback
                                            // returns.
                                            raw->setPosition(1, 1);
                                        }),
                                        MoveBy::create(1.0f, {10, 0})));
    }
    ASSERT_FALSE(destroyed);
    step(0.2f);
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_TRUE(destroyed);
}

TEST_F(NodeLifetimeTest, ActionsOfANodeOffTheSceneWaitUntilItEnters) {
    RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(1.0f, {100, 0}));
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    scene->addChild(node);
    step(0.5f);
    // 50 and not 100: the half second before the node entered the scene does not count.
    EXPECT_EQ(node->getPositionX(), 50.0f);
}

class NodeDrawingTest : public DirectorTest {
  protected:
    // Draws a whole frame. The recorder clears its draws when a frame begins, so repeated calls do
    // not add up.
    std::vector<int> drawOrder() {
        director().drawScene(renderer);
        return renderer.tags();
    }
    RecordingRenderer renderer;
};

TEST_F(NodeDrawingTest, LocalZOrderSortsSiblingsAndGlobalZOrderOverridesTheTree) {
    RefPtr<MarkerNode> parent = MarkerNode::create(1);
    scene->addChild(parent);
    parent->addChild(MarkerNode::create(2), 1);
    parent->addChild(MarkerNode::create(3), -1);
    parent->addChild(MarkerNode::create(4), 1);
    RefPtr<MarkerNode> other = MarkerNode::create(5);
    scene->addChild(other, -5);
    // 5 comes first with z -5. Within the parent, a child with negative z is drawn before the
    // parent itself, hence 3, then 1, then 2 and 4 in the order they were added.
    EXPECT_EQ(drawOrder(), (std::vector<int>{5, 3, 1, 2, 4}));

    // Global z-order: higher draws later whatever the tree says; equal keeps the tree order.
    other->setGlobalZOrder(1);
    parent->getChildByTag(3)->setGlobalZOrder(1);
    parent->getChildByTag(4)->setGlobalZOrder(-1);
    // 4 is alone at -1, 1 and 2 stay at 0, and 5 and 3 share 1, where 5 leads because it comes
    // earlier in the tree.
    EXPECT_EQ(drawOrder(), (std::vector<int>{4, 1, 2, 5, 3}));
}

TEST_F(NodeDrawingTest, HiddenNodesHideTheirSubtree) {
    RefPtr<MarkerNode> parent = MarkerNode::create(1);
    scene->addChild(parent);
    parent->addChild(MarkerNode::create(2));
    scene->addChild(MarkerNode::create(3));
    // Only the parent is hidden; its child 2 is still marked visible itself and must vanish with
    // it.
    parent->setVisible(false);
    EXPECT_EQ(drawOrder(), (std::vector<int>{3}));
}

TEST_F(NodeDrawingTest, ClipFollowsItsSubtreeEvenWithGlobalZOrder) {
    struct Clipper : MarkerNode {
        std::optional<Rect> getClipRect() const override { return Rect(0, 0, 50, 20); }
    };
    RefPtr<Clipper> clipper = makeRef<Clipper>();
    // makeRef bypasses MarkerNode::create, so the tag that identifies its draw is set by hand.
    clipper->setTag(1);
    clipper->setPosition(100, 200);
    scene->addChild(clipper);
    RefPtr<MarkerNode> inside = MarkerNode::create(2);
    clipper->addChild(inside);
    // Moves the child's draw behind 4, away from its parent's. The clip must be put in force again
    // for it, without catching 4.
    inside->setGlobalZOrder(3);
    scene->addChild(MarkerNode::create(4), 1);

    director().drawScene(renderer);
    ASSERT_EQ(renderer.tags(), (std::vector<int>{1, 4, 2}));
    EXPECT_TRUE(renderer.draws[0].clipped);
    EXPECT_FALSE(renderer.draws[1].clipped);
    EXPECT_TRUE(renderer.draws[2].clipped);
    // The clip is given in the clipper's own space and reaches the renderer moved by its position,
    // (100, 200).
    EXPECT_EQ(renderer.draws[2].clip, Rect(100, 200, 50, 20));
    // Each pushed clip must have been popped by the end of the frame.
    EXPECT_TRUE(renderer.clips.empty());
}

TEST_F(NodeDrawingTest, DisplayedColourReachesDrawOnlyThroughCascadingParents) {
    RefPtr<Layer> row = Layer::create();
    scene->addChild(row);
    row->setColor({128, 128, 128});
    row->setOpacity(100);
    RefPtr<MarkerNode> label = MarkerNode::create(1);
    row->addChild(label);
    // Called for its side effect: drawing makes the label store the colour it was given.
    drawOrder();
    EXPECT_EQ(label->lastDisplayedColor, Color4B(255, 255, 255, 255));
    row->setCascadeColorEnabled(true);
    row->setCascadeOpacityEnabled(true);
    drawOrder();
    // The white label takes on the row's 128 per channel and its opacity of 100.
    EXPECT_EQ(label->lastDisplayedColor, Color4B(128, 128, 128, 100));
}

}  // namespace
}  // namespace engine
