/*
 * Checks how the Director changes scenes, fades between them and treats pausing and stopping.
 * LoggingScene writes its entries, exits and touches to the fixture's log, so the order of events
 * across two scenes can be compared as one list. Tests put a scene on, request a change and then
 * step mainLoop by chosen times, because a change takes effect in a frame and not in the call. A
 * RecordingRenderer shows what a frame drew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_test_support.h"
#include "engine/actions/MoveBy.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/TransitionFade.h"

namespace engine {
namespace {

using namespace engine::testing;

// A scene that logs its entries and exits and holds one marker with a touch listener.
class LoggingScene : public Scene {
  public:
    static RefPtr<LoggingScene> create(std::vector<std::string>& log, const std::string& name,
                                       int tag) {
        RefPtr<LoggingScene> scene = makeRef<LoggingScene>();
        // The scene keeps a plain pointer, so the log must outlive it. Here the fixture owns the
        // log.
        scene->log_ = &log;
        scene->name_ = name;
        RefPtr<MarkerNode> marker = MarkerNode::create(tag);
        scene->addChild(marker);
        auto listener = EventListenerTouchOneByOne::create();
        // The name is copied because the parameter may be gone when a touch arrives, while the log
        // is captured by reference and belongs to the fixture.
        listener->onTouchBegan = [&log, name](Touch*, Event*) {
            log.push_back(name + " touched");
            return true;
        };
        // Tied to the marker, so whether it hears a touch depends on the scene that holds the
        // marker.
        Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
            listener, marker);
        return scene;
    }
    void onEnter() override {
        // The base class goes first, so the entry is logged once the scene has finished entering.
        Scene::onEnter();
        log_->push_back(name_ + " enter");
    }
    void onExit() override {
        Scene::onExit();
        log_->push_back(name_ + " exit");
    }

  private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

class DirectorSceneTest : public ::testing::Test {
  protected:
    void SetUp() override { Director::getInstance().reset(); }
    void TearDown() override { Director::getInstance().reset(); }
    static Director& director() { return Director::getInstance(); }

    std::vector<std::string> log;
};

TEST_F(DirectorSceneTest, ReplaceSceneSwapsAtTheNextFrameAndCleansTheOldSceneUp) {
    RefPtr<LoggingScene> first = LoggingScene::create(log, "first", 1);
    director().runWithScene(first);
    // Five seconds are far from over after the 0.1 second frame, so finding no running action
    // later proves a cleanup and not a natural end.
    first->getChildren().front()->runAction(MoveBy::create(5.0f, {10, 0}));
    RefPtr<LoggingScene> second = LoggingScene::create(log, "second", 2);
    director().replaceScene(second);
    EXPECT_EQ(director().getRunningScene(), first.get());
    director().mainLoop(0.1f);
    EXPECT_EQ(director().getRunningScene(), second.get());
    EXPECT_EQ(log, (std::vector<std::string>{"first enter", "first exit", "second enter"}));
    // The test still holds the old scene, so its marker can be inspected after the swap.
    EXPECT_EQ(first->getChildren().front()->getNumberOfRunningActions(), 0u);
    director().getEventDispatcher().dispatchTouch(Phase::Began, 0, {5, 5});
    EXPECT_EQ(log.back(), "second touched");
}

TEST_F(DirectorSceneTest, FadeTransitionCoversSwapsHalfwayAndUncovers) {
    RefPtr<LoggingScene> first = LoggingScene::create(log, "first", 1);
    director().runWithScene(first);
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    RefPtr<LoggingScene> second = LoggingScene::create(log, "second", 2);
    director().replaceScene(second, 2.0f, Color3B::black());

    // Frame by frame: what is drawn (scene marker, cover alpha) and who is on.
    struct Expect {
        float dt;
        int sceneTag;
        int coverAlpha;
    };
    // Two seconds split into one of covering and one of uncovering. Half a second in, the cover is
    // at 255 × 0.5 = 127.5, rounded to 128. At one second it is opaque and the scenes swap unseen,
    // and at 1.5 seconds it is back at 128.
    const Expect frames[] = {{0.0f, 1, 0}, {0.5f, 1, 128}, {0.5f, 2, 255}, {0.5f, 2, 128}};
    for (const Expect& e : frames) {
        director().mainLoop(e.dt);
        // The cover must come second to lie over the scene's marker.
        ASSERT_EQ(renderer.draws.size(), 2u);
        EXPECT_EQ(renderer.draws[0].tag, e.sceneTag);
        EXPECT_EQ(renderer.draws[1].alpha, e.coverAlpha);
        // No touches reach either scene meanwhile.
        director().getEventDispatcher().dispatchTouch(Phase::Began, 0, {5, 5});
        // Ends touch 0, so the next round can begin it again.
        director().getEventDispatcher().dispatchTouch(Phase::Ended, 0, {5, 5});
    }
    EXPECT_EQ(log, (std::vector<std::string>{"first enter", "first exit", "second enter"}));
    director().mainLoop(0.5f);
    EXPECT_EQ(director().getRunningScene(), second.get());
    // The frame before finished the fade. Another one, with no time passing, shows the scene drawn
    // without its cover.
    director().mainLoop(0.0f);
    EXPECT_EQ(renderer.tags(), (std::vector<int>{2}));
    director().getEventDispatcher().dispatchTouch(Phase::Began, 0, {5, 5});
    EXPECT_EQ(log.back(), "second touched");
}

TEST_F(DirectorSceneTest, PausedDirectorStillDrawsAndStoppedAnimationDoesNothing) {
    RefPtr<LoggingScene> scene = LoggingScene::create(log, "scene", 1);
    director().runWithScene(scene);
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    director().pause();
    director().mainLoop(0.1f);
    EXPECT_EQ(renderer.tags(), (std::vector<int>{1}));
    director().resume();
    director().stopAnimation();
    // Drops the draws of the paused frame, so the list shows what the stopped one adds.
    renderer.draws.clear();
    director().queueTouch(Phase::Began, 0, {5, 5});
    director().mainLoop(0.1f);
    EXPECT_TRUE(renderer.draws.empty());
    director().startAnimation();
    director().mainLoop(0.1f);
    // The touch queued while stopped is not delivered after the restart either.
    EXPECT_EQ(log.back(), "scene enter");
}

}  // namespace
}  // namespace engine
