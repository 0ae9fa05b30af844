// A scene with one of everything the screens combine: a half-transparent panel, a turning band
// with labels on it, a tinted picture, a scroll view whose list overflows it, and wrapped
// Japanese text in the fallback font. Drag the list; the band keeps turning.
//   enginedemo                                   in a window
//   enginedemo --headless --frames 60 --screenshot demo.png
#include <iostream>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/RunApplication.h"
#include "engine/core/Director.h"
#include "tools/enginedemo/DemoScene.h"

namespace {

using namespace engine;

class DemoApplication : public Application {
  public:
    std::string getWindowTitle() const override { return "engine demo"; }
    Size getDesignSize() const override { return {640.0f, 1136.0f}; }
    bool applicationDidFinishLaunching() override {
        Director::getInstance().runWithScene(EngineDemoScene::create().get());
        return true;
    }
    void applicationDidEnterBackground() override { Director::getInstance().stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance().startAnimation(); }
};

std::string usage() {
    return "usage: enginedemo [options]\n"
           "Opens a window with one of everything the game's screens combine.\n" +
           AppOptions::usage() +
           "  --version                  print the version\n"
           "  --help                     show this list\n"
           "A value may also follow its option after '=' (--frames=60).\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = "enginedemo";
    const AppOptions::Parsed parsed = AppOptions::parse(argc, argv);
    for (const std::string& arg : parsed.rest) {
        if (arg == "--help" || arg == "-h") {
            std::cout << usage();
            return 0;
        }
        if (arg == "--version") {
            std::cout << CommandLine::versionLine(program) << "\n";
            return 0;
        }
    }
    if (!parsed.error.empty()) {
        return CommandLine::refuse(std::cerr, program, parsed.error, usage());
    }
    if (!parsed.rest.empty()) {
        return CommandLine::refuse(std::cerr, program, "unknown option: " + parsed.rest.front(),
                                   usage());
    }
    DemoApplication application;
    return runApplication(application, parsed.options, argv[0]);
}
