#include "app/TitleScene.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "game/Game.h"
#include "scenes/MainScene.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/TouchListeners.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

// The largest pictures the main scene shows as it opens (its background, the month's room, the
// sheets of the idols, the fans and the digits) are decoded while the title is on screen, so
// that the tap and the fade after it take them ready instead of decoding them on a frame.
void decodeMainScenePicturesAhead(int month) {
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    for (const std::string& picture :
         {std::string("bg.png"), getResourceRoomBgName(month), getResourceRoomWallName(month),
          getResourceRoomDoorName(month), std::string("status.png")}) {
        textures.prefetchImage(picture);
    }
    engine::SpriteFrameCache& sheets = engine::SpriteFrameCache::getInstance();
    for (const std::string& sheet :
         {std::string("idols.plist"), getResourceFanPlistName(), std::string("digits.plist")}) {
        sheets.prefetchSpriteFramesWithFile(sheet);
    }
}

}  // namespace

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
    decodeMainScenePicturesAhead(game->state().calendar().getCurrentMonth());
    playBgm(getMainBgmName(game->state().calendar().getCurrentLoveLevel()), true);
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
