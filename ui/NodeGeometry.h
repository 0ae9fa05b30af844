#pragma once

// Questions about where nodes are, and walks over a node's subtree.

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Touch.h"
#include "engine/nodes/ScrollView.h"

// The centre of the node's content, in the node's own space.
engine::Vec2 getLocalCenterPos(const engine::Node* node);

// Whether the touch lies in the node's bounding box, edges included (in the space of the node's
// parent; a node without a parent takes the touch as it is). A null touch is never inside.
bool isTouchInside(const engine::Node* node, const engine::Touch* touch);

// The ancestor of node (or node itself) whose parent is target; null when node is not under
// target.
engine::Node* getChildOfTargetNodeUpstreamFrom(engine::Node* node, const engine::Node* target);

// Whether the direct child of the scroll view's container that holds node shows at least partly
// inside the view. False for a node outside the container.
bool isNodeVisibleInScrollView(const engine::ScrollView* scrollView, engine::Node* node);

// Calls f on node, then on every descendant, pre-order, children in their drawing order. f may
// change the tree: a node's children are visited as they stand once f has run on it. An empty f
// does nothing.
void recursiveCallFunc(engine::Node* node, const std::function<void(engine::Node*)>& f);

// Sets the global z-order z on node and on every descendant.
void setGlobalZRecursive(engine::Node* node, float z);
