/*
 * Lays dialogs over the whole scene and switches the banner strip between logo and advertisement.
 * setOverLayer and unsetOverLayer form a pair that shares the dim layer and the touch blocker; the
 * banner's own pair shares drovekBannerShown, which decides whether a tap does anything.
 */
#include "game/GameManager.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "ui/Sound.h"
#include "ui/TouchListeners.h"

namespace {

constexpr int OVER_LAYER_Z_OFFSET = 9;
const engine::Vec2 OVER_LAYER_POSITION{320.0f, 620.0f};

constexpr char LOGO_BANNER_PICTURE[] = "logo_banner.png";
constexpr char DROVEK_BANNER_PICTURE[] = "drovek_footer_banner.png";
constexpr char DROVEK_BANNER_SELECTED_PICTURE[] = "drovek_footer_banner_selected.png";
constexpr char BANNER_TAP_SOUND[] = "se_ok.ogg";

}  // namespace

void MainScene::setOverLayer(engine::Node* layer, OverLayerOrder order) {
    if (!layer) {
        return;
    }
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(OVER_LAYER_POSITION);
    addChild(layer, order + OVER_LAYER_Z_OFFSET);
    dimLayer->setVisible(true);
    // Only one blocker is remembered, so a dialog must be unset before another is laid.
    overLayerBlocker = stopTouchEventListenerUnder(layer, 0);
    overLayerShown = true;
}

void MainScene::unsetOverLayer(engine::Node* layer) {
    // Even with a null layer, the dimming and the touch block are lifted.
    if (layer) {
        layer->removeFromParent();
    }
    dimLayer->setVisible(false);
    restartTouchEventListenerUnder(this, overLayerBlocker);
    overLayerBlocker = nullptr;
    overLayerShown = false;
}

void MainScene::setDrovekBanner() {
    GameManager* const gameManager = getGameState();
    const bool installed = Native_CheckApplicationInstalled(DROVEK_PACKAGE_ID);
    // With the application installed, counts 0 and 1 still advertise and 2 does not; without it
    // the count is ignored.
    const bool advertise = !installed || gameManager->getDrovekBannerShowCount() <
                                             DROVEK_BANNER_MAX_SHOW_COUNT_WHEN_INSTALLED;
    if (!advertise) {
        return;
    }
    setBannerPictures(DROVEK_BANNER_PICTURE, DROVEK_BANNER_SELECTED_PICTURE);
    drovekBannerShown = true;
    Native_AdBannerSetDisable();
    gameManager->countDrovekBannerShown();
}

void MainScene::unsetDrovekBanner() {
    setBannerPictures(LOGO_BANNER_PICTURE, LOGO_BANNER_PICTURE);
    Native_AdBannerSetEnable();
    Native_AdBannerShow();
    drovekBannerShown = false;
}

void MainScene::bannerLogoCallback(engine::MenuItem*) {
    // The maker's logo does nothing when tapped.
    if (!drovekBannerShown) {
        return;
    }
    playEffect(BANNER_TAP_SOUND);
    // Asked again at the tap, since the application may have been installed or removed since the
    // banner was set.
    if (Native_CheckApplicationInstalled(DROVEK_PACKAGE_ID)) {
        Native_OpenInstalledApplication(DROVEK_PACKAGE_ID);
    } else {
        Native_OpenStore(DROVEK_PACKAGE_ID);
    }
    unsetDrovekBanner();
}

void MainScene::setBannerPictures(const char* normal, const char* selected) {
    bannerItem->setNormalImage(normal);
    bannerItem->setSelectedImage(selected);
}
