/*
 * Runs the overlay over a live scene and a desktop host, and works it with simulated taps. A
 * Native_ call asks for an alert, a video or a notice, step() runs frames and polls the bridge,
 * and the resulting nodes are then looked up by name, read and tapped. The layer underneath counts
 * touches, which tells whether the overlay kept a tap or let it through. Director, bridge, host
 * and log sink are shared by the whole process, so the fixture sets them before each test and
 * clears them after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DesktopHostOverlay.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "platform/Host.h"
#include "platform/Native.h"
#include "platform/desktop/DesktopHost.h"
#include "tests/platform/BridgeReset.h"
#include "tests/storage/TemporaryDirectory.h"
#include "ui/NodeGeometry.h"

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

// Sixty frames make one second of game time; the countdown test relies on this.
constexpr float DT = 1.0f / 60.0f;

// A full-screen layer of the running scene that counts the touches that reach it.
class SceneBelow : public engine::Layer {
  public:
    static engine::RefPtr<SceneBelow> create() {
        engine::RefPtr<SceneBelow> layer = engine::makeRef<SceneBelow>();
        layer->addTouchListener(true);
        return layer;
    }
    // Only the start of a touch is counted, so a whole tap adds one, not two.
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        ++touches;
        return true;
    }

    int touches = 0;
};

// The overlay as the director's notification node above a scene, over a desktop host that is
// the bridge's host; frames poll the bridge as the main scene does.
class OverlayTest : public ::testing::Test {
  protected:
    // Bridge and director are cleared first, so nothing from an earlier test reaches this one. The
    // host has to exist before the overlay, which is created from it.
    void SetUp() override {
        engine::setLogSink([](std::string_view) {});
        resetBridge();
        director().reset();
        scene = engine::Scene::create();
        below = SceneBelow::create();
        scene->addChild(below);
        director().runWithScene(scene);
        host = std::make_shared<platform::DesktopHost>(folder.getPath(), [](const std::string&) {});
        platform::setHost(host);
        overlay = DesktopHostOverlay::create(host);
        director().setNotificationNode(overlay);
    }
    // The overlay and the scene are let go while the host is still installed; only then is the
    // host taken from the bridge.
    void TearDown() override {
        overlay = nullptr;
        director().reset();
        platform::setHost(nullptr);
        resetBridge();
        engine::setLogSink({});
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    // The bridge is polled after each frame, not once at the end, so a run of many frames behaves
    // like the same number of single steps.
    static void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            director().mainLoop(DT);
            Native_CheckPollingAll();
        }
    }
    // Press and release are queued together with the same touch id, and one frame is run. Tests
    // that wait for a callback run a further step before they look.
    static void tapAt(const engine::Vec2& location) {
        director().queueTouch(Phase::Began, 0, location);
        director().queueTouch(Phase::Ended, 0, location);
        step();
    }
    // The walk goes on after a match, so the check on found is what keeps the first one. The
    // result is null if no node has the name, and it is a plain pointer that does not keep the
    // node alive.
    engine::Node* find(const std::string& name) const {
        engine::Node* found = nullptr;
        recursiveCallFunc(overlay, [&](engine::Node* node) {
            if (!found && node->getName() == name) {
                found = node;
            }
        });
        return found;
    }
    // A failed assertion here leaves only this helper; the test that called it carries on.
    void tapNode(const std::string& name) const {
        const engine::Node* node = find(name);
        ASSERT_NE(node, nullptr) << name;
        tapAt(node->convertToWorldSpace(getLocalCenterPos(node)));
    }

    // Declared first and therefore destroyed last, after the host that was given its path.
    const TemporaryDirectory folder;
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<SceneBelow> below;
    std::shared_ptr<platform::DesktopHost> host;
    engine::RefPtr<DesktopHostOverlay> overlay;
};

TEST_F(OverlayTest, TheAlertShowsItsButtonsAndATapOnOneDeliversItsIndex) {
    std::vector<int> pressed;
    // Buttons are numbered from 0 in the order given, so "はい" is button 1.
    Native_AlertView("", "ライブを始めますか？", "いいえ", "はい", "あとで",
                     [&](int index) { pressed.push_back(index); });
    step();
    ASSERT_NE(find("alert"), nullptr);
    const auto* message = dynamic_cast<const engine::Label*>(find("alert_message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), "ライブを始めますか？");
    for (const char* name : {"alert_button_0", "alert_button_1", "alert_button_2"}) {
        EXPECT_NE(find(name), nullptr) << name;
    }
    EXPECT_EQ(find("alert_button_3"), nullptr);

    tapNode("alert_button_1");
    step();
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_FALSE(overlay->isAlertOpen());
    EXPECT_EQ(find("alert"), nullptr);
    EXPECT_EQ(below->touches, 0);
}

TEST_F(OverlayTest, ATapBesideThePanelDoesNothingAndNeverReachesTheSceneBelow) {
    int closed = 0;
    Native_AlertView("", "保存しました", "OK", [&] { ++closed; });
    step();
    tapAt({20.0f, 20.0f});
    // This tap lands on the panel itself but not on a button, so it must not close the alert
    // either.
    tapNode("alert_message");
    step();
    EXPECT_TRUE(overlay->isAlertOpen());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(below->touches, 0);

    EXPECT_TRUE(overlay->pressAlertButton(0));
    // The alert takes one answer only. A second press before the next poll is refused, which is
    // why the callback is counted once below.
    EXPECT_FALSE(overlay->pressAlertButton(0));
    step();
    EXPECT_EQ(closed, 1);
    tapAt({20.0f, 20.0f});
    EXPECT_EQ(below->touches, 1) << "with the alert closed the scene gets its touches again";
}

TEST_F(OverlayTest, TheVideoStandInCountsDownOverTheSceneAndNoticesLetTouchesThrough) {
    int rewards = 0;
    Native_AdInsentiveShow([&](int) { ++rewards; }, {}, {});
    step();
    const auto* countdown = dynamic_cast<const engine::Label*>(find("video_countdown"));
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->getString(), "3");
    tapAt({320.0f, 568.0f});
    EXPECT_EQ(below->touches, 0);
    // The step after the request and the one inside tapAt come on top of these 60, which makes 62
    // frames or about 1.03 seconds, so the count has gone from 3 to 2. The 120 frames further down
    // bring it to 182, just past the 180 that make three seconds.
    step(60);
    // The label found earlier is read again, so the countdown has to change its text in place
    // rather than build a new label.
    EXPECT_EQ(countdown->getString(), "2");

    step(120);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(find("video"), nullptr);
    Native_OpenStore();
    step();
    ASSERT_NE(find("notice_0"), nullptr);
    tapNode("notice_0");
    // The count was still 0 after the tap on the video, so this one touch is the tap that went
    // through the notice.
    EXPECT_EQ(below->touches, 1);
}

}  // namespace
