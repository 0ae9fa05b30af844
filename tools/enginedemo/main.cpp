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
#include "engine/assets/Texture.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"

namespace {

using namespace engine;

// Turns the band a little every frame.
class DemoScene : public Scene {
  public:
    static RefPtr<DemoScene> create() { return makeRef<DemoScene>(); }

    bool init() override {
        if (!Scene::init()) {
            return false;
        }
        addChild(LayerColor::create({40, 40, 60, 255}).get());

        const RefPtr<LayerColor> panel = LayerColor::create({255, 255, 255, 128}, 300, 200);
        panel->setPosition(20, 880);
        addChild(panel.get(), 1);

        band_ = LayerColor::create({200, 30, 120, 255}, 500, 80);
        band_->setIgnoreAnchorPointForPosition(false);
        band_->setAnchorPoint({0.5f, 0.5f});
        band_->setPosition(320, 700);
        addChild(band_.get(), 2);
        const RefPtr<Label> title =
            Label::createWithTTF("ぽめるね ROCK FES", "fonts/rounded-l-mplus-1c-bold.ttf", 36);
        title->enableOutline({0, 0, 0, 255}, 2);
        title->setPosition(250, 40);
        band_->addChild(title.get());

        const RefPtr<Texture> white = Texture::create(120, 120);
        white->clear({255, 255, 255, 255});
        const RefPtr<Sprite> tinted = Sprite::createWithTexture(white.get());
        tinted->setColor({0, 200, 255});
        tinted->setPosition(160, 480);
        addChild(tinted.get(), 1);

        const RefPtr<Node> list = Node::create();
        list->setContentSize({300, 1000});
        for (int row = 0; row < 10; ++row) {
            const RefPtr<LayerColor> stripe = LayerColor::create(
                row % 2 == 0 ? Color4B(250, 220, 40, 255) : Color4B(60, 200, 90, 255), 300, 100);
            stripe->setPosition(0, static_cast<float>(900 - 100 * row));
            list->addChild(stripe.get());
            const RefPtr<Label> caption = Label::createWithSystemFont(
                "ファン " + std::to_string(row + 1) + " 番", "HiraKakuPro-W6", 28);
            caption->setTextColor({27, 27, 27, 255});
            caption->setPosition(150, 50);
            stripe->addChild(caption.get());
        }
        const RefPtr<ScrollView> scroll = ScrollView::create({300, 300}, list.get());
        scroll->setDirection(ScrollView::Direction::Vertical);
        scroll->setContentOffset(scroll->minContainerOffset());
        scroll->setPosition(300, 100);
        addChild(scroll.get(), 1);

        const RefPtr<Label> story = Label::createWithTTF(
            "ファンがたくさん来てくれました。今月もみんなでがんばろう！",
            "fonts/rounded-l-mplus-1c-regular.ttf", 30, Size(400, 0), TextHAlignment::CENTER);
        story->setAnchorPoint({0.5f, 1});
        story->setPosition(320, 1100);
        addChild(story.get(), 3);

        scheduleUpdate();
        return true;
    }

    void update(float dt) override { band_->setRotation(band_->getRotation() + 30.0f * dt); }

  private:
    RefPtr<LayerColor> band_;
};

class DemoApplication : public Application {
  public:
    bool applicationDidFinishLaunching() override {
        Director::getInstance().runWithScene(DemoScene::create().get());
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
