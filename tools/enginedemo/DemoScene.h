#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace engine {

// Where the demo scene's parts sit. The demo program and the visual check lay the same parts
// out a little differently: the check holds the band still at a known angle and keeps the list
// small so that its pixels can be checked, while the demo turns the band and shows a longer list.
struct EngineDemoLayout {
    float bandDegrees = 0;
    float bandDegreesPerSecond = 30;
    float titleX = 250;
    // A second label at the band's far end; none when empty.
    std::string bandNote;
    int listRows = 10;
    float viewHeight = 300;
    float viewY = 100;
};

// A scene with one of everything the screens combine: a half-transparent panel, a band with
// labels on it, a tinted picture, a scroll view whose list overflows it, and wrapped Japanese
// text in the fallback font.
class EngineDemoScene : public Scene {
  public:
    static constexpr Color4B kBackground{40, 40, 60, 255};
    static constexpr Color4B kBand{200, 30, 120, 255};
    static constexpr Color4B kYellow{250, 220, 40, 255};
    static constexpr Color4B kGreen{60, 200, 90, 255};

    static RefPtr<EngineDemoScene> create(const EngineDemoLayout& layout = {});

    using Scene::init;
    bool init(const engine::InitKey& key, const EngineDemoLayout& layout);
    void update(float dt) override;

    LayerColor* band() const { return band_.get(); }
    Label* story() const { return story_.get(); }

  private:
    EngineDemoLayout layout_;
    RefPtr<LayerColor> band_;
    RefPtr<Label> story_;
};

}  // namespace engine
