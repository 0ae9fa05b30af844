#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The engine's own command-line options:
//   --headless                 no window: offscreen drawing, a frame clock as fast as it goes
//   --frames N                 headless: stop after N frames (else when the game ends itself);
//                              at most ten million
//   --dt S                     headless: seconds per frame (default: the animation interval);
//                              above 0 and at most 1
//   --screenshot FILE          headless: a PNG of the last frame
//   --screenshot-every N DIR   headless: a PNG of every Nth frame into DIR
//   --no-render                headless: draw nothing at all (no screenshots then)
// Everything else is handed back untouched, in order, for the program's own options. A value may
// also follow its option after "=" (--frames=60).
struct AppOptions {
    bool headless = false;
    std::optional<long> frames;
    std::optional<float> dt;
    std::string screenshot;
    long screenshotEvery = 0;
    std::string screenshotDir;
    bool noRender = false;

    struct Parsed;
    // argv[0] is the program's name and is skipped.
    static Parsed parse(int argc, const char* const* argv);
    static Parsed parse(const std::vector<std::string>& args);
    // The lines describing the options above, for a usage message.
    static std::string usage();
};

struct AppOptions::Parsed {
    AppOptions options;
    // Arguments that are not the engine's, in their order.
    std::vector<std::string> rest;
    // Why the arguments are unusable ("--frames needs a whole number, not 'x'"); empty when fine.
    std::string error;
};

}  // namespace engine
