#include "app/TitleScene.h"

#include "engine/core/Director.h"
#include "game/Game.h"
#include "scenes/MainScene.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/TouchListeners.h"

engine::RefPtr<engine::Scene> TitleScene::createScene(Game& game) {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    if (const engine::RefPtr<TitleScene> layer = create(game)) {
        scene->addChild(layer.get());
    }
    return scene;
}

engine::RefPtr<TitleScene> TitleScene::create(Game& game) {
    return engine::makeRef<TitleScene>(game);
}

bool TitleScene::init(const engine::InitKey& key, Game& played) {
    if (!Layer::init(key)) {
        return false;
    }
    game = &played;
    createSprite(this, "title.png", 0, engine::Vec2(0, 0), engine::Vec2(0, 0));
    playBgm(getMainBgmName(game->state().getCurrentLoveLevel()), true);
    // Moves and cancels do nothing: only a finger lifted on the title leaves it.
    const auto claimEveryTouch = [](engine::Touch*, engine::Event*) { return true; };
    const auto leaveTitle = [this](engine::Touch*, engine::Event*) { onTouchEndedOnTitle(); };
    touchListener =
        createSingleTouchListener(this, claimEveryTouch, {}, leaveTitle, {}, true, 0).get();
    return true;
}

void TitleScene::update(float) {}

void TitleScene::fin() {
    if (touchListener) {
        destroySingleTouchListener(touchListener, this);
        touchListener = nullptr;
    }
}

void TitleScene::onTouchEndedOnTitle() {
    // The title leaves with its first tap: a second finger lifted in the same frame must not
    // build a second main scene.
    fin();
    playEffect("se_ok.ogg");
    engine::Director::getInstance().replaceScene(MainScene::createScene(*game).get(),
                                                 FADE_TO_MAIN_SECONDS, engine::Color3B::black());
}
