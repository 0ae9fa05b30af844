/*
 * Parses short scripts, runs them with a ScriptDriver on a headless loop over a real scene, and
 * checks what they caused: touches with their frame numbers, button presses, written files, exit
 * status and failure text. The fixture's run() does the parsing and running, and can be called
 * several times in one test. Frame count, recorded touches and presses carry on from one run to
 * the next, so tests compare differences or clear the record. Search paths, textures and the
 * director are shared by the process and are put back after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ScriptDriver.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "tests/storage/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using Phase = engine::EventDispatcher::TouchPhase;

// The frame length given to every run, so script seconds turn into frames at 60 to the second.
constexpr float DT = 1.0f / 60.0f;

// Values copied at the moment of the call, so later phases of the same touch cannot change what
// was written down.
struct TouchSeen {
    Phase phase;
    engine::Vec2 at;
    std::uint64_t frame;
};

// A full-screen layer behind everything that writes down every touch it is given.
class TouchRecorder : public engine::Layer {
  public:
    static engine::RefPtr<TouchRecorder> create() {
        engine::RefPtr<TouchRecorder> layer = engine::makeRef<TouchRecorder>();
        layer->addTouchListener(true);
        return layer;
    }
    // Claims the touch by returning true; the drag test counts on its moves and its end arriving
    // here as well.
    bool onTouchBegan(engine::Touch* touch, engine::Event*) override {
        seen(Phase::Began, *touch);
        return true;
    }
    void onTouchMoved(engine::Touch* touch, engine::Event*) override { seen(Phase::Moved, *touch); }
    void onTouchEnded(engine::Touch* touch, engine::Event*) override { seen(Phase::Ended, *touch); }

    std::vector<TouchSeen> touches;

  private:
    // The director's frame number is stored with each touch so that a test can tell whether two of
    // them came in neighbouring frames.
    void seen(Phase phase, const engine::Touch& touch) {
        touches.push_back(
            {phase, touch.getLocation(), engine::Director::getInstance().getTotalFrames()});
    }
};

// The least that a HeadlessLoop can be built on. Its design height of 1136 is the number the
// screenshot test uses to turn scene heights into picture rows.
class IdleApplication : public engine::Application {
  public:
    std::string getWindowTitle() const override { return "idle"; }
    engine::Size getDesignSize() const override { return {640.0f, 1136.0f}; }
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// A running scene with a touch recorder, assets and output in a temporary folder.
class ScriptDriverTest : public ::testing::Test {
  protected:
    // The loop is built after the director's reset and before the scene starts. The temporary
    // folder becomes the only search path, which is how a bare "red.png" is found later.
    void SetUp() override {
        engine::setLogSink([](std::string_view) {});
        director().reset();
        loop.emplace(application);
        engine::FileUtils::getInstance().setSearchPaths({folder.getPath().string()});
        scene = engine::Scene::create();
        recorder = TouchRecorder::create();
        scene->addChild(recorder.get());
        director().runWithScene(scene.get());
    }
    // Taken down in the opposite direction: the loop first, then the director with its scene, and
    // then the textures that the sprites used.
    void TearDown() override {
        loop.reset();
        director().reset();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().setSearchPaths({});
        engine::setLogSink({});
    }

    static engine::Director& director() { return engine::Director::getInstance(); }

    // Runs the script text to its end; the driver is kept for its outcome.
    ScriptDriver& run(const std::string& text) {
        Script script = Script::parse(text, "s.txt");
        EXPECT_EQ(script.error, "");
        // Stands in for an alert with the buttons 0 and 1: every index asked for is noted, but 2
        // and above are refused, which the driver has to report as a failed step. Each run
        // replaces the driver in place, so the outcome of one run has to be read before the next
        // begins.
        driver.emplace(std::move(script), [this](int index) {
            pressed.push_back(index);
            return index < 2;
        });
        driver->run(*loop, DT);
        return *driver;
    }

    std::string path(const std::string& name) const { return (folder.getPath() / name).string(); }

    const TemporaryDirectory folder;
    IdleApplication application;
    // Optional because it can be built only once the director has been reset, and has to go before
    // the director is reset again.
    std::optional<engine::HeadlessLoop> loop;
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<TouchRecorder> recorder;
    std::optional<ScriptDriver> driver;
    std::vector<int> pressed;
};

TEST_F(ScriptDriverTest, WaitRunsWholeFramesOfTheClock) {
    const std::uint64_t start = loop->getFrameCount();
    EXPECT_EQ(run("wait 2\n").getExitStatus(), 0);
    // Two seconds at 60 frames a second are 120 frames.
    EXPECT_EQ(loop->getFrameCount() - start, 120u);
    run("wait 0\nwait 0.01\n");
    // A wait of 0 runs no frame. A wait of 0.01 seconds is 0.6 of a frame and is rounded up to a
    // whole one, so the total goes from 120 to 121.
    EXPECT_EQ(loop->getFrameCount() - start, 121u);
}

TEST_F(ScriptDriverTest, TapsAndDragsArriveAsAFingerInConsecutiveFrames) {
    // The tap gives two touches. The drag lasts 0.05 seconds, which is three frames, so it gives a
    // press, three moves at one, two and three thirds of the way, and a release: seven touches in
    // all.
    run("tap 100 200\ndrag 0 0 100 50 0.05\n");
    // Has to stop the test on a mismatch, since the loop below indexes the record by the expected
    // entries.
    ASSERT_EQ(recorder->touches.size(), 7u);
    const std::vector<std::pair<Phase, engine::Vec2>> expected = {
        {Phase::Began, {100, 200}},
        {Phase::Ended, {100, 200}},
        {Phase::Began, {0, 0}},
        {Phase::Moved, {100.0f / 3, 50.0f / 3}},
        {Phase::Moved, {200.0f / 3, 100.0f / 3}},
        {Phase::Moved, {100, 50}},
        {Phase::Ended, {100, 50}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TouchSeen& touch = recorder->touches[i];
        EXPECT_EQ(touch.phase, expected[i].first) << i;
        EXPECT_NEAR(touch.at.x, expected[i].second.x, 0.05f) << i;
        EXPECT_NEAR(touch.at.y, expected[i].second.y, 0.05f) << i;
        if (i > 0) {
            // This also covers the change from the tap to the drag: no idle frame lies between two
            // steps of a script.
            EXPECT_EQ(touch.frame, recorder->touches[i - 1].frame + 1) << i;
        }
    }
}

TEST_F(ScriptDriverTest, TapNodeHitsTheCentreOfTheFrontMostVisibleNodeInWorldSpace) {
    const engine::RefPtr<engine::Node> panel = engine::Node::create();
    panel->setPosition(100, 300);
    panel->setScale(2.0f);
    scene->addChild(panel.get());
    const engine::RefPtr<engine::Node> button = engine::Node::create();
    button->setContentSize({40, 20});
    button->setPosition(10, 10);
    button->setName("ok");
    button->setTag(7);
    panel->addChild(button.get());
    // The same name above the scene, hidden: passed over.
    const engine::RefPtr<engine::Node> overlay = engine::Node::create();
    const engine::RefPtr<engine::Node> hiddenOk = engine::Node::create();
    hiddenOk->setName("ok");
    hiddenOk->setVisible(false);
    overlay->addChild(hiddenOk.get());
    director().setNotificationNode(overlay.get());

    // A word is looked up as a name and a number as a tag; here both lead to the same button.
    run("tapnode ok\ntapnode 7\n");
    ASSERT_EQ(recorder->touches.size(), 4u);
    for (const TouchSeen& touch : recorder->touches) {
        // The button's own centre is (20, 10), and its position moves that to (30, 20) in the
        // panel. The panel doubles it to (60, 40) and adds its position, which gives (160, 340).
        EXPECT_EQ(touch.at, engine::Vec2(100 + 2 * (10 + 20), 300 + 2 * (10 + 10)));
    }

    // Shown above the scene, the notification node's one wins.
    hiddenOk->setPosition(500, 900);
    hiddenOk->setVisible(true);
    EXPECT_EQ(ScriptDriver::findVisibleNode("ok"), hiddenOk.get());
}

TEST_F(ScriptDriverTest, AStepThatCannotBeDoneEndsTheRunWithItsLine) {
    const engine::RefPtr<engine::Node> panel = engine::Node::create();
    // The button itself stays visible and only its parent is hidden, so the search has to take the
    // whole chain of parents into account.
    panel->setVisible(false);
    const engine::RefPtr<engine::Node> button = engine::Node::create();
    button->setName("ok");
    panel->addChild(button.get());
    scene->addChild(panel.get());

    // Expected texts are beginnings of the failure, so what follows them is left open. In the two
    // "inside" cases a regular file stands where a folder would be needed, so the path cannot be
    // created.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tapnode ok", "s.txt:2: no visible node named ok"},
        {"tapnode 12", "s.txt:2: no visible node tagged 12"},
        {"alert 2", "s.txt:2: no alert is open with a button 2"},
        {"screenshot " + path("file.png/inside.png"), "s.txt:2: cannot write the screenshot"},
        {"tree " + path("file.png/inside.json"), "s.txt:2: cannot write the scene tree"},
        // What is there and is no regular file is never replaced by the new one.
        {"screenshot " + path("pipe"), "s.txt:2: cannot write the screenshot: " + path("pipe") +
                                           " is there and is not a regular"},
        {"screenshot " + path("folder"), "s.txt:2: cannot write the screenshot: "},
        {"screenshot " + path("link.png"), "s.txt:2: cannot write the screenshot: "},
        {"tree " + path("folder"), "s.txt:2: cannot write the scene tree: "},
    };
    std::ofstream(path("file.png")) << "not a folder";
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    fs::create_directory(path("folder"));
    fs::create_symlink(path("file.png"), path("link.png"));
    for (const auto& [step, failure] : cases) {
        // The recorder lives through all the runs, so it is emptied for each case.
        recorder->touches.clear();
        const ScriptDriver& result = run("wait 0.1\n" + step + "\ntap 1 1\n");
        EXPECT_EQ(result.getExitStatus(), ScriptDriver::STEP_FAILED_STATUS) << step;
        EXPECT_EQ(result.getFailure().rfind(failure, 0), 0u) << result.getFailure();
        EXPECT_TRUE(recorder->touches.empty()) << step << ": the steps after it ran";
    }
    // After all the refusals the pipe and the link are still what they were, and the file behind
    // the link has kept its text, so the link was not written through either.
    EXPECT_TRUE(fs::is_fifo(path("pipe")));
    EXPECT_TRUE(fs::is_symlink(path("link.png")));
    std::ifstream linked(path("file.png"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(linked), {}), "not a folder");
}

TEST_F(ScriptDriverTest, AlertPressesTheButtonAndQuitEndsTheScript) {
    // The last step would fail if it were reached, so an exit status of 0 shows that quit stopped
    // the script before it.
    const ScriptDriver& result = run("alert 1\nquit\ntapnode missing\n");
    EXPECT_EQ(result.getExitStatus(), 0);
    EXPECT_EQ(pressed, std::vector<int>{1});
}

TEST_F(ScriptDriverTest, WritesTheLastFrameAndTheSceneAsJson) {
    const engine::RefPtr<engine::Texture> red = engine::Texture::create(20, 10);
    red->clear({255, 0, 0, 255});
    ASSERT_TRUE(engine::ImageIO::savePng(*red, path("red.png")));
    const engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create("red.png");
    // The name is changed after creation, while the tree below must still give "red.png" as the
    // picture; the two cannot come from the same field.
    sprite->setName("renamed later");
    sprite->setTag(3);
    // With the anchor in the corner the position is the lower left of the sprite, so the tree's
    // rectangle starts at exactly (50, 60).
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(50, 60);
    scene->addChild(sprite.get());
    const engine::RefPtr<engine::Label> label =
        engine::Label::createWithSystemFont("ぽめるね", "sans", 24);
    scene->addChild(label.get());

    // The wait runs frames that draw the new nodes before the picture is taken. The folder "shots"
    // does not exist yet, so the step has to create it.
    const ScriptDriver& result =
        run("wait 0.1\nscreenshot " + path("shots/frame.png") + "\ntree " + path("tree.json"));
    ASSERT_EQ(result.getFailure(), "");

    const engine::RefPtr<engine::Texture> frame =
        engine::ImageIO::loadImage(path("shots/frame.png"));
    ASSERT_TRUE(frame);
    // Scene heights count from the bottom and picture rows from the top. The scene point (55, 65)
    // lies inside the sprite, which spans 50 to 70 across and 60 to 70 up, and it is found in row
    // 1136 - 65 = 1071.
    EXPECT_EQ(frame->getStraightPixel(55, 1136 - 65), engine::Color4B(255, 0, 0, 255));

    std::ifstream treeFile(path("tree.json"));
    const nlohmann::json tree = nlohmann::json::parse(treeFile);
    EXPECT_TRUE(tree["notification"].is_null());
    const nlohmann::json& children = tree["scene"]["children"];
    // The recorder added by the fixture is child 0, which puts the sprite at 1 and the label at 2.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(tree["scene"]["class"], "engine::Scene");
    const nlohmann::json& picture = children[1];
    EXPECT_EQ(picture["class"], "engine::Sprite");
    EXPECT_EQ(picture["name"], "renamed later");
    EXPECT_EQ(picture["tag"], 3);
    EXPECT_EQ(picture["visible"], true);
    EXPECT_EQ(picture["picture"], "red.png");
    EXPECT_EQ(picture["rect"],
              (nlohmann::json{{"x", 50}, {"y", 60}, {"width", 20}, {"height", 10}}));
    EXPECT_EQ(children[2]["text"], "ぽめるね");
}

}  // namespace
