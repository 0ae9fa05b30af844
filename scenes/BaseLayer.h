#pragma once

// The base of every content layer of the main scene. The main scene creates a layer, places it
// with initLayer, forwards every touch to it through the four one-by-one handlers, asks it to
// redraw with drawRefresh and takes it down with finLayer.

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/core/Touch.h"

class Game;
class GameManager;
class MainScene;
class SceneManager;

class BaseLayer : public engine::Layer {
  public:
    // No context and a zero rectangle.
    bool init(const engine::InitKey& key) override;

    // Sets the context through setContext, keeps the rectangle and places the layer on it (its
    // origin as the position, its size as the content size). Derived layers call it first, then
    // build their content. Returns true.
    virtual bool initLayer(MainScene* scene, const engine::Rect& layerRect);
    // Releases what the layer registered (listeners, scheduled work); nothing in the base.
    virtual void finLayer();
    virtual void setContext(MainScene* scene);
    virtual MainScene* getContext() const;
    // The game the context plays; a layer is only asked for it once it has its context.
    Game& getGame() const;
    GameManager* getGameState() const;
    // The context's scene services, under the same condition.
    SceneManager& getScenes() const;
    // Redraws the layer's labels from the game state; nothing in the base.
    virtual void drawRefresh();

    const engine::Rect& getRect() const { return rect; }

    // The base claims every touch and does nothing with it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

  protected:
    // The owning main scene; not owned.
    MainScene* context = nullptr;
    // Where the layer stands in the main scene.
    engine::Rect rect;
};
