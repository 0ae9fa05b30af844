/*
 * Checks the helpers that answer geometric questions about nodes and those that walk a node tree.
 * Each test builds a small tree with known positions and sizes, then compares the answers with
 * values worked out by hand. Nodes made without a parent are held in a RefPtr, since no tree owns
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit_test_support.h"
#include "ui/NodeCreation.h"
#include "ui/NodeGeometry.h"

namespace {

using engine::RefPtr;
using engine::Vec2;

using NodeGeometryTest = ToolkitTest;

TEST_F(NodeGeometryTest, TouchInsideCountsTheEdgesInTheParentsSpace) {
    engine::Node* parent = createNode(scene, 0, Vec2(100, 100), {200, 200});
    engine::Node* button = createNode(parent, 0, Vec2(10, 10), {20, 20});
    EXPECT_EQ(getLocalCenterPos(button), Vec2(10, 10));

    struct Case {
        Vec2 world;
        bool inside;
    };
    // The parent stands at (100, 100) and the button at (10, 10) in it, so the button covers 110
    // to 130 on both axes in the world. The point (20, 20) would hit only if the world position
    // were compared without converting it to the parent's space.
    for (const Case& c :
         {Case{{110, 110}, true}, Case{{130, 130}, true}, Case{{120, 120}, true},
          Case{{130.5f, 120}, false}, Case{{109.5f, 120}, false}, Case{{20, 20}, false}}) {
        const engine::Touch touch(0, c.world);
        EXPECT_EQ(isTouchInside(button, &touch), c.inside) << c.world.x << ", " << c.world.y;
    }
    EXPECT_FALSE(isTouchInside(button, nullptr));
}

TEST_F(NodeGeometryTest, OnlyRowsOverlappingTheViewportAreVisible) {
    // Three rows of 100 points in a 100-point view scrolled to the top: only the top row shows.
    const RefPtr<engine::Node> list = createNode(nullptr, 0, Vec2(), {100, 300});
    std::vector<engine::Node*> rows;
    for (int i = 0; i < 3; ++i) {
        // The y axis points up, so rows[2], from 200 to 300, is the top row.
        rows.push_back(createNode(list, 0, Vec2(0, 100.0f * i), {100, 100}));
    }
    engine::Node* iconInTopRow = createNode(rows[2], 0, Vec2(10, 10), {5, 5});
    // The 100-point view shows the list from 200 to 300. rows[1] ends exactly at 200, and a shared
    // edge does not count as visible.
    const engine::ScrollView* view =
        createScrollView(scene, list, engine::ScrollView::Direction::Vertical, true, {100, 100}, 0,
                         Vec2(), Vec2(50, 50));
    const RefPtr<engine::Node> elsewhere = createNode(nullptr, 0, Vec2(), {10, 10});

    // The helper climbs the parents until it reaches a direct child of the list; a node outside
    // the list has none and gives null.
    EXPECT_EQ(getChildOfTargetNodeUpstreamFrom(iconInTopRow, list), rows[2]);
    EXPECT_EQ(getChildOfTargetNodeUpstreamFrom(elsewhere, list), nullptr);
    EXPECT_TRUE(isNodeVisibleInScrollView(view, iconInTopRow));
    EXPECT_TRUE(isNodeVisibleInScrollView(view, rows[2]));
    EXPECT_FALSE(isNodeVisibleInScrollView(view, rows[1])) << "touching the edge only";
    EXPECT_FALSE(isNodeVisibleInScrollView(view, rows[0]));
    EXPECT_FALSE(isNodeVisibleInScrollView(view, elsewhere));
}

TEST_F(NodeGeometryTest, RecursiveCallVisitsPreOrderAndSurvivesChangesToTheTree) {
    engine::Node* a = createNode(scene, 0, Vec2(), {});
    engine::Node* b = createNode(a, 0, Vec2(), {});
    createNode(a, 1, Vec2(), {})->setName("c");
    createNode(b, 0, Vec2(), {})->setName("d");
    a->setName("a");
    b->setName("b");

    std::vector<std::string> visited;
    recursiveCallFunc(a, [&](engine::Node* node) {
        visited.push_back(node->getName());
        // Removing the children of a while d is visited detaches c before its turn. It is still
        // visited with its name intact, so the walk has to keep alive the nodes it has not reached
        // yet.
        if (node->getName() == "d") {
            a->removeAllChildren();
        }
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "d", "c"}));

    // The walk above emptied a, so the z-order check needs new descendants, two levels deep.
    engine::Node* e = createNode(a, 0, Vec2(), {});
    engine::Node* f = createNode(e, 0, Vec2(), {});
    setGlobalZRecursive(a, 7);
    EXPECT_EQ(a->getGlobalZOrder(), 7.0f);
    EXPECT_EQ(f->getGlobalZOrder(), 7.0f);
}

}  // namespace
