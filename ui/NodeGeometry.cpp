/*
 * Answers where nodes lie and walks their trees. Comparisons first bring both sides into one
 * coordinate space: the parent's for touches, the world's for scroll views.
 */
#include "ui/NodeGeometry.h"

#include <algorithm>
#include <vector>

namespace {

// Overlap with some area: a child that only touches the view's edge is not shown.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    // Spans 0 to 10 and 8 to 20 give 10 - 8 = 2; spans that lie apart give a negative number.
    const float width = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float height = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return width > 0.0f && height > 0.0f;
}

}  // namespace

engine::Vec2 getLocalCenterPos(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return {size.width / 2.0f, size.height / 2.0f};
}

bool isTouchInside(const engine::Node* node, const engine::Touch* touch) {
    if (!touch) {
        return false;
    }
    // The bounding box is in the parent's space, so the touch is converted to it; without a parent
    // the touch's own location is used.
    const engine::Node* parent = node->getParent();
    const engine::Vec2 point =
        parent ? parent->convertTouchToNodeSpace(*touch) : touch->getLocation();
    return node->getBoundingBox().containsPoint(point);
}

engine::Node* getChildOfTargetNodeUpstreamFrom(engine::Node* node, const engine::Node* target) {
    // A node that is not below target climbs past the root and gives null; a null target gives the
    // root itself.
    while (node && node->getParent() != target) {
        node = node->getParent();
    }
    return node;
}

bool isNodeVisibleInScrollView(const engine::ScrollView* scrollView, engine::Node* node) {
    const engine::Node* container = scrollView->getContainer();
    if (!container) {
        return false;
    }
    // The container's direct child is tested in place of the node, so a small node counts as
    // visible when any area of that child shows.
    const engine::Node* child = getChildOfTargetNodeUpstreamFrom(node, container);
    if (!child) {
        return false;
    }
    const engine::Rect childInWorld =
        container->getNodeToWorldTransform().applyToRect(child->getBoundingBox());
    const engine::Rect viewInWorld = scrollView->getNodeToWorldTransform().applyToRect(
        engine::Rect(engine::Vec2(), scrollView->getViewSize()));
    return overlaps(childInWorld, viewInWorld);
}

void recursiveCallFunc(engine::Node* node, const std::function<void(engine::Node*)>& f) {
    if (!node || !f) {
        return;
    }
    // f may take the node out of the tree, so this holds it until its children have been walked.
    const engine::RefPtr<engine::Node> keepAlive(node);
    f(node);
    // Copied after f(node), so children that f added are visited, and f may change the real list
    // during the loop.
    const std::vector<engine::RefPtr<engine::Node>> children = node->getChildren();
    for (const engine::RefPtr<engine::Node>& child : children) {
        recursiveCallFunc(child, f);
    }
}

void setGlobalZRecursive(engine::Node* node, float z) {
    recursiveCallFunc(node, [z](engine::Node* each) { each->setGlobalZOrder(z); });
}
