#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "scenes/BaseLayer.h"
#include "tests/story/screens_test_support.h"

namespace {

// What tells two nodes apart on a screen: a node built twice has the same of each.
using NodeLook = std::tuple<const engine::Node*, std::string, int, float, float, float, float>;

NodeLook lookOf(const engine::Node* node) {
    return {node->getParent(),
            node->getName(),
            node->getTag(),
            node->getPositionX(),
            node->getPositionY(),
            node->getContentSize().width,
            node->getContentSize().height};
}

class ScreensMadeOnceTest : public BetweenScreensTest {};

// Every screen the main scene makes is built once: each node under it has at most one touch
// listener, and no node with a listener stands twice (same parent, name, tag, place and size).
TEST_F(ScreensMadeOnceTest, EachScreenHasOneOfEachOfItsTouchListeners) {
    struct Screen {
        TabType tab;
        const char* name;
    };
    constexpr Screen screens[] = {
        {TAB_ROOM, "room"},        {TAB_LIVE, "live"},
        {TAB_POWERUP, "power-up"}, {TAB_COLLECTION, "collection"},
        {TAB_PROFILE, "profile"},  {TAB_NICKNAME, "nickname"},
        {TAB_UNIT, "unit"},
    };
    startMainScene();
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        changeTabAndWait(screen.tab);
        engine::Node* const layer = main->getCurrentLayer();
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(main->getCurrentTab(), screen.tab);

        const engine::EventDispatcher& dispatcher = director().getEventDispatcher();
        std::size_t listeners = 0;
        std::map<NodeLook, int> nodesWithListeners;
        recursiveCallFunc(layer, [&](engine::Node* node) {
            const std::size_t own = dispatcher.getListenersForTarget(node).size();
            EXPECT_LE(own, 1u) << "node " << node->getName() << " tag " << node->getTag();
            if (own > 0) {
                listeners += own;
                ++nodesWithListeners[lookOf(node)];
            }
        });
        EXPECT_GT(listeners, 0u);
        for (const auto& [look, count] : nodesWithListeners) {
            EXPECT_EQ(count, 1) << "node " << std::get<1>(look) << " tag " << std::get<2>(look)
                                << " stands " << count << " times";
        }
    }
}

}  // namespace
