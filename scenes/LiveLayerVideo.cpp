// A live point won back by watching a rewarded video.

#include "engine/core/Ref.h"
#include "game/Clock.h"
#include "game/Game.h"
#include "game/GameManager.h"
#include "platform/Native.h"
#include "scenes/LiveLayer.h"
#include "ui/Sound.h"

void LiveLayer::adMovieButtonCallback(engine::MenuItem*) {
    playEffect("se_tap.ogg");
    // The screen stays usable while the video plays, so the player may leave the tab before the
    // host answers: the callbacks keep the layer alive, the reward is always granted, and only a
    // layer still on screen is redrawn.
    const engine::RefPtr<LiveLayer> self(this);
    Native_AdInsentiveShow([self](int) { self->movieWatchedCallback(); },
                           [self] {
                               playEffect("se_unlock.ogg");
                               Native_AlertView("", "ライブ回数が1回復しました！", "OK", [] {});
                               if (self->getParent()) {
                                   self->drawRefresh();
                               }
                           },
                           [self] {
                               if (self->getParent()) {
                                   self->drawRefresh();
                                   self->setEnableAll(true);
                               }
                           });
    Native_Analytics("AD", "live movie", "", 1);
}

void LiveLayer::movieWatchedCallback() {
    const long now = getNow();
    lastMovieTime = now;
    getGame().rewardLiveVideo(now);
    Native_Analytics("MINILIVE", "ad_watched", std::to_string(liveType), 1);
}
