#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class DrawList;
class Renderer;
class Scene;
class Touch;

// A node of the scene graph. A parent holds a reference to each child; children are kept in
// drawing order (local z-order, ties in the order they were added). Coordinates are points in
// the parent's space, origin bottom left, y upwards; rotation is in degrees, clockwise.
//
// Colour and opacity apply to the node itself; they reach the children only when cascading is
// enabled on this node (menus and menu items enable both).
//
// A node that is not part of the running scene (or of the director's notification node) keeps
// its actions, scheduled callbacks and touch listeners, but they stay paused until it enters.
class Node : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    Node();
    ~Node() override;

    static RefPtr<Node> create();
    // Run once, by makeRef only: a derived init takes the key first and hands it to its base's.
    virtual bool init(const InitKey& key);

    // Geometry.
    void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Relative to the content size: (0, 0) bottom left, (0.5, 0.5) centre, (1, 1) top right.
    void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the node's bottom-left corner; scale and rotation still turn
    // about the anchor. Layers, scenes and menus start with it set.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The x scale; meant for nodes scaled evenly.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // Mirroring of what the node draws (sprites use them); children are not mirrored.
    virtual void setFlippedX(bool flipped) { flippedX_ = flipped; }
    virtual void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // Appearance.
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Opacity and colour as drawn: the node's own, multiplied by its ancestors' as far up as
    // each parent cascades.
    std::uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // Siblings draw in ascending local z-order; equal values keep the order they were added in.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    // Drawing happens in ascending global z-order across the whole frame, overriding the tree
    // order; nodes with equal values keep the tree order. Default 0.
    void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Tree. addChild retains the child; a child that already has a parent is not added again.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // `cleanup` stops the child's actions, scheduled callbacks and touch listeners (throughout
    // its subtree); without it they are only paused and come back if the child is added again.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int localZOrder);

    Node* getParent() const { return parent_; }
    // In drawing order.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // The first child with the tag or name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // The scene at the root of this node's tree, or null when the root is not a scene.
    Scene* getScene() const;

    // Life cycle: the node entered or left the running scene (or the notification node's tree).
    // Overrides must call the base.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions, scheduled callbacks and touch listeners of this node and its subtree.
    virtual void cleanup();

    // Transforms.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // As above, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;

    // Actions (run through the director's action manager). The node retains nothing itself:
    // the manager holds the action until it is done or stopped. Returns the action.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    // The first running action with the tag, or null.
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Scheduling (through the director's scheduler). `update` runs once per frame while
    // scheduled; callbacks run every `interval` seconds (0: every frame), `repeat` + 1 times
    // (REPEAT_FOREVER: without end), the first time after `delay` (0: after one interval).
    static constexpr unsigned REPEAT_FOREVER = ~0u;
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Pauses or resumes this node's actions, scheduled callbacks and touch listeners (not the
    // children's). Actions run, callbacks scheduled and listeners added while paused start
    // paused.
    void pause();
    void resume();
    // Paused by pause(), or because the node is off the running trees (not yet entered, or
    // exited); entering resumes it.
    bool isPaused() const { return paused_; }

    // Drawing. `render` draws the node and its subtree into the renderer's current target;
    // `parentToTarget` places the node's parent space in the target (identity: the node's
    // position is in target coordinates). Global z-orders are honoured within the call.
    void render(Renderer& renderer, const AffineTransform& parentToTarget);
    // Adds the subtree's draw commands to `list`. `parentColor` is the parent's displayed colour
    // with its displayed opacity as alpha; the flags say whether the parent passes them on.
    virtual void visit(DrawList& list, const AffineTransform& parentToTarget, Color4B parentColor,
                       bool parentCascadesColor, bool parentCascadesOpacity);
    // Draws this node's own content in node space (0,0 .. content size). `nodeToTarget` takes
    // node space to the target; `displayedColor` is the displayed colour with the displayed
    // opacity as alpha. The base class draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToTarget,
                      Color4B displayedColor);

    // A clip rectangle in node space that applies to this node's subtree, or none.
    virtual std::optional<Rect> getClipRect() const { return std::nullopt; }
    // False when this node or an ancestor clips the world point away, as drawing does: each
    // clip rectangle is taken to world space (its bounding box there, when rotated) and the
    // point must lie inside every one of them.
    bool isWorldPointInsideClips(const Vec2& world) const;

  private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(std::size_t index, bool cleanup);
    std::size_t indexOfChild(const Node* child) const;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorPointForPosition_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = true;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    int localZOrder_ = 0;
    float globalZOrder_ = 0.0f;
    int tag_ = INVALID_TAG;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
};

}  // namespace engine
