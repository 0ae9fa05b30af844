/*
 * Blocks and releases touches for single nodes, remembering each blocking listener in
 * touchBlockers, and loads a live's music, with the lyrics pictures for lives 5 and 6.
 */
#include "engine/assets/SpriteFrameCache.h"
#include "scenes/SceneManager.h"
#include "ui/Sound.h"
#include "ui/TouchListeners.h"

namespace {

// Before every scene-graph listener and every other fixed priority the game uses.
constexpr int TOUCH_BLOCKER_PRIORITY = -10000;

bool hasLyrics(int live) {
    return live == 5 || live == 6;
}

}  // namespace

void SceneManager::stopTouchEvent(engine::Node* node) {
    if (!node) {
        return;
    }
    // A blocker already set for this node is lifted first, since overwriting its map entry would
    // lose the listener needed to lift it later.
    restartTouchEvent(node);
    touchBlockers[node] = stopTouchEventListenerUnder(node, TOUCH_BLOCKER_PRIORITY);
}

void SceneManager::restartTouchEvent(engine::Node* node) {
    const auto blocker = touchBlockers.find(node);
    if (blocker == touchBlockers.end()) {
        return;
    }
    restartTouchEventListenerUnder(node, blocker->second);
    touchBlockers.erase(blocker);
}

void SceneManager::preloadLive(int live) const {
    getSimpleAudioEngine().preloadBackgroundMusic(getLiveBgmName(live));
    if (hasLyrics(live)) {
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("lyrics.plist");
    }
}
