#pragma once

// Drives the running game from outside, the way a player would: steps of a plain-text script
// (pomerune --script FILE), or the same steps from C++ tests over a HeadlessLoop.
//
// A script holds one step per line; a # at the start of a line or after a space begins a comment,
// and blank lines are skipped:
//   wait SECONDS                  let the game run that long (at most a day, 86400)
//   tap X Y                       a finger down and up at a point of the 640 x 1136 design space
//   drag X1 Y1 X2 Y2 SECONDS      a finger moved from one point to the other over that time
//   tapnode NAME-OR-TAG           a tap on the centre of a visible node: by tag when a number,
//                                 else by name, or by class for a node without a name (a fan is
//                                 an OtakuCharacter), as the tree gives them
//   alert INDEX                   press that button of the alert on screen
//   screenshot PATH               the last frame as a PNG
//   tree PATH                     the scene on screen as JSON
//   quit                          end the run (as the end of the script does)

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class HeadlessLoop;
class Node;
class Texture;
}  // namespace engine

struct ScriptStep {
    enum class Kind { Wait, Tap, Drag, TapNode, Alert, Screenshot, Tree, Quit };

    Kind kind = Kind::Quit;
    // The line of the script it came from (1 for the first); 0 for steps made in code.
    int line = 0;
    // wait and drag.
    float seconds = 0.0f;
    // tap (from), drag (from, to).
    engine::Vec2 from;
    engine::Vec2 to;
    // alert.
    int index = 0;
    // tapnode (the name or tag), screenshot and tree (the path).
    std::string text;

    static ScriptStep wait(float seconds);
    static ScriptStep tap(engine::Vec2 at);
    static ScriptStep drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    static ScriptStep tapNode(std::string nameOrTag);
    static ScriptStep alert(int index);
    static ScriptStep screenshot(std::string path);
    static ScriptStep tree(std::string path);
};

struct Script {
    // The file's name as given, for messages.
    std::string fileName;
    std::vector<ScriptStep> steps;
    // "FILE:LINE: why" for the first malformed line, or why the file cannot be read; empty when
    // the script is usable.
    std::string error;

    // The whole text is checked before any step runs.
    static Script parse(std::string_view text, const std::string& fileName);
    static Script load(const std::string& path);
};

class ScriptDriver {
  public:
    // Presses a button of the alert on screen; false when no alert is open or it has no such
    // button.
    using AlertPresser = std::function<bool(int index)>;

    // A step that could not be done ends the run with this status.
    static constexpr int STEP_FAILED_STATUS = 3;

    ScriptDriver(Script script, AlertPresser pressAlert);

    // The frame hook: runs the steps due before a frame of `dt` seconds, queuing the touches
    // that frame delivers. The script is finished after its last step, quit or a failed step.
    void beforeFrame(float dt, const engine::Texture* lastFrame);
    // Runs what is left over a headless loop, frame by frame, until the script is finished.
    void run(engine::HeadlessLoop& loop, float dt);

    bool isFinished() const { return finished_; }
    // 0 when every step was done (or quit came first), STEP_FAILED_STATUS after a failed step.
    int getExitStatus() const { return failure_.empty() ? 0 : STEP_FAILED_STATUS; }
    // "FILE:LINE: why" for the step that failed; empty otherwise.
    const std::string& getFailure() const { return failure_; }
    // The files the screenshot and tree steps wrote, in order.
    const std::vector<std::string>& getWrittenFiles() const { return writtenFiles_; }

    // What tapnode looks for: a visible node (itself and every ancestor shown, its centre not
    // clipped away) with that name, or without a name and of that class as the scene tree gives
    // it, or with that tag when the text is an integer; the notification
    // node's tree first, then the running scene, front-most first. None when there is no such
    // node.
    static engine::Node* findVisibleNode(const std::string& nameOrTag);
    // The same search for the first node that `wanted` accepts.
    static engine::Node* findVisibleNode(const std::function<bool(const engine::Node&)>& wanted);
    // The centre of the node's content in world (design) space.
    static engine::Vec2 worldCentre(const engine::Node& node);

  private:
    // Whether the step at next_ is done; false when it needs the coming frame.
    bool advance(float dt, const engine::Texture* lastFrame);
    // Ends the script with the reason, placed at the step's line.
    void fail(const std::string& why);
    bool tapAtPhase();

    Script script_;
    AlertPresser pressAlert_;
    std::size_t next_ = 0;
    // Progress inside the current step: frames taken and seconds run.
    int phase_ = 0;
    // In double: summed in float, frame times stop adding up long before a day has passed.
    double elapsed_ = 0.0;
    engine::Vec2 tapAt_;
    bool finished_ = false;
    std::string failure_;
    std::vector<std::string> writtenFiles_;
};
