#pragma once

// A picture shown full screen over everything, closed by the next touch anywhere: the enlarged
// portraits of the collection and the enlarged jacket of the profile.
//
// The backdrop goes on the main scene (global z-order 10, the picture above it at 11), so that the
// footer and the header are covered too; a swallowing listener of fixed priority -200 takes every
// touch before any screen does. While it is shown the advertising banner is hidden.

#include <functional>
#include <string>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Node.h"
#include "engine/nodes/Sprite.h"

class PortraitViewer {
  public:
    static constexpr int TOUCH_PRIORITY = -200;
    static constexpr float BACKDROP_GLOBAL_Z = 10.0f;
    static constexpr float PICTURE_GLOBAL_Z = 11.0f;

    PortraitViewer() = default;
    PortraitViewer(const PortraitViewer&) = delete;
    PortraitViewer& operator=(const PortraitViewer&) = delete;
    // The listener captures its owner, so it never outlives the viewer.
    ~PortraitViewer();

    // Shows picture (tagged pictureTag, scaled by scale) at the centre of backdropPicture on
    // scene; the first touch to end afterwards calls onTouchEnded, which is expected to hide the
    // viewer. Plays "se_ok.ogg". Returns the picture; an earlier picture is hidden first.
    engine::Sprite* show(engine::Node* scene, const std::string& backdropPicture,
                         const std::string& picture, float scale, int pictureTag,
                         std::function<void()> onTouchEnded);
    // Removes the backdrop with the picture and the listener, shows the banner again and plays
    // "se_cancel.ogg"; nothing happens when nothing is shown.
    void hide();

    bool isShown() const { return backdrop != nullptr; }
    engine::Sprite* getBackdrop() const { return backdrop.get(); }

  private:
    void removeListener();

    engine::RefPtr<engine::Sprite> backdrop;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
};
