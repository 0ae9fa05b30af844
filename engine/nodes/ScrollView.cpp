/*
 * Scrolls a container node by changing its position, either from a finger, from a tagged MoveTo
 * action or from the speed left after a release. Touch handlers move the container directly and
 * add up the movement in pendingDrag_; update() turns that into velocity_ while the finger is
 * down, and afterwards uses it to coast and to spring back from the edges. A drag, a glide and
 * coasting must not move the container at once, so starting a drag or setting an offset stops the
 * glide and clears the speed. clampOffset() is the one definition of the edges for all of them.
 */
#include "engine/nodes/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/MoveTo.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"

namespace engine {

namespace {

// Below this speed (points per second) the content stops.
constexpr float kMinSpeed = 10.0f;
// Exponential slow-down after release, per second: the speed falls to 1/e in 0.4 s.
constexpr float kDeceleration = 2.5f;
// Past an edge the speed dies quickly and the content springs back.
constexpr float kEdgeBrake = 20.0f;
// Rate per second at which the distance past an edge shrinks.
constexpr float kSpringBack = 12.0f;
// Dragging past an edge moves the content this share of the finger's movement.
constexpr float kEdgeResistance = 0.5f;
constexpr float kAnimatedOffsetDuration = 0.15f;

}  // namespace

RefPtr<ScrollView> ScrollView::create(Size viewSize, Node* container) {
    return makeRef<ScrollView>(viewSize, container);
}

bool ScrollView::init(const InitKey& key) {
    return init(key, Size(200.0f, 200.0f), nullptr);
}

bool ScrollView::init(const InitKey& key, Size viewSize, Node* container) {
    if (!Layer::init(key)) {
        return false;
    }
    setContentSize(viewSize);
    // A container made here lives only until the end of this statement unless setContainer() takes
    // its own reference, which it does.
    setContainer(container ? container : Node::create().get());
    // The view watches drags over its content, so it hears of a touch before the content does
    // and lets it through.
    listener_ = addTouchListener(false);
    listener_->setPrecedesDescendants(true);
    scheduleUpdate();
    return true;
}

void ScrollView::setContainer(Node* container) {
    // Null is ignored, so after init() there is always a container and the other methods use it
    // without a check.
    if (!container || container == container_.get()) {
        return;
    }
    if (container_) {
        removeChild(container_.get());
    }
    container_ = RefPtr<Node>(container);
    // With the anchor at the bottom-left corner and not ignored, the container's position is
    // exactly the content offset.
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint({0.0f, 0.0f});
    container->setPosition(0.0f, 0.0f);
    addChild(container);
}

void ScrollView::setViewSize(Size size) {
    // The container is not moved here. If it now lies outside the edges, update() brings it back
    // once no drag or glide is under way.
    setContentSize(size);
}

Vec2 ScrollView::getContentOffset() const {
    return container_->getPosition();
}

Vec2 ScrollView::minContainerOffset() const {
    const Size view = getViewSize();
    const Size content = container_->getContentSize();
    // The scaled size counts: content 400 high at scale 2 in a view 200 high gives 200 - 800 =
    // -600.
    return {view.width - content.width * container_->getScaleX(),
            view.height - content.height * container_->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const {
    return {0.0f, 0.0f};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // Short content keeps its top at the view's top and its left side at the view's left.
    return {std::clamp(offset.x, std::min(low.x, high.x), high.x),
            std::clamp(offset.y, low.y, std::max(low.y, high.y))};
}

Vec2 ScrollView::alongDirection(Vec2 v) const {
    switch (direction_) {
        case Direction::Horizontal:
            return {v.x, 0.0f};
        case Direction::Vertical:
            return {0.0f, v.y};
        case Direction::Both:
            break;
    }
    return v;
}

void ScrollView::moveContainer(Vec2 offset) {
    container_->setPosition(offset);
}

bool ScrollView::isAnimatingOffset() const {
    // The running action itself is the state, so no flag has to be kept in step with it.
    return container_->getActionByTag(OFFSET_ANIMATION_TAG) != nullptr;
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedOffsetDuration);
        return;
    }
    // A running glide or leftover speed would carry the content away from the new offset. When
    // bounceable, an offset past the edges is accepted and update() springs it back.
    container_->stopActionByTag(OFFSET_ANIMATION_TAG);
    velocity_ = {};
    moveContainer(bounceable_ ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration) {
    container_->stopActionByTag(OFFSET_ANIMATION_TAG);
    velocity_ = {};
    RefPtr<MoveTo> glide = MoveTo::create(duration, bounceable_ ? offset : clampOffset(offset));
    glide->setTag(OFFSET_ANIMATION_TAG);
    container_->runAction(glide);
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    listener_->setEnabled(enabled);
    if (!enabled) {
        // While dragging_ is set, update() only measures speed; clearing it lets coasting and
        // spring-back go on.
        dragging_ = false;
    }
}

std::optional<Rect> ScrollView::getClipRect() const {
    if (!clipping_) {
        return std::nullopt;
    }
    return Rect(Vec2(), getViewSize());
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // One finger at a time: a second touch is not claimed while the first is dragging.
    if (!touchEnabled_ || dragging_) {
        return false;
    }
    const Vec2 local = convertTouchToNodeSpace(*touch);
    if (!Rect(Vec2(), getViewSize()).containsPoint(local)) {
        return false;
    }
    container_->stopActionByTag(OFFSET_ANIMATION_TAG);
    dragging_ = true;
    touchMoved_ = false;
    touchStart_ = local;
    pendingDrag_ = {};
    velocity_ = {};
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!dragging_) {
        return;
    }
    const Vec2 local = convertTouchToNodeSpace(*touch);
    if (!touchMoved_) {
        // Only movement along the scroll direction counts. In a vertical view, 30 points sideways
        // and 4 up measure 4, so the touch is not yet a scroll.
        if (alongDirection(local - touchStart_).length() < DRAG_THRESHOLD) {
            return;
        }
        touchMoved_ = true;
        Director::getInstance().getEventDispatcher().cancelOtherClaimers(*touch, listener_.get());
    }
    // Only the step since the last touch position is applied, so the content does not jump by the
    // threshold distance when scrolling starts.
    const Vec2 delta = alongDirection(local - convertToNodeSpace(touch->getPreviousLocation()));
    const Vec2 offset = getContentOffset();
    Vec2 wanted = offset + delta;
    if (bounceable_) {
        const Vec2 inside = clampOffset(wanted);
        // Each axis resists by itself. At offset 0 with the upper edge at 0, a step of 20 would
        // land outside and moves the content 10.
        if (wanted.x != inside.x) {
            wanted.x = offset.x + delta.x * kEdgeResistance;
        }
        if (wanted.y != inside.y) {
            wanted.y = offset.y + delta.y * kEdgeResistance;
        }
    } else {
        wanted = clampOffset(wanted);
    }
    moveContainer(wanted);
    // The finger's full movement is kept, without edge resistance, and several moves may add up
    // before the next update().
    pendingDrag_ += delta;
}

void ScrollView::onTouchEnded(Touch*, Event*) {
    endDrag();
}

void ScrollView::onTouchCancelled(Touch*, Event*) {
    endDrag();
}

void ScrollView::endDrag() {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    if (!touchMoved_) {
        velocity_ = {};
    }
}

void ScrollView::update(float dt) {
    // The speed below is divided by dt.
    if (dt <= 0.0f) {
        return;
    }
    if (dragging_) {
        // The release speed: the movement of the last frames, the latest counting most.
        velocity_ = velocity_ * 0.5f + pendingDrag_ * (0.5f / dt);
        pendingDrag_ = {};
        return;
    }
    // The action is moving the container; coasting or springing back now would work against it.
    if (isAnimatingOffset()) {
        return;
    }
    Vec2 offset = getContentOffset();
    const Vec2 start = offset;
    // From rest, 8 points dragged in 0.016 s gave 250 points per second above, half the finger's
    // 500; this is the kind of speed that is used up here.
    if (velocity_.length() > kMinSpeed) {
        offset += velocity_ * dt;
        velocity_ = velocity_ * std::exp(-kDeceleration * dt);
        const Vec2 inside = clampOffset(offset);
        if (inside != offset) {
            if (bounceable_) {
                velocity_ = velocity_ * std::exp(-kEdgeBrake * dt);
            } else {
                offset = inside;
                velocity_ = {};
            }
        }
    } else {
        velocity_ = {};
    }
    // Runs at rest too, so content left outside the edges by a new size or offset also returns.
    // With dt 0.016 a distance of 100 shrinks to about 82.5. The shrinking alone would never quite
    // arrive, hence the snap below half a point.
    const Vec2 inside = clampOffset(offset);
    if (inside != offset) {
        const Vec2 past = offset - inside;
        offset = inside + past * std::exp(-kSpringBack * dt);
        if ((offset - inside).length() < 0.5f) {
            offset = inside;
            velocity_ = {};
        }
    }
    if (offset != start) {
        moveContainer(offset);
    }
}

}  // namespace engine
