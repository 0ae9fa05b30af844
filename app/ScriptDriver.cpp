/*
 * Plays a script's steps against the running game, a little before each frame. beforeFrame() calls
 * advance() for the current step until one needs a frame to pass; next_, phase_ and elapsed_ hold
 * the place in the script and within the step. Touches go through the Director's queue, at points
 * found by searching the node trees from front to back. The first failure is kept in failure_ and
 * ends the script. run() drives a headless loop this way, while other callers may use
 * beforeFrame() directly.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "app/SceneTree.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/OutputFile.h"
#include "engine/core/Director.h"

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

// Frame times summed in floats drift; a wait that is this close to its end is over, so that
// "wait 2" at 1/60 s per frame takes 120 frames, not 121.
constexpr double STEP_TIME_TOLERANCE = 1e-3;

void queueTouch(Phase phase, engine::Vec2 at) {
    engine::Director::getInstance().queueTouch(phase, 0, at);
}

// A node counts as shown only if it and all its ancestors are visible and its centre lies inside
// the clips. The centre decides because that is where a tap on the node goes; one scrolled half
// out of view may fail here.
bool isShown(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return node.isWorldPointInsideClips(ScriptDriver::worldCentre(node));
}

// Children before their parent and the last-drawn child first: the order in which a finger would
// meet them.
engine::Node* findFrontMost(engine::Node* node,
                            const std::function<bool(const engine::Node&)>& wanted) {
    if (!node) {
        return nullptr;
    }
    const auto& children = node->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (engine::Node* found = findFrontMost(child->get(), wanted)) {
            return found;
        }
    }
    // The node itself is tried last, after its whole subtree. Children of a hidden node are still
    // walked, but isShown() turns each of them down through its ancestors.
    return wanted(*node) && isShown(*node) ? node : nullptr;
}

// The whole text must be a number that fits an int: "12" and "-1" are tags, while "12a", "" and a
// number too large give none and are taken as names.
std::optional<int> tagOf(const std::string& text) {
    int tag = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, tag);
    return error == std::errc() && stop == end ? std::optional<int>(tag) : std::nullopt;
}

bool savePicture(const engine::Texture& frame, const std::string& path) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, error);
    }
    return engine::ImageIO::savePng(frame, path);
}

}  // namespace

ScriptDriver::ScriptDriver(Script script, AlertPresser pressAlert)
    : script_(std::move(script)), pressAlert_(std::move(pressAlert)) {}

engine::Node* ScriptDriver::findVisibleNode(const std::string& nameOrTag) {
    const std::optional<int> tag = tagOf(nameOrTag);
    // A numeric text is compared with tags alone, so a node named "12" is not found by it. The
    // class is tried only for nodes without a name.
    return findVisibleNode([&](const engine::Node& node) {
        if (tag) {
            return node.getTag() == *tag;
        }
        return node.getName() == nameOrTag ||
               (node.getName().empty() && SceneTree::className(node) == nameOrTag);
    });
}

engine::Node* ScriptDriver::findVisibleNode(
    const std::function<bool(const engine::Node&)>& wanted) {
    // The notification tree lies above the scene, so a match there wins over one in the scene.
    engine::Director& director = engine::Director::getInstance();
    if (engine::Node* found = findFrontMost(director.getNotificationNode(), wanted)) {
        return found;
    }
    return findFrontMost(director.getRunningScene(), wanted);
}

engine::Vec2 ScriptDriver::worldCentre(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void ScriptDriver::beforeFrame(float dt, const engine::Texture* lastFrame) {
    // Steps that need no frame run one after another in the same call, so a screenshot and a tree
    // after a wait describe the same moment. The place within the step is reset before the next
    // one starts.
    while (!finished_ && next_ < script_.steps.size()) {
        if (!advance(dt, lastFrame)) {
            return;
        }
        ++next_;
        phase_ = 0;
        elapsed_ = 0.0;
    }
    finished_ = true;
}

void ScriptDriver::run(engine::HeadlessLoop& loop, float dt) {
    for (;;) {
        // Called once more after the last frame, so that the final step can complete before the
        // loop ends.
        beforeFrame(dt, loop.getFramebuffer());
        if (finished_) {
            return;
        }
        loop.stepFrames(1, dt);
    }
}

void ScriptDriver::fail(const std::string& why) {
    // Relies on next_ still being at the failing step, so it must be called before beforeFrame()
    // moves on. A step without a line is counted from 1: next_ 2 gives "step 3: ".
    const ScriptStep& step = script_.steps[next_];
    failure_ = step.line > 0 ? script_.fileName + ":" + std::to_string(step.line) + ": " + why
                             : "step " + std::to_string(next_ + 1) + ": " + why;
    finished_ = true;
}

// A finger down at tapAt_ in one frame and up in the next.
bool ScriptDriver::tapAtPhase() {
    // The third call queues nothing and reports the step done, so a tap takes two frames and the
    // next step starts before the third.
    switch (phase_++) {
        case 0:
            queueTouch(Phase::Began, tapAt_);
            return false;
        case 1:
            queueTouch(Phase::Ended, tapAt_);
            return false;
        default:
            return true;
    }
}

bool ScriptDriver::advance(float dt, const engine::Texture* lastFrame) {
    const ScriptStep& step = script_.steps[next_];
    switch (step.kind) {
        case ScriptStep::Kind::Wait:
            // The time is tested before dt is added, so the frame that completes the wait is still
            // played: 0.05 s at 0.02 s a frame lets three frames pass (0.02, 0.04, 0.06) and ends
            // on the fourth call.
            if (elapsed_ + STEP_TIME_TOLERANCE >= step.seconds) {
                return true;
            }
            elapsed_ += dt;
            return false;
        case ScriptStep::Kind::Tap:
            tapAt_ = step.from;
            return tapAtPhase();
        case ScriptStep::Kind::TapNode:
            // The node is looked up once; the finger lifts where it went down, even if the node
            // has moved or gone by then.
            if (phase_ == 0) {
                const engine::Node* node = findVisibleNode(step.text);
                if (!node) {
                    fail("no visible node " + std::string(tagOf(step.text) ? "tagged " : "named ") +
                         step.text);
                    return true;
                }
                tapAt_ = worldCentre(*node);
            }
            return tapAtPhase();
        case ScriptStep::Kind::Drag:
            if (phase_ == 0) {
                queueTouch(Phase::Began, step.from);
                phase_ = 1;
                return false;
            }
            if (phase_ == 1) {
                // This test comes before the division below, so a drag of 0 seconds lifts at its
                // end point without dividing by zero.
                if (elapsed_ + STEP_TIME_TOLERANCE >= step.seconds) {
                    queueTouch(Phase::Ended, step.to);
                    phase_ = 2;
                    return false;
                }
                elapsed_ += dt;
                // For 0.1 s at 0.05 s a frame the finger goes down, moves to 0.5 and 1.0 of the
                // way in the next two frames, and lifts in the one after. The cap keeps a long
                // frame from carrying it past the end.
                const auto progress = static_cast<float>(std::min(1.0, elapsed_ / step.seconds));
                queueTouch(Phase::Moved, step.from + (step.to - step.from) * progress);
                return false;
            }
            return true;
        case ScriptStep::Kind::Alert:
            if (phase_ == 0) {
                if (!pressAlert_ || !pressAlert_(step.index)) {
                    fail("no alert is open with a button " + std::to_string(step.index));
                    return true;
                }
                // One frame passes after the press before the next step runs.
                phase_ = 1;
                return false;
            }
            return true;
        case ScriptStep::Kind::Screenshot:
            // The picture is of the frame drawn before this call, so touches queued in this call
            // do not show in it.
            if (!lastFrame) {
                fail("nothing is drawn in this run, so there is no screenshot to take");
            } else if (const std::string why = engine::whyNotAnOutputFile(step.text);
                       !why.empty()) {
                fail("cannot write the screenshot: " + why);
            } else if (!savePicture(*lastFrame, step.text)) {
                fail("cannot write the screenshot " + step.text);
            } else {
                writtenFiles_.push_back(step.text);
            }
            return true;
        case ScriptStep::Kind::Tree:
            if (const std::string why = engine::whyNotAnOutputFile(step.text); !why.empty()) {
                fail("cannot write the scene tree: " + why);
            } else if (!SceneTree::write(step.text)) {
                fail("cannot write the scene tree " + step.text);
            } else {
                writtenFiles_.push_back(step.text);
            }
            return true;
        case ScriptStep::Kind::Quit:
            // Ends the loop in beforeFrame(), so steps after this one are not run.
            finished_ = true;
            return true;
    }
    return true;
}
