#pragma once

#include <string>
#include <vector>

#include "engine/app/AppOptions.h"

// The command line of the program pomerune: the engine's options (window or headless, frames,
// frame clock, screenshots) and the game's own: where the save lives, extra asset folders, a
// script of steps to run, and --help.
struct ProgramOptions {
    engine::AppOptions engine;
    // The folder of the save, settings, posts and screenshots; empty for the default.
    std::string dataDir;
    // Asset folders searched before the generated one, in the order given.
    std::vector<std::string> assetDirs;
    // A file of steps to run; empty for none.
    std::string scriptFile;
    // Where each frame's update and draw time go as CSV; empty for nowhere.
    std::string frameStatsFile;
    // Play the built-in demo headless in a temporary folder (see app/Demo.h) instead of the game.
    bool demo = false;
    // The desktop host's log lines on standard error (its errors are printed always).
    bool verbose = false;
    bool help = false;
    bool version = false;

    struct Parsed;
    // argv[0] is the program's name and is skipped.
    static Parsed parse(int argc, const char* const* argv);
    static Parsed parse(const std::vector<std::string>& args);
    // Every option, the engine's included, as printed by --help and after a bad option.
    static std::string usage(const std::string& programName);
};

struct ProgramOptions::Parsed {
    ProgramOptions options;
    // Why the arguments are unusable; empty when fine.
    std::string error;
};
