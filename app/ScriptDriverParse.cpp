/*
 * Turns the text of a script into a list of steps, or into one error that names the file and the
 * line. Script::load reads the file and hands its text to Script::parse, which cuts it into lines,
 * strips comments and outer blanks and gives what is left to parseLine. That picks the command,
 * checks its arguments with the number helpers and builds the step through a ScriptStep factory.
 * Bad input travels back as values: the helpers answer nullopt, parseLine an error text, and the
 * first such text ends the parse.
 */
#include "app/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Node.h"

namespace {

// OUTSIDE_SCREEN spells these two limits out by hand, so they have to change together.
constexpr float DESIGN_WIDTH = 640.0f;
constexpr float DESIGN_HEIGHT = 1136.0f;
// A day: far longer than any step a script needs, and short enough to end.
constexpr float MAX_STEP_SECONDS = 86400.0f;

// The result is a view into the caller's text and lives no longer than it. Taking \r as a blank
// lets files with Windows line ends work: "quit\r" becomes "quit".
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A # at the start of a line or after a space begins a comment that runs to the end of the line.
std::string_view withoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The test for i == 0 comes first so that line[i - 1] is never read before the start.
        // "tapnode a#b" stays whole, while "tap 10 20 # start" is cut to "tap 10 20 ".
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) {
        result.push_back(word);
    }
    return result;
}

// The whole word must be the number: "1.5s" stops at the s and is refused. from_chars also reads
// "inf" and "nan", which the isfinite test turns away.
std::optional<float> number(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// "2.5" stops at the dot and is refused, and so is a value too large for int, which from_chars
// reports as an error.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// One line's step, or why it is malformed.
struct LineResult {
    // Holds a real step only while error is empty; parse tests error first, so a failure must
    // always carry some text.
    ScriptStep step;
    std::string error;
};

LineResult failed(std::string why) {
    return {{}, std::move(why)};
}

std::optional<float> seconds(const std::string& text) {
    const std::optional<float> value = number(text);
    // Both ends are allowed, so "wait 0" is valid.
    return value && *value >= 0.0f && *value <= MAX_STEP_SECONDS ? value : std::nullopt;
}

// The limit in this text is typed out and has to follow MAX_STEP_SECONDS.
std::string secondsWanted(const std::string& command, const std::string& given) {
    return command + " needs a number of seconds from 0 to 86400, not '" + given + "'";
}

std::optional<engine::Vec2> point(const std::string& x, const std::string& y) {
    const std::optional<float> px = number(x);
    const std::optional<float> py = number(y);
    // The edges belong to the screen: 640 1136 is accepted, 640.5 1136 is not.
    if (!px || !py || *px < 0.0f || *px > DESIGN_WIDTH || *py < 0.0f || *py > DESIGN_HEIGHT) {
        return std::nullopt;
    }
    return engine::Vec2(*px, *py);
}

const char* const OUTSIDE_SCREEN = "a point needs X in 0..640 and Y in 0..1136";

// The line must arrive trimmed, because rest is found by skipping command.size() characters from
// its start. Commands with a fixed number of arguments read parts; those taking a name or path
// read rest, so "screenshot my shot.png" keeps its space.
LineResult parseLine(std::string_view line) {
    const std::vector<std::string> parts = words(line);
    const std::string& command = parts.front();
    const std::size_t arguments = parts.size() - 1;
    // Everything after the command, spaces inside kept: names and paths.
    const std::string rest{trim(line.substr(command.size()))};
    if (command == "wait") {
        if (arguments != 1) {
            return failed("wait needs SECONDS");
        }
        const std::optional<float> time = seconds(parts[1]);
        return time ? LineResult{ScriptStep::wait(*time), {}}
                    : failed(secondsWanted(command, parts[1]));
    }
    if (command == "tap") {
        if (arguments != 2) {
            return failed("tap needs X Y");
        }
        const std::optional<engine::Vec2> at = point(parts[1], parts[2]);
        return at ? LineResult{ScriptStep::tap(*at), {}} : failed(OUTSIDE_SCREEN);
    }
    if (command == "drag") {
        if (arguments != 5) {
            return failed("drag needs X1 Y1 X2 Y2 SECONDS");
        }
        const std::optional<engine::Vec2> from = point(parts[1], parts[2]);
        const std::optional<engine::Vec2> to = point(parts[3], parts[4]);
        const std::optional<float> time = seconds(parts[5]);
        // Points are judged before the time, so a drag with both wrong reports the point.
        if (!from || !to) {
            return failed(OUTSIDE_SCREEN);
        }
        return time ? LineResult{ScriptStep::drag(*from, *to, *time), {}}
                    : failed(secondsWanted(command, parts[5]));
    }
    // A name such as "start button" makes wholeNumber answer nullopt, which equals no tag, so it
    // passes the check below. The text is stored as written, without settling here whether it is a
    // name or a tag.
    if (command == "tapnode") {
        if (arguments == 0) {
            return failed("tapnode needs a node's name or tag");
        }
        // Every node without a tag has this one, so it names no node in particular.
        if (wholeNumber(rest) == engine::Node::INVALID_TAG) {
            return failed("tapnode needs a tag other than -1, which every untagged node has");
        }
        return LineResult{ScriptStep::tapNode(rest), {}};
    }
    if (command == "alert") {
        // A missing or extra argument becomes nullopt too, and so shares the message for a bad
        // index.
        const std::optional<int> index = arguments == 1 ? wholeNumber(parts[1]) : std::nullopt;
        return index && *index >= 0 ? LineResult{ScriptStep::alert(*index), {}}
                                    : failed("alert needs a button INDEX of 0 or more");
    }
    if (command == "screenshot") {
        return arguments == 0 ? failed("screenshot needs a PATH")
                              : LineResult{ScriptStep::screenshot(rest), {}};
    }
    if (command == "tree") {
        return arguments == 0 ? failed("tree needs a PATH")
                              : LineResult{ScriptStep::tree(rest), {}};
    }
    if (command == "quit") {
        // quit has no factory: it relies on a default ScriptStep being the quitting one.
        return arguments == 0 ? LineResult{ScriptStep{}, {}}
                              : failed("quit takes nothing after it");
    }
    return failed("unknown step '" + command +
                  "' (wait, tap, drag, tapnode, alert, screenshot, tree, quit)");
}

}  // namespace

