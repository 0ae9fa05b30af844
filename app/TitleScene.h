#pragma once

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

class Game;

// The title screen: one picture over the whole screen with the saved month's music; a tap opens
// the main scene through a fade.
class TitleScene : public engine::Layer {
  public:
    static constexpr float FADE_TO_MAIN_SECONDS = 2.0f;

    // A new scene holding one new title layer of `game` (which outlives it); the scene stays
    // empty when the layer cannot be made.
    static engine::RefPtr<engine::Scene> createScene(Game& game);
    static engine::RefPtr<TitleScene> create(Game& game);

    bool init(const engine::InitKey& key, Game& played);
    // Not scheduled: the title has nothing to do per frame.
    void update(float dt) override;
    // Removes the touch listener that init registered.
    void fin();

  private:
    void onTouchEndedOnTitle();

    Game* game = nullptr;
    // Held by the event dispatcher; null once removed.
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
};
