#include "engine/app/AppOptions.h"

#include <charconv>
#include <cmath>

#include "engine/app/CommandLine.h"

namespace engine {

namespace {

// A frame longer than a second is no frame clock any more: repeating timers and actions catch up
// on every interval that passed inside a frame, so a long frame runs for ages, and one so long
// that subtracting an interval no longer changes it never ends.
constexpr float MAX_DT = 1.0f;
// A frame shorter than a millisecond makes the longest wait of a script (a day) take more frames
// than any run would step, and one far shorter no longer moves a clock summed in floats at all.
constexpr float MIN_DT = 0.001f;
// Over a day and a half of play at 60 frames a second.
constexpr long MAX_FRAMES = 10'000'000;

// Accepts plain digits up to MAX_FRAMES. The whole text must be used up: "5x" stops early and
// fails, as do "+5" and " 5", since std::from_chars skips neither a plus sign nor spaces.
std::optional<long> parseCount(const std::string& text) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 0 || value > MAX_FRAMES) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> parseSeconds(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value) || value < MIN_DT ||
        value > MAX_DT) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

AppOptions::Parsed AppOptions::parse(int argc, const char* const* argv) {
    return parse(CommandLine::arguments(argc, argv));
}

AppOptions::Parsed AppOptions::parse(const std::vector<std::string>& given) {
    const std::vector<std::string> args = CommandLine::splitValues(given);
    Parsed parsed;
    AppOptions& options = parsed.options;
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                parsed.error = arg + " needs " + what;
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--no-render") {
            options.noRender = true;
        } else if (arg == "--frames") {
            if (const auto text = value("a number of frames")) {
                options.frames = parseCount(*text);
                if (!options.frames) {
                    parsed.error = "--frames needs a whole number from 0 to " +
                                   std::to_string(MAX_FRAMES) + ", not '" + *text + "'";
                }
            }
        } else if (arg == "--dt") {
            if (const auto text = value("a number of seconds")) {
                options.dt = parseSeconds(*text);
                if (!options.dt) {
                    parsed.error =
                        "--dt needs a number of seconds from 0.001 to 1, not '" + *text + "'";
                }
            }
        } else if (arg == "--screenshot") {
            if (const auto text = value("a file name")) {
                options.screenshot = *text;
            }
        } else if (arg == "--screenshot-every") {
            const auto every = value("a number of frames and a folder");
            const auto folder = every ? value("a folder after the number of frames") : std::nullopt;
            if (every && folder) {
                const std::optional<long> count = parseCount(*every);
                if (!count || *count == 0) {
                    parsed.error = "--screenshot-every needs a whole number from 1 to " +
                                   std::to_string(MAX_FRAMES) + ", not '" + *every + "'";
                } else {
                    options.screenshotEvery = *count;
                    options.screenshotDir = *folder;
                }
            }
        } else {
            parsed.rest.push_back(arg);
        }
    }
    if (parsed.error.empty() && !options.headless &&
        (options.frames || options.dt || !options.screenshot.empty() ||
         options.screenshotEvery > 0 || options.noRender)) {
        parsed.error =
            "--frames, --dt, --screenshot, --screenshot-every and --no-render need --headless";
    }
    if (parsed.error.empty() && options.noRender &&
        (!options.screenshot.empty() || options.screenshotEvery > 0)) {
        parsed.error = "--no-render draws nothing, so there are no screenshots to take";
    }
    return parsed;
}

std::string AppOptions::usage() {
    return "  --headless                 run without a window, drawing offscreen\n"
           "  --frames N                 (headless) stop after N frames (at most 10000000)\n"
           "  --dt S                     (headless) seconds per frame, default 1/60, 0.001 to 1\n"
           "  --screenshot FILE          (headless) save the last frame as a PNG\n"
           "  --screenshot-every N DIR   (headless) save every Nth frame into DIR\n"
           "  --no-render                (headless) draw nothing\n";
}

}  // namespace engine
