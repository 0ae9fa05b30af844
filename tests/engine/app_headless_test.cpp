/*
 * Runs an application without a window, first by driving a HeadlessLoop by hand and then through
 * runApplication, and checks both the notifications it gets and the pixels it draws.
 * RecordingApplication appends notifications and touches to a log, which most checks compare as a
 * whole sequence, so an extra call fails as surely as a missing one. Launching has to come first,
 * because it builds the scene and the listener that the touch and pixel checks rely on. The
 * Director is shared by the whole process, so the fixture resets it on both sides of a test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/app/RunApplication.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/Texture.h"
#include "engine/core/EventListenerTouchOneByOne.h"

namespace engine {
namespace {

using testing::MarkerNode;

// Records the notifications; its scene is a red marker square with a touch listener that logs.
class RecordingApplication : public Application {
  public:
    std::string getWindowTitle() const override { return "recording"; }
    Size getDesignSize() const override { return {640.0f, 1136.0f}; }
    bool applicationDidFinishLaunching() override {
        // Logged before the check of launches, so a refused launch still leaves a trace.
        log.push_back("launched");
        if (!launches) {
            return false;
        }
        RefPtr<Scene> scene = Scene::create();
        RefPtr<MarkerNode> square = MarkerNode::create(255, {100, 100});
        square->setPosition(0, 0);
        scene->addChild(square);
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* touch, Event*) {
            // The cast drops the decimals that std::to_string would print for a float: 40.0 gives
            // "began 40".
            log.push_back("began " + std::to_string(static_cast<int>(touch->getLocation().x)));
            return true;
        };
        listener->onTouchEnded = [this](Touch*, Event*) { log.push_back("ended"); };
        // A fixed priority ties the listener to no node. Its callbacks point to this application,
        // and TearDown resets the Director while the fixture still owns app.
        Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(listener,
                                                                                       -1);
        Director::getInstance().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { log.push_back("background"); }
    void applicationWillEnterForeground() override { log.push_back("foreground"); }

    // False makes the launch fail before a scene exists.
    bool launches = true;
    std::vector<std::string> log;
};

class HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::getInstance().reset();
        // The process id keeps test processes that run at the same time from deleting each other's
        // folder.
        folder =
            std::filesystem::temp_directory_path() / ("pomerune-app-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        Director::getInstance().reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    RecordingApplication app;
};

TEST_F(HeadlessTest, LaunchesStepsFramesAndDeliversInjectedTouches) {
    HeadlessLoop loop(app);
    ASSERT_TRUE(loop.launch());
    EXPECT_EQ(Application::getInstance(), &app);
    loop.stepFrames(3);
    EXPECT_EQ(loop.getFrameCount(), 3u);
    loop.tap({40, 50});
    EXPECT_EQ(app.log, (std::vector<std::string>{"launched", "began 40", "ended"}));

    // The frame buffer shows the scene: the square at the bottom left (row 0 is the top).
    const Texture* frame = loop.getFramebuffer();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getWidth(), 640);
    // Row 1136 - 10 = 1126 is 10 pixels above the bottom edge, within the square's 100. The point
    // (300, 300) lies outside it and shows the opaque black background.
    EXPECT_EQ(frame->getPixel(10, 1136 - 10), Color4B(255, 0, 0, 255));
    EXPECT_EQ(frame->getPixel(300, 300), Color4B(0, 0, 0, 255));
}

TEST_F(HeadlessTest, BackgroundAndForegroundAreSentOnceEachAndQuitSendsBackground) {
    HeadlessLoop loop(app, HeadlessLoop::Drawing::None);
    ASSERT_TRUE(loop.launch());
    EXPECT_EQ(loop.getFramebuffer(), nullptr);
    loop.touchBegan({5, 5});
    loop.stepFrames(1);
    loop.enterBackground();
    // The repeated call adds no entry to the log. The later quit does, because the application is
    // in the foreground again by then.
    loop.enterBackground();
    loop.enterForeground();
    loop.quit();
    EXPECT_EQ(app.log, (std::vector<std::string>{"launched", "began 5", "background", "foreground",
                                                 "background"}));
}

TEST_F(HeadlessTest, RunnerTakesScreenshotsAndEndsWithTheBackgroundNotification) {
    const std::string last = (folder / "last.png").string();
    const std::string every = (folder / "every").string();
    // The option --screenshot-every takes two values, the interval and then the folder.
    const AppOptions::Parsed parsed = AppOptions::parse(
        std::vector<std::string>{"--headless", "--frames", "4", "--dt", "0.5", "--screenshot", last,
                                 "--screenshot-every", "2", every});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(runApplication(app, parsed.options, "pomerune"), 0);
    EXPECT_EQ(Director::getInstance().getTotalFrames(), 4u);
    EXPECT_EQ(app.log.back(), "background");
    const RefPtr<Texture> shot = ImageIO::loadImage(last);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getStraightPixel(10, 1126), Color4B(255, 0, 0, 255));
    // Frames are numbered from 1, so four frames at an interval of 2 give files 2 and 4.
    EXPECT_TRUE(std::filesystem::exists(folder / "every" / "frame_000002.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "every" / "frame_000004.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "every" / "frame_000003.png"));
}

TEST_F(HeadlessTest, RunnerStopsWhenTheGameEndsOrFailsToLaunch) {
    AppOptions options;
    options.headless = true;
    options.noRender = true;
    // Without --frames the run lasts until the game ends it.
    Director::getInstance().getScheduler().schedule(
        [](float) {
            // The count holds the frames finished before this one. The tenth frame reads 9 and
            // asks for the end, but is still completed, which makes the total 10.
            if (Director::getInstance().getTotalFrames() == 9) {
                Director::getInstance().end();
            }
        },
        nullptr, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, false, "end");
    EXPECT_EQ(runApplication(app, options, "pomerune"), 0);
    EXPECT_EQ(Director::getInstance().getTotalFrames(), 10u);

    // The first run ended the Director, so the second needs a fresh one.
    Director::getInstance().reset();
    app.launches = false;
    app.log.clear();
    EXPECT_EQ(runApplication(app, options, "pomerune"), 1);
    // A failed launch gives exit code 1 and no "background" entry, unlike a run that ends
    // normally.
    EXPECT_EQ(app.log, (std::vector<std::string>{"launched"}));
}

}  // namespace
}  // namespace engine
