#pragma once

#include "engine/core/Color.h"
#include "engine/core/Scene.h"

namespace engine {

// A scene that hands over from the running scene to `incoming` through a colour: the old scene
// is covered by the colour over the first half of `duration`, then the new scene enters and is
// uncovered over the second half. Run it with Director::replaceScene.
class TransitionFade : public Scene {
  public:
    static RefPtr<TransitionFade> create(float duration, Scene* incoming, Color3B color);
    bool init(const InitKey& key, float duration, Scene* incoming, Color3B color);

    Scene* getIncomingScene() const { return incoming_.get(); }
    // The scene handed over from, until it leaves halfway through; null afterwards.
    Scene* getOutgoingScene() const { return outgoing_.get(); }
    // Starts the hand-over from `outgoing` (the director calls it as the transition begins).
    void start(Scene* outgoing);
    // Ends at once: the incoming scene takes over (a new scene was asked for meanwhile).
    void finish();

    void update(float dt) override;
    void visit(DrawList& list, const AffineTransform& parentToTarget, Color4B parentColor,
               bool parentCascadesColor, bool parentCascadesOpacity) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToTarget,
              Color4B displayedColor) override;

    void onExit() override;

  private:
    void swapScenes();

    RefPtr<Scene> incoming_;
    RefPtr<Scene> outgoing_;
    Color3B color_;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    bool swapped_ = false;
    bool finished_ = false;
};

}  // namespace engine
