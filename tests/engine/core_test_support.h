#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine::testing {

using Phase = EventDispatcher::TouchPhase;

// Every test starts from a fresh director with one running scene.
class DirectorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::getInstance().reset();
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }
    void TearDown() override {
        scene = nullptr;
        Director::getInstance().reset();
    }

    static Director& director() { return Director::getInstance(); }
    // Runs `frames` frames of `dt` each.
    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            director().mainLoop(dt);
        }
    }
    static void touch(EventDispatcher::TouchPhase phase, Vec2 location, int id = 0) {
        director().getEventDispatcher().dispatchTouch(phase, id, location);
    }
    static void tap(Vec2 location) {
        touch(EventDispatcher::TouchPhase::Began, location);
        touch(EventDispatcher::TouchPhase::Ended, location);
    }

    RefPtr<Scene> scene;
};

// A node that draws its content rectangle in a colour whose red channel is its tag, so that a
// recording renderer can tell the nodes apart.
class MarkerNode : public Node {
  public:
    static RefPtr<MarkerNode> create(int tag, Size size = {10, 10}) {
        RefPtr<MarkerNode> node = makeRef<MarkerNode>();
        node->setTag(tag);
        node->setContentSize(size);
        return node;
    }
    void draw(Renderer& renderer, const AffineTransform& nodeToTarget,
              Color4B displayedColor) override {
        lastDisplayedColor = displayedColor;
        renderer.drawRect(Rect(Vec2(), getContentSize()), nodeToTarget,
                          Color4B(static_cast<std::uint8_t>(getTag()), 0, 0, 255));
    }

    Color4B lastDisplayedColor;
};

// Records the drawRect calls (the red channel, i.e. the marker's tag, and the alpha) and the
// clip in force.
class RecordingRenderer : public Renderer {
  public:
    struct Draw {
        int tag;
        int alpha;
        bool clipped;
        Rect clip;
        AffineTransform transform;
    };

    void beginFrame(Color4B) override { draws.clear(); }
    void endFrame() override {}
    void drawTexture(const Texture&, const Rect&, const Rect&, const AffineTransform&, Color4B,
                     bool, bool) override {}
    void drawRect(const Rect&, const AffineTransform& transform, Color4B color) override {
        draws.push_back(
            {color.r, color.a, !clips.empty(), clips.empty() ? Rect() : clips.back(), transform});
    }
    void pushClip(const Rect& rect) override { clips.push_back(rect); }
    void popClip() override { clips.pop_back(); }
    void pushTarget(Texture&, bool, Color4B) override {}
    void popTarget() override {}

    std::vector<int> tags() const {
        std::vector<int> result;
        for (const Draw& d : draws) {
            result.push_back(d.tag);
        }
        return result;
    }

    std::vector<Draw> draws;
    std::vector<Rect> clips;
};

}  // namespace engine::testing