// The factories set the kind and just the fields that kind uses, leaving the rest at their
// defaults. They check no ranges; parseLine does that before calling them.
ScriptStep ScriptStep::wait(float time) {
    ScriptStep step;
    step.kind = Kind::Wait;
    step.seconds = time;
    return step;
}

ScriptStep ScriptStep::tap(engine::Vec2 at) {
    ScriptStep step;
    step.kind = Kind::Tap;
    // A tap keeps its point in the field where a drag keeps its start.
    step.from = at;
    return step;
}

ScriptStep ScriptStep::drag(engine::Vec2 start, engine::Vec2 end, float time) {
    ScriptStep step;
    step.kind = Kind::Drag;
    step.from = start;
    step.to = end;
    step.seconds = time;
    return step;
}

ScriptStep ScriptStep::tapNode(std::string nameOrTag) {
    ScriptStep step;
    step.kind = Kind::TapNode;
    step.text = std::move(nameOrTag);
    return step;
}

ScriptStep ScriptStep::alert(int button) {
    ScriptStep step;
    step.kind = Kind::Alert;
    step.index = button;
    return step;
}

ScriptStep ScriptStep::screenshot(std::string path) {
    ScriptStep step;
    step.kind = Kind::Screenshot;
    step.text = std::move(path);
    return step;
}

ScriptStep ScriptStep::tree(std::string path) {
    ScriptStep step;
    step.kind = Kind::Tree;
    step.text = std::move(path);
    return step;
}

Script Script::parse(std::string_view text, const std::string& fileName) {
    Script script;
    script.fileName = fileName;
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number in an error matches the one an editor
        // shows.
        ++lineNumber;
        const std::size_t end = text.find('\n');
        // The comment goes first, so that trim also removes the blanks before it and a line with
        // nothing but a comment becomes empty.
        const std::string_view line = trim(withoutComment(text.substr(0, end)));
        // Without the npos test, end + 1 would wrap to 0 on a last line without a newline and the
        // loop would never end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty()) {
            continue;
        }
        LineResult result = parseLine(line);
        if (!result.error.empty()) {
            // A script with an error holds no steps, not even the good ones before the bad line.
            script.steps.clear();
            script.error = fileName + ":" + std::to_string(lineNumber) + ": " + result.error;
            return script;
        }
        result.step.line = lineNumber;
        script.steps.push_back(std::move(result.step));
    }
    return script;
}

Script Script::load(const std::string& path) {
    std::error_code error;
    std::ifstream file;
    // With the error code passed in, a missing path answers false instead of throwing. Folders and
    // pipes are refused here as well, before an open that could block on a pipe.
    if (std::filesystem::is_regular_file(path, error)) {
        file.open(path, std::ios::binary);
    }
    if (!file.is_open()) {
        Script script;
        script.fileName = path;
        script.error = path + ": cannot read the script";
        return script;
    }
    // An empty file is no error: it gives a script without steps.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return parse(text, path);
}
