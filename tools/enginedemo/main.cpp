// A scene with one of everything the screens combine: a half-transparent panel, a turning band
// with labels on it, a tinted picture, a scroll view whose list overflows it, and wrapped
// Japanese text in the fallback font. Drag the list; the band keeps turning.
//   enginedemo                                   in a window
//   enginedemo --headless --frames 60 --screenshot demo.png
#include <iostream>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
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

}  // namespace

int main(int argc, char** argv) {
    const AppOptions::Parsed parsed = AppOptions::parse(argc, argv);
    if (!parsed.error.empty() || !parsed.rest.empty()) {
        std::cerr << (parsed.error.empty() ? "unknown argument: " + parsed.rest.front()
                                           : parsed.error)
                  << "\n"
                  << AppOptions::usage();
        return 2;
    }
    DemoApplication application;
    return runApplication(application, parsed.options, argv[0]);
}
