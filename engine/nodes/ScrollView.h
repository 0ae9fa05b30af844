#pragma once

#include <optional>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"

namespace engine {

class Touch;

// A window of `viewSize` onto a larger container node, scrolled by dragging. The container's
// position is the content offset: (0, 0) puts its bottom-left corner at the view's bottom left;
// the minimum offset, viewSize − container size, puts its top-right corner at the view's top
// right (the top of a vertical list). Content shorter than the view stays at the top; narrower
// content stays at the left.
//
// A drag that passes DRAG_THRESHOLD points becomes a scroll and cancels the other claimers of the
// touch (a pressed menu item under the finger lets go). After release the content keeps its speed
// and slows down; when bounceable it can be dragged past the edges, resisting, and springs back.
// Drawing is clipped to the view. Pause (Node::pause) freezes scrolling and touches.
//
// Like every layer it is positioned by its bottom-left corner unless told otherwise.
class ScrollView : public Layer {
  public:
    enum class Direction { Horizontal, Vertical, Both };

    static constexpr float DRAG_THRESHOLD = 10.0f;

    static RefPtr<ScrollView> create(Size viewSize, Node* container = nullptr);
    bool init(const InitKey& key) override;
    bool init(const InitKey& key, Size viewSize, Node* container);

    void setContainer(Node* container);
    Node* getContainer() const { return container_.get(); }

    void setViewSize(Size size);
    Size getViewSize() const { return getContentSize(); }

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }

    // Moves the content to `offset` (kept within the edges when not bounceable); animated: over
    // a short glide.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A finger is on the view.
    bool isDragging() const { return dragging_; }
    // The current touch has become a scroll.
    bool isTouchMoved() const { return touchMoved_; }
    EventListenerTouchOneByOne* getTouchListener() const { return listener_.get(); }

    void update(float dt) override;

    // The view rectangle in the view's own space, or none when not clipping to bounds.
    std::optional<Rect> getClipRect() const override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

  private:
    static constexpr int OFFSET_ANIMATION_TAG = 0x5C011;

    void endDrag();
    Vec2 alongDirection(Vec2 v) const;
    // The nearest offset within the edges.
    Vec2 clampOffset(Vec2 offset) const;
    void moveContainer(Vec2 offset);
    bool isAnimatingOffset() const;

    RefPtr<Node> container_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool touchEnabled_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 touchStart_;
    Vec2 pendingDrag_;
    Vec2 velocity_;
};

}  // namespace engine
