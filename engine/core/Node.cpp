/*
 * Implements the scene tree: ownership and order of children, entering and leaving the running
 * state, transforms, and drawing. A parent holds references to its children, which point back with
 * a plain pointer, and keeps them sorted by z-order; drawing relies on that sorting. Adding to a
 * running parent calls onEnter down the subtree, and removal calls onExit and then, if asked,
 * cleanup. Actions, scheduled callbacks and listeners live in services reached through the
 * director, and the node's paused flag is passed on to them. Rendering walks the tree, carrying
 * transform and colour downwards into a draw list that is flushed at the end.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/DrawList.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"

namespace engine {

namespace {

// Multiplies two channels as fractions of 255, rounding to nearest. The sum is done in unsigned
// because it exceeds 8 bits: 128 and 128 give (16384 + 127) / 255 = 64, and 255 leaves the other
// value unchanged.
std::uint8_t multiplyChannel(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

Scheduler& scheduler() {
    return Director::getInstance().getScheduler();
}
ActionManager& actionManager() {
    return Director::getInstance().getActionManager();
}
EventDispatcher& eventDispatcher() {
    return Director::getInstance().getEventDispatcher();
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // Children may outlive this node through references held elsewhere, so their back pointers are
    // cleared first.
    for (const RefPtr<Node>& child : children_) {
        child->parent_ = nullptr;
    }
    // What derives from Node is gone already: the actions end without reaching this node.
    actionManager().removeDestroyedTarget(this);
    scheduler().unscheduleAllForTarget(this);
    eventDispatcher().removeEventListenersForTarget(this);
}

RefPtr<Node> Node::create() {
    return makeRef<Node>();
}

bool Node::init(const InitKey&) {
    return true;
}

void Node::setPosition(const Vec2& position) {
    position_ = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

// Walks up only while each ancestor cascades; the first one that does not ends the walk, even if
// nodes above it do. With own opacity 200 under a cascading parent of 128 the result is 100.
std::uint8_t Node::getDisplayedOpacity() const {
    std::uint8_t opacity = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) {
        opacity = multiplyChannel(opacity, p->opacity_);
    }
    return opacity;
}

Color3B Node::getDisplayedColor() const {
    Color3B color = color_;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        color = {multiplyChannel(color.r, p->color_.r), multiplyChannel(color.g, p->color_.g),
                 multiplyChannel(color.b, p->color_.b)};
    }
    return color;
}

// A parented node must go through its parent: writing the field directly would leave the parent's
// list out of order.
void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

// Does nothing for a null child, for one that already has a parent, or for the node itself. The
// child is linked and in the list before onEnter runs, so its handler can already reach the parent
// and the scene.
void Node::addChild(Node* child, int localZOrder) {
    if (!child || child->parent_ || child == this) {
        return;
    }
    child->parent_ = this;
    insertChild(child, localZOrder);
    if (running_) {
        child->onEnter();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The tag is set only when the child has no parent, so a refused add leaves a child that sits
    // elsewhere untouched. It is in place before onEnter runs.
    if (child && !child->parent_) {
        child->setTag(tag);
    }
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->parent_) {
        child->setName(name);
    }
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    // Children stay sorted by z-order; a newcomer goes after every sibling of equal z-order.
    auto position = std::upper_bound(
        children_.begin(), children_.end(), localZOrder,
        [](int z, const RefPtr<Node>& sibling) { return z < sibling->localZOrder_; });
    children_.insert(position, RefPtr<Node>(child));
}

// Returns the number of children when the node is not among them, null included; callers test for
// that value.
std::size_t Node::indexOfChild(const Node* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            return i;
        }
    }
    return children_.size();
}

void Node::detachChild(std::size_t index, bool cleanup) {
    // This reference keeps the child alive through its handlers and past the erase, which may drop
    // the parent's last one.
    const RefPtr<Node> child = children_[index];
    if (running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit and cleanup may have changed the children already.
    const std::size_t current = indexOfChild(child.get());
    if (current < children_.size()) {
        child->parent_ = nullptr;
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(current));
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    const std::size_t index = indexOfChild(child);
    if (index < children_.size()) {
        detachChild(index, cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Takes the last child and reads the list afresh each round, because a child's onExit or
    // cleanup may remove siblings too.
    while (!children_.empty()) {
        detachChild(children_.size() - 1, cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) {
        // The parent may hold the last reference, so this node can be gone once the call returns;
        // nothing may touch it afterwards.
        parent_->removeChild(this, cleanup);
    }
}

// Moves a child without onExit or onEnter. An unchanged z-order keeps its place among equals,
// while a changed one puts it after the siblings already at the new value.
void Node::reorderChild(Node* child, int localZOrder) {
    const std::size_t index = indexOfChild(child);
    if (index == children_.size() || child->localZOrder_ == localZOrder) {
        return;
    }
    // Erasing drops the list's reference, so this one keeps the child alive until it is inserted
    // again.
    const RefPtr<Node> keep = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    insertChild(child, localZOrder);
}

Node* Node::getChildByTag(int tag) const {
    for (const RefPtr<Node>& child : children_) {
        if (child->tag_ == tag) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const RefPtr<Node>& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

// Climbs to the root and returns it if it is a Scene, otherwise null. The scene found need not be
// the running one.
Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// Enters this node before its children. An override must call this version, or neither the node
// nor its subtree starts running.
void Node::onEnter() {
    running_ = true;
    resume();
    // Handlers may add or remove children, so the loop runs over a copy that also keeps them
    // alive. A child removed meanwhile fails the parent test, and one that has already entered is
    // skipped, so onEnter is not repeated.
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

// Mirrors onEnter: the node is marked as stopped and paused first, then the children still
// attached and running are told. Registrations are only paused here; cleanup is what removes them.
void Node::onExit() {
    running_ = false;
    pause();
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

// Drops the actions, callbacks and scene-graph listeners of the whole subtree. Removing a child
// without it keeps them paused, ready to resume if the child is added again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    eventDispatcher().removeEventListenersForTarget(this);
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        child->cleanup();
    }
}

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = position_;
    if (ignoreAnchorPointForPosition_) {
        // Shifting the origin by the anchor makes the position name the bottom-left corner. At
        // position (10, 20), size 100 x 50 and a centred anchor, the origin is (60, 45); unscaled
        // and unrotated, the translation below comes back to (10, 20).
        origin += anchor;
    }
    float cosine = 1.0f;
    float sine = 0.0f;
    if (rotation_ != 0.0f) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    // Positive angles turn clockwise on a y-up screen.
    AffineTransform t;
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    // Chosen so that the anchor point maps exactly onto the origin, which makes it the fixed point
    // of rotation and scale.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        // The parent's matrix goes on the left, so a point passes through the node's own transform
        // first and the root's last.
        t = p->getNodeToParentTransform().concat(t);
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

// The result is in the parent's coordinates and covers this node's content size only, not its
// children.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(Vec2(), contentSize_));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// Like convertToNodeSpace, but measured from the anchor point: with an anchor at (50, 25), node
// point (60, 25) becomes (10, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const {
    return convertToNodeSpace(touch.getLocation());
}

Action* Node::runAction(Action* action) {
    // Passing the paused flag makes an action added to a paused node wait for resume like the
    // others.
    actionManager().addAction(action, this, paused_);
    return action;
}

void Node::stopAction(Action* action) {
    actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager().getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(this, paused_);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, paused_, key);
}

// A repeat count of 0 asks for no run after the first, so the callback fires a single time once
// the delay has passed.
void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

// Affects this node alone; children keep their own state. The flag is stored as well, so that
// actions and callbacks added later start out paused.
void Node::pause() {
    paused_ = true;
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
    eventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resume() {
    paused_ = false;
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
    eventDispatcher().resumeEventListenersForTarget(this);
}

// Tests the point against the clip of this node and of each ancestor, every one moved from its own
// coordinates to world space. Nodes without a clip do not restrict it, so a tree with no clips
// gives true.
bool Node::isWorldPointInsideClips(const Vec2& world) const {
    for (const Node* n = this; n; n = n->parent_) {
        const std::optional<Rect> clip = n->getClipRect();
        if (clip && !n->getNodeToWorldTransform().applyToRect(*clip).containsPoint(world)) {
            return false;
        }
    }
    return true;
}

void Node::render(Renderer& renderer, const AffineTransform& parentToTarget) {
    DrawList list;
    // With both cascade flags false the starting white is not applied: the node shows its own
    // colour and opacity, whatever its ancestors have.
    visit(list, parentToTarget, Color4B(255, 255, 255, 255), false, false);
    list.flush(renderer);
}

void Node::visit(DrawList& list, const AffineTransform& parentToTarget, Color4B parentColor,
                 bool parentCascadesColor, bool parentCascadesOpacity) {
    // Hides the whole subtree. It returns before a clip is pushed, so pushes and pops stay paired.
    if (!visible_) {
        return;
    }
    const AffineTransform nodeToTarget = parentToTarget.concat(getNodeToParentTransform());
    // Children receive this combined value along with this node's cascade flags, and each child
    // applies it only if the matching flag is set.
    Color4B shown(color_, opacity_);
    if (parentCascadesColor) {
        shown.r = multiplyChannel(shown.r, parentColor.r);
        shown.g = multiplyChannel(shown.g, parentColor.g);
        shown.b = multiplyChannel(shown.b, parentColor.b);
    }
    if (parentCascadesOpacity) {
        shown.a = multiplyChannel(shown.a, parentColor.a);
    }
    const std::optional<Rect> clip = getClipRect();
    if (clip) {
        // Pushed before any child or the node itself is added, so the clip covers the entire
        // subtree.
        list.pushClip(nodeToTarget.applyToRect(*clip));
    }
    // Children below 0 go in before the node, the rest after it: with z-orders -1, 0, 2 the
    // sequence is -1, the node, 0, 2. The index carries over between the loops, which works only
    // because the list is sorted.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(list, nodeToTarget, shown, cascadeColor_, cascadeOpacity_);
    }
    list.add(*this, nodeToTarget, shown);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(list, nodeToTarget, shown, cascadeColor_, cascadeOpacity_);
    }
    if (clip) {
        list.popClip();
    }
}

// A plain node draws nothing of its own; subclasses override this to produce output.
void Node::draw(Renderer&, const AffineTransform&, Color4B) {}

}  // namespace engine
