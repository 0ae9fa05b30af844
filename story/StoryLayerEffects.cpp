// Fades, shakes and pauses, and the look ahead to the next speaker after a fade-out.

#include <string_view>

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "story/StoryLayer.h"
#include "ui/Timing.h"

namespace {

enum class EffectKind { FadeIn, FadeOut, Shake, Wait };

struct EffectWord {
    std::string_view word;
    EffectKind kind;
    float seconds;
};

// Words are compared whole, so the plain fade word does not catch its slow or quick forms and the
// order is free. getStoryEffectWords lists the same words and has to follow a change here.
constexpr EffectWord EFFECT_WORDS[] = {
    {"フェードイン", EffectKind::FadeIn, 1.0f},
    {"ゆっくりフェードイン", EffectKind::FadeIn, 3.0f},
    {"すばやくフェードイン", EffectKind::FadeIn, 0.2f},
    {"フェードアウト", EffectKind::FadeOut, 1.0f},
    {"ゆっくりフェードアウト", EffectKind::FadeOut, 3.0f},
    {"すばやくフェードアウト", EffectKind::FadeOut, 0.2f},
    {"シェイク", EffectKind::Shake, 0.05f},
    {"ウェイト", EffectKind::Wait, 1.0f},
    {"ウェイト短", EffectKind::Wait, 0.2f},
};

// Six offsets at this pace make a shake of 0.3 seconds.
constexpr float SHAKE_STEP_SECONDS = 0.05f;
// Offsets of the shaking background from where it stands; it ends back in place.
const engine::Vec2 SHAKE_OFFSETS[] = {{12, 12}, {5, -5}, {-4, 10}, {6, 9}, {-2, -11}, {0, 0}};

}  // namespace

bool StoryLayer::playStoryCommandEffect(const std::string& argument) {
    for (const EffectWord& effect : EFFECT_WORDS) {
        if (argument != effect.word) {
            continue;
        }
        switch (effect.kind) {
            case EffectKind::FadeIn:
                return fadeIn(effect.seconds);
            case EffectKind::FadeOut:
                return fadeOut(effect.seconds);
            case EffectKind::Shake:
                return shake();
            case EffectKind::Wait:
                return wait(effect.seconds);
        }
    }
    // An unknown word waits for a tap; the tap that led here turned tapping off, so it comes
    // back on, or the episode could never go on.
    setEnableTouchToProceed(true);
    return false;
}

// The scene appears by fading out the cover above it. The cover starts fully opaque, whether or
// not a fade-out came before.
bool StoryLayer::fadeIn(float seconds) {
    setEnableTouchToProceed(false);
    cover->setOpacity(255);
    cover->runAction(
        engine::Sequence::create(engine::FadeOut::create(seconds), engine::CallFunc::create([this] {
                                     // Tapping comes on before reading goes on, so that a pause or
                                     // fade among the next records can turn it off again. The
                                     // other way round, a tap during that pause would read on, and
                                     // the end of the pause would do so once more.
                                     setEnableTouchToProceed(true);
                                     proceedStory();
                                 })));
    return false;
}

bool StoryLayer::fadeOut(float seconds) {
    setEnableTouchToProceed(false);
    cover->setOpacity(0);
    cover->runAction(
        engine::Sequence::create(engine::FadeIn::create(seconds), engine::CallFunc::create([this] {
                                     setEnableTouchToProceed(true);
                                     proceedStory();
                                     // proceedStory has by now run the records under the closed
                                     // cover up to the next stop, so the look ahead starts from
                                     // the new position.
                                     showSpeakerWindowAhead();
                                 })));
    return false;
}

bool StoryLayer::shake() {
    setEnableTouchToProceed(false);
    const engine::Vec2 home = backgroundSprite->getPosition();
    engine::ActionList steps;
    for (const engine::Vec2& offset : SHAKE_OFFSETS) {
        // Each target counts from home, not from the step before: with home at (100, 100) the
        // second step goes to (105, 95).
        steps.push_back(engine::MoveTo::create(SHAKE_STEP_SECONDS, home + offset));
    }
    steps.push_back(engine::CallFunc::create([this] { setEnableTouchToProceed(true); }));
    backgroundSprite->runAction(engine::Sequence::create(std::move(steps)));
    return true;
}

// A tap and the skip button both need touchToProceed, so neither cuts the pause short and the
// timer alone reads on.
bool StoryLayer::wait(float seconds) {
    setEnableTouchToProceed(false);
    delayedExecution(this, seconds, [this] {
        setEnableTouchToProceed(true);
        proceedStory();
    });
    return false;
}
