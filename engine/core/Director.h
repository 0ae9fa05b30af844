#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ActionManager.h"
#include "engine/core/Color.h"
#include "engine/core/DrawList.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FrameTiming.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Renderer;
class TransitionFade;

// Runs one scene at a time and drives the frame. One frame, `mainLoop(dt)`, does in this order:
//   1. switch to the scene asked for by replaceScene, if any;
//   2. deliver the touches queued since the last frame, in order;
//   3. run the scheduled updates and timed callbacks (Scheduler), unless paused;
//   4. step the actions (ActionManager), unless paused;
//   5. draw the running scene, then the notification node, through the renderer, when one is set.
// While the animation is stopped (the application is in the background, or waits for a video)
// a frame does nothing at all, and touches queued meanwhile are dropped, unless there is a
// notification node.
//
// The notification node is a tree of its own above the running scene, for what the host shows
// over the game (its alerts, stand-ins for native screens). It survives scene changes and is
// drawn after the running scene, above any transition. Its scene-graph listeners get a touch
// before every other listener, fixed priorities below 0 included, and still get touches while a
// transition or a stopped animation keeps them from the scene. It goes on running while the
// scene is frozen: while paused, steps 3 and 4 still run for the notification node's tree
// alone; while stopped, a frame still delivers touches (to the notification node's listeners
// only), runs steps 3 and 4 for its tree alone and draws the frozen scene with the node on top.
// What the scene is given to do meanwhile (a new node, a new action) waits like the rest of it.
//
// The design resolution (640 × 1136 unless set) is stretched to the window exactly.
class Director {
  public:
    static Director& getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // Scenes. runWithScene starts the first scene at once; replaceScene swaps at the start of
    // the next frame (so the old scene's handler that asked for it finishes undisturbed).
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // Fades the screen out to `color` over half of `duration`, swaps the scenes, and fades the
    // new one in over the other half. Touches are ignored meanwhile.
    void replaceScene(Scene* scene, float duration, Color3B color);
    // The scene on screen (a fade transition while one runs).
    Scene* getRunningScene() const { return runningScene_.get(); }
    // The scene whose tree receives touches: the running scene, or none during a transition.
    Scene* getTouchableScene() const;

    // Paused: no scheduled updates and no actions, but touches are delivered and frames drawn.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Stopped: frames do nothing but serve the notification node. Stopping cancels the touches
    // in progress on the scene.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // The tree above the running scene (see the class comment); null removes it. The node is
    // entered (onEnter) at once; the one it replaces is exited and cleaned up. A node that has a
    // parent is refused.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return notificationNode_.get(); }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    void setDesignResolutionSize(const Size& size) { designSize_ = size; }
    const Size& getWinSize() const { return designSize_; }
    const Size& getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {}; }

    // Input, in design space; delivered at the start of the next frame.
    void queueTouch(EventDispatcher::TouchPhase phase, int id, const Vec2& location);

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    void setClearColor(Color4B color) { clearColor_ = color; }

    void mainLoop(float dt);
    // Draws one frame: beginFrame, the running scene, the notification node, endFrame.
    void drawScene(Renderer& renderer);

    // Asks for the pictures that no node holds any more to be released at the end of this
    // frame: a screen was left. Leaving a scene asks for it by itself.
    void releaseUnusedPictures() { releasePictures_ = true; }

    // The application asked to quit (the window loop ends after this frame).
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    std::uint64_t getTotalFrames() const { return totalFrames_; }
    // What the last mainLoop cost; its frame is the count of frames before it.
    const FrameTiming& getLastFrameTiming() const { return lastFrameTiming_; }
    float getDeltaTime() const { return deltaTime_; }

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }

    // Ends the running scene and the notification node and forgets every scene, action,
    // callback, listener and setting:
    // the state of a fresh process (tests start from it; the application ends with it).
    void reset();

  private:
    friend class TransitionFade;

    struct QueuedTouch {
        EventDispatcher::TouchPhase phase;
        int id;
        Vec2 location;
    };

    Director() = default;
    void setNextScene();
    void finishTransition(Scene* incoming);
    void exitScene(Scene* scene);
    void exitNotificationNode();
    void deliverQueuedTouches();
    // The scene's touches are shut off during a transition and while stopped.
    void updateTouchGate();
    // Steps 3 and 4 of a frame for the notification node's tree only.
    void stepNotificationTree(float dt);
    // Pauses, or resumes where nothing else pauses them, the actions of every node of the
    // running scene (and of a transition's scenes).
    void holdSceneActions(bool hold);

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    DrawList drawList_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    RefPtr<Node> notificationNode_;
    std::vector<QueuedTouch> queuedTouches_;
    std::vector<QueuedTouch> deliveringTouches_;
    Renderer* renderer_ = nullptr;
    Color4B clearColor_{0, 0, 0, 255};
    Size designSize_{640.0f, 1136.0f};
    double animationInterval_ = 1.0 / 60.0;
    std::uint64_t totalFrames_ = 0;
    FrameTiming lastFrameTiming_;
    float deltaTime_ = 0.0f;
    bool paused_ = false;
    bool animating_ = true;
    bool endRequested_ = false;
    bool releasePictures_ = false;
};

}  // namespace engine
