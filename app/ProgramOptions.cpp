/*
 * Splits the command line between the game and the engine. parse() walks the arguments once,
 * stores the options it knows and collects the others in engineArgs; takeWindowDt() then takes
 * --dt out of that list for a window run, and the engine's parser gets what remains. The first
 * problem met ends the parsing with its text in error. Arguments that neither side knows are
 * reported as unknown.
 */
#include "app/ProgramOptions.h"

#include <algorithm>

#include "engine/app/CommandLine.h"

namespace {

// The engine's parser takes --dt for headless runs only; the game's window takes it too, so that
// a script plays at the same frame clock in both. It is checked by the same rule.
std::string takeWindowDt(std::vector<std::string>& engineArgs, engine::AppOptions& options) {
    // With --headless present the option stays in the list, and the engine's parser reads it
    // itself.
    if (std::find(engineArgs.begin(), engineArgs.end(), "--headless") != engineArgs.end()) {
        return {};
    }
    const auto dt = std::find(engineArgs.begin(), engineArgs.end(), "--dt");
    if (dt == engineArgs.end()) {
        return {};
    }
    if (dt + 1 == engineArgs.end()) {
        return "--dt needs a number of seconds";
    }
    // A made-up headless command line puts the value through the engine's own check: a value of
    // 0.02 is parsed as --headless --dt 0.02. Only dt is taken from the result, so the run itself
    // does not turn headless.
    const engine::AppOptions::Parsed checked =
        engine::AppOptions::parse({"--headless", "--dt", *(dt + 1)});
    if (!checked.error.empty()) {
        return checked.error;
    }
    options.dt = checked.options.dt;
    // The option and its value both leave the list, as the engine's parser does not take --dt
    // without --headless. dt + 2 is in range because dt + 1 was checked above.
    engineArgs.erase(dt, dt + 2);
    return {};
}

}  // namespace

ProgramOptions::Parsed ProgramOptions::parse(int argc, const char* const* argv) {
    return parse(engine::CommandLine::arguments(argc, argv));
}

ProgramOptions::Parsed ProgramOptions::parse(const std::vector<std::string>& given) {
    // From here on an option and its value are two arguments, even when given as --data-dir=DIR;
    // the exact comparisons below rely on that.
    const std::vector<std::string> args = engine::CommandLine::splitValues(given);
    Parsed parsed;
    ProgramOptions& options = parsed.options;
    std::vector<std::string> engineArgs;
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string& arg = args[i];
        // Returns the argument after arg and moves i onto it, so that the loop does not read the
        // value as an option. When it is missing or empty, the error is set, which also ends the
        // loop, and the caller gets an empty string.
        const auto value = [&](const char* what) -> std::string {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                parsed.error = arg + " needs " + what;
                return {};
            }
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--data-dir") {
            options.dataDir = value("a folder");
        } else if (arg == "--assets") {
            // An empty folder means that value() has already set the error.
            if (std::string folder = value("a folder"); !folder.empty()) {
                options.assetDirs.push_back(std::move(folder));
            }
        } else if (arg == "--script") {
            options.scriptFile = value("a file name");
        } else if (arg == "--frame-stats") {
            options.frameStatsFile = value("a file name");
        } else {
            // Values of engine options land here too, as arguments of their own, so the order must
            // be kept.
            engineArgs.push_back(arg);
        }
    }
    if (!parsed.error.empty()) {
        return parsed;
    }
    // Held apart because options.engine is replaced as a whole further down; the dt is put back
    // after that.
    engine::AppOptions windowClock;
    parsed.error = takeWindowDt(engineArgs, windowClock);
    if (!parsed.error.empty()) {
        return parsed;
    }
    engine::AppOptions::Parsed engineParsed = engine::AppOptions::parse(engineArgs);
    options.engine = engineParsed.options;
    if (windowClock.dt) {
        options.engine.dt = windowClock.dt;
    }
    if (!engineParsed.error.empty()) {
        parsed.error = engineParsed.error;
    } else if (!engineParsed.rest.empty()) {
        // What the engine's parser left over is nobody's option; the first one is named.
        parsed.error = "unknown option: " + engineParsed.rest.front();
    }
    return parsed;
}

std::string ProgramOptions::usage(const std::string& programName) {
    return "usage: " + programName +
           " [options]\n"
           "  --data-dir DIR             keep the save, settings and posts in DIR\n"
           "                             (default: $XDG_DATA_HOME/pomerune)\n"
           "  --assets DIR               look for pictures and sounds in DIR first (repeatable)\n"
           "  --script FILE              run the steps in FILE, then quit\n"
           "  --frame-stats FILE         write each frame's update and draw time to FILE (CSV)\n"
           "  --demo                     play a short demo headless into a temporary folder and\n"
           "                             write its screenshots there (also what runs when\n"
           "                             there is no display)\n"
           "  --verbose                  also print what the desktop's stand-in for the phone\n"
           "                             does (advertising, the screen's sleep, posts)\n"
           "  --version                  print the version\n"
           "  --help                     show this list\n"
           "A value may also follow its option after '=' (--data-dir=DIR).\n" +
           engine::AppOptions::usage() +
           "                             (--dt fixes the frame clock of the window too)\n"
           "Game time: headless, and in a window with --dt, the game's clock follows the frames\n"
           "from the wall time at launch on, so a script's waits are game seconds on any\n"
           "machine; a window without --dt keeps the wall clock.\n"
           "Script steps, one per line (# starts a comment):\n"
           "  wait SECONDS | tap X Y | drag X1 Y1 X2 Y2 SECONDS | tapnode NAME-OR-TAG\n"
           "  alert INDEX | screenshot PATH | tree PATH | quit\n"
           "  X and Y are design coordinates of the 640 x 1136 screen, origin bottom left;\n"
           "  tapnode takes a name, a class (for a node without a name) or a tag, as tree shows\n"
           "  them; alert 0 is the first button.\n";
}
