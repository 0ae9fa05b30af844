/*
 * Puts one picture on a backdrop over a scene and takes it away again. The backdrop and its touch
 * listener are the only state: show hides an earlier pair before making a new one, and hide
 * releases both. The destructor removes the listener alone.
 */
#include "scenes/PortraitViewer.h"

#include <utility>

#include "platform/Native.h"
#include "ui/NodeCreation.h"
#include "ui/NodeGeometry.h"
#include "ui/Sound.h"
#include "ui/TouchListeners.h"

PortraitViewer::~PortraitViewer() {
    removeListener();
}

engine::Sprite* PortraitViewer::show(engine::Node* scene, const std::string& backdropPicture,
                                     const std::string& picture, float scale, int pictureTag,
                                     std::function<void()> onTouchEnded) {
    hide();
    backdrop = createSprite(scene, backdropPicture, 0, {0, 0}, {0, 0});
    backdrop->setGlobalZOrder(BACKDROP_GLOBAL_Z);
    const engine::RefPtr<engine::Sprite> shown =
        createSprite(backdrop, picture, 0, {0.5f, 0.5f}, getLocalCenterPos(backdrop));
    shown->setScale(scale);
    shown->setGlobalZOrder(PICTURE_GLOBAL_Z);
    shown->setTag(pictureTag);
    // Claiming the touch when it begins is what brings its end to the second handler, where the
    // owner's callback runs if one was given.
    listener = createSingleTouchListener(
        backdrop, [](engine::Touch*, engine::Event*) { return true; }, {},
        [onTouchEnded = std::move(onTouchEnded)](engine::Touch*, engine::Event*) {
            if (onTouchEnded) {
                onTouchEnded();
            }
        },
        {}, true, TOUCH_PRIORITY);
    Native_AdBannerHide();
    playEffect("se_ok.ogg");
    return shown;
}

void PortraitViewer::hide() {
    if (!backdrop) {
        return;
    }
    // Comes first because destroying the listener still needs the backdrop.
    removeListener();
    backdrop->removeFromParent();
    backdrop = nullptr;
    Native_AdBannerShow();
    playEffect("se_cancel.ogg");
}

void PortraitViewer::removeListener() {
    if (listener) {
        destroySingleTouchListener(listener, backdrop);
        listener = nullptr;
    }
}
