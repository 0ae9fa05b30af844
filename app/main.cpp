// The game on the desktop: a window, or headless with --headless (see --help).
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/AssetPaths.h"
#include "app/DataDirectory.h"
#include "app/Demo.h"
#include "app/DesktopHostOverlay.h"
#include "app/DesktopKeys.h"
#include "app/FrameStatsFile.h"
#include "app/GameApplication.h"
#include "app/PictureMemory.h"
#include "app/ProgramOptions.h"
#include "app/ScriptDriver.h"
#include "app/WindowPlacementFile.h"
#include "engine/app/CommandLine.h"
#include "engine/app/RunApplication.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/OutputFile.h"
#include "engine/backend/SdlWindow.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "game/Clock.h"
#include "platform/Host.h"
#include "platform/desktop/PrintableText.h"

namespace fs = std::filesystem;

namespace {

constexpr int CANNOT_START = 1;
// The icon the asset generator draws for the window's title bar.
constexpr const char* WINDOW_ICON = "icons/pomerune-64.png";

void quitOnHangUp(int) {
    ::kill(::getpid(), SIGTERM);
}

// A closed terminal or a logged-out session ends the game as a request to quit does, with its
// final save: the window turns SIGTERM into its quit, so a hang-up is passed on as one. A hang-up
// that is ignored (nohup) stays ignored.
void quitOnHangUpLikeTerminate() {
    struct sigaction previous {};
    if (::sigaction(SIGHUP, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction hangUp {};
    hangUp.sa_handler = quitOnHangUp;
    sigemptyset(&hangUp.sa_mask);
    hangUp.sa_flags = SA_RESTART;
    ::sigaction(SIGHUP, &hangUp, nullptr);
}

std::string defaultDataDirectory() {
    // A default folder that cannot be made is reported once, by the check below.
    engine::setLogSink([](std::string_view) {});
    std::string path = engine::FileUtils::getInstance().getWritablePath();
    engine::setLogSink({});
    return path;
}

// Where a file the run wrote is, in one line, so that a relative path given from anywhere is found.
void announceOutput(const std::string& program, const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    std::cout << program << ": wrote "
              << platform::printableText((error ? fs::path(path) : absolute).string()) << "\n";
}

// Without a window the game is shown as the demo, unless a script was meant for the window.
int runWithoutWindow(const std::string& program, const std::string& why,
                     const ProgramOptions& options, const std::string& programPath) {
    if (!options.scriptFile.empty()) {
        std::cerr << program << ": " << why
                  << "; add --headless to run the script without a window\n";
        return CANNOT_START;
    }
    std::cout << program << ": " << why << "; playing the demo headless instead\n";
    return Demo::runAndReport(programPath, options.assetDirs, std::cout, std::cerr);
}

// The window's keys, its icon, its remembered place and mute, and what it does without a display.
engine::WindowHooks windowHooks(const std::string& program, const ProgramOptions& options,
                                const std::string& programPath, const std::string& dataDir,
                                const engine::RefPtr<DesktopHostOverlay>& overlay) {
    engine::WindowHooks hooks;
    if (options.engine.headless) {
        return hooks;
    }
    std::string problem;
    hooks.placement = WindowPlacementFile::load(dataDir, &problem);
    if (!problem.empty()) {
        std::cerr << program << ": " << platform::printableText(problem) << "\n";
    }
    const auto muted = std::make_shared<bool>(WindowPlacementFile::loadMuted(dataDir));
    hooks.startMuted = *muted;
    hooks.muteSwitched = [muted, overlay](bool nowMuted) {
        *muted = nowMuted;
        if (overlay) {
            overlay->showMuteSign(nowMuted);
        }
    };
    hooks.placementAtEnd = [program, dataDir, muted](const engine::WindowPlacement& placement) {
        std::string why;
        if (!WindowPlacementFile::save(dataDir, placement, &why, *muted)) {
            std::cerr << program << ": " << platform::printableText(why) << "\n";
        }
    };
    hooks.keyPressed = [](engine::WindowKey key) { DesktopKeys::press(key); };
    const std::string icon = engine::FileUtils::getInstance().fullPathForFilename(WINDOW_ICON);
    if (!icon.empty()) {
        hooks.icon = engine::ImageIO::loadImage(icon);
    }
    hooks.withoutWindow = [program, options, programPath](const std::string& why) {
        return runWithoutWindow(program, why, options, programPath);
    };
    return hooks;
}

}  // namespace

int main(int argc, char** argv) {
    returnFreedPicturesToTheSystem();
    const std::string program = fs::path(argv[0]).filename().string();
    const ProgramOptions::Parsed parsed = ProgramOptions::parse(argc, argv);
    if (!parsed.error.empty()) {
        return engine::CommandLine::refuse(std::cerr, program,
                                           platform::printableText(parsed.error),
                                           ProgramOptions::usage(program));
    }
    const ProgramOptions& options = parsed.options;
    if (options.help) {
        std::cout << ProgramOptions::usage(program);
        return 0;
    }
    if (options.version) {
        std::cout << engine::CommandLine::versionLine(program) << "\n";
        return 0;
    }
    const fs::path generated = AssetPaths::findGeneratedAssets(AssetPaths::programFolder(argv[0]));
    if (generated.empty() && options.assetDirs.empty()) {
        std::cerr << program << ": " << AssetPaths::whyNoneFound(AssetPaths::programFolder(argv[0]))
                  << "\n";
        return CANNOT_START;
    }
    for (const std::string& folder : options.assetDirs) {
        std::error_code error;
        if (!fs::is_directory(folder, error)) {
            std::cerr << program << ": --assets " << platform::printableText(folder)
                      << ": no such folder\n";
            return engine::CommandLine::BAD_ARGUMENTS;
        }
    }
    if (const std::string why = engine::whyNotAnOutputFile(options.engine.screenshot);
        !why.empty()) {
        std::cerr << program << ": --screenshot " << platform::printableText(why) << "\n";
        return engine::CommandLine::BAD_ARGUMENTS;
    }
    std::optional<Script> script;
    if (!options.scriptFile.empty()) {
        script = Script::load(options.scriptFile);
        if (!script->error.empty()) {
            std::cerr << program << ": " << platform::printableText(script->error) << "\n";
            return engine::CommandLine::BAD_ARGUMENTS;
        }
    }
    std::unique_ptr<FrameStatsFile> frameStats;
    if (!options.frameStatsFile.empty()) {
        FrameStatsFile::Opened opened = FrameStatsFile::open(options.frameStatsFile);
        if (!opened.file) {
            std::cerr << program << ": --frame-stats " << platform::printableText(opened.error)
                      << "\n";
            return engine::CommandLine::BAD_ARGUMENTS;
        }
        frameStats = std::move(opened.file);
    }

    if (options.demo) {
        return Demo::runAndReport(argv[0], options.assetDirs, std::cout, std::cerr);
    }
    // Checked before anything starts SDL's video, which prints on its own when it finds none,
    // and before the data directory is touched.
    if (!options.engine.headless) {
        if (const std::string why = engine::SdlWindow::whyNoDisplay(); !why.empty()) {
            return runWithoutWindow(program, why, options, argv[0]);
        }
    }

    const std::string dataDir = options.dataDir.empty() ? defaultDataDirectory() : options.dataDir;
    // Held until the program ends, past the last save.
    const DataDirectory::Opened data = DataDirectory::open(dataDir);
    if (!data.directory) {
        std::cerr << program << ": " << platform::printableText(data.error) << "\n";
        return CANNOT_START;
    }

    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(dataDir);
    files.setSearchPaths(AssetPaths::searchPaths(options.assetDirs, generated));

    engine::Director& director = engine::Director::getInstance();
    const engine::RefPtr<DesktopHostOverlay> overlay = DesktopHostOverlay::install(
        dataDir,
        options.verbose ? platform::HostLog(platform::writeHostLogToStandardError)
                        : platform::HostLog([](const std::string&) {}),
        platform::writeHostLogToStandardError);

    std::optional<ScriptDriver> driver;
    if (script) {
        driver.emplace(std::move(*script), [&overlay](int index) {
            return overlay && overlay->pressAlertButton(index);
        });
    }
    // A run on a frame clock keeps game time too, from the wall time at launch on, so that a
    // script's waits are game seconds on any machine; a window in real time keeps the wall clock,
    // and time away from the game counts.
    std::optional<FrameClock> gameClock;
    if (options.engine.headless || options.engine.dt) {
        gameClock.emplace();
    }
    engine::FrameHook beforeFrame;
    if (driver || gameClock) {
        beforeFrame = [&driver, &gameClock, &director](float dt, const engine::Texture* lastFrame) {
            if (gameClock) {
                gameClock->advance(dt);
            }
            if (driver) {
                driver->beforeFrame(dt, lastFrame);
                if (driver->isFinished()) {
                    director.end();
                }
            }
        };
    }

    engine::FrameEndHook frameEnded;
    if (frameStats) {
        frameEnded = [&frameStats](const engine::FrameTiming& timing) { frameStats->add(timing); };
    }

    quitOnHangUpLikeTerminate();
    GameApplication application;
    int status = engine::runApplication(application, options.engine, argv[0], beforeFrame,
                                        windowHooks(program, options, argv[0], dataDir, overlay),
                                        frameEnded);
    if (frameStats) {
        if (frameStats->close()) {
            announceOutput(program, options.frameStatsFile);
        } else {
            std::cerr << program << ": --frame-stats "
                      << platform::printableText(options.frameStatsFile)
                      << " could not be written whole\n";
            status = status == 0 ? CANNOT_START : status;
        }
    }
    if (driver) {
        for (const std::string& file : driver->getWrittenFiles()) {
            announceOutput(program, file);
        }
    }
    if (status == 0 && !options.engine.screenshot.empty()) {
        announceOutput(program, options.engine.screenshot);
    }
    if (status == 0 && options.engine.screenshotEvery > 0) {
        announceOutput(program, options.engine.screenshotDir);
    }
    if (driver && !driver->getFailure().empty()) {
        std::cerr << program << ": " << platform::printableText(driver->getFailure()) << "\n";
        status = driver->getExitStatus();
    }
    director.reset();
    platform::setHost(nullptr);
    return status;
}
