// The concert's song: the idols' routine, the dancing audience, spotlights, lyrics and shouts.

#include <algorithm>
#include <string>

#include "characters/HimeCharacter.h"
#include "characters/OtakuCharacter.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Label.h"
#include "game/GameManager.h"
#include "game/Random.h"
#include "platform/Native.h"
#include "scenes/RoomLayer.h"
#include "scenes/RoomLive.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

// Runs the song once the start fade is over. liveEffectStartSong sets off the dance, lamps, skip
// button, lyrics and music, and a timer of the song's length that calls liveEffectEnd. The lyrics
// are one long action on the front node, planned in advance, while the shouts come from
// updateLive, which counts down the frame times and draws a new random pause after each shout.
constexpr int FIRST_LIVE_WITH_BACK_SPOTLIGHTS = 1;
constexpr int FIRST_LIVE_WITH_FRONT_SPOTLIGHTS = 2;
constexpr int LAST_LIVE = RoomLive::LIVE_COUNT - 1;
// Live 5 sings the last song's lyrics 3 to 7 earlier, then its first three later.
constexpr int LIVE_WITH_SHORT_LYRICS = 5;
// Puts lyric 3 at 19.5 - 18.8 = 0.7 s and ends lyric 7 at 48.9 - 18.8 = 30.1 s; with the second
// shift lyric 0 follows at 0.5 + 29.5 = 30.0 s.
constexpr float SHORT_LYRICS_FIRST_SHIFT = -18.8f;
constexpr float SHORT_LYRICS_SECOND_SHIFT = 29.5f;

constexpr int Z_SKIP = 100;
constexpr int Z_LYRIC = 100;
constexpr int Z_SHOUT = 5;
constexpr float SKIP_MARGIN = 10.0f;
constexpr float LYRIC_Y = 100.0f;
constexpr char SHOUT_FONT[] = "fonts/rounded-l-mplus-1c-bold.ttf";
constexpr float SHOUT_FONT_SIZE = 28.0f;
constexpr float SHOUT_HEIGHT_ABOVE_FAN = 100.0f;
constexpr float SHOUT_SIDE_MARGIN = 30.0f;
constexpr float SHOUT_RISE_SECONDS = 5.0f;
constexpr float SHOUT_FADE_SECONDS = 0.5f;
constexpr int SHOUT_OUTLINE = 2;
constexpr double SHORTEST_SHOUT_GAP = 0.4;
constexpr int FIRST_RARE_KIND = 20;
constexpr int LAST_RARE_KIND = 29;

// The share of the audience that dances: a fifth in the first song, everyone in the last.
double dancingShare(int liveNumber) {
    // Live 0 gives 0.2, live 3 gives 0.5 * 0.8 + 0.2 = 0.6 and live 6 gives 1.0. Dividing by 6.0
    // keeps the fraction that an int division would lose.
    return std::clamp(liveNumber / 6.0 * 0.8 + 0.2, 0.2, 1.0);
}

std::string shoutText(int kind, int liveNumber) {
    return kind >= FIRST_RARE_KIND && kind <= LAST_RARE_KIND
               ? getTextRareOtakuSerif(kind, liveNumber)
               : getTextOtakuSerif(kind, liveNumber);
}

}  // namespace

// The nearest single-precision floats to the times of the lyric sheet.
const std::array<RoomLive::LyricTime, RoomLive::LYRIC_COUNT> RoomLive::LYRIC_SHOW_SEC = {{
    {0.5f, 4.7f},     {4.8f, 9.5f},     {10.0f, 12.8f},   {19.5f, 21.9f},   {22.0f, 31.5f},
    {31.6f, 35.8f},   {38.0f, 42.0f},   {43.8f, 48.9f},   {49.0f, 53.4f},   {53.5f, 58.4f},
    {58.5f, 61.6f},   {61.7f, 70.8f},   {70.9f, 76.0f},   {77.0f, 81.5f},   {81.6f, 86.5f},
    {86.6f, 89.8f},   {89.9f, 94.2f},   {94.3f, 99.1f},   {99.2f, 102.3f},  {102.4f, 109.7f},
    {115.0f, 119.2f}, {119.3f, 122.7f}, {127.5f, 130.5f}, {131.6f, 135.6f},
}};

std::vector<RoomLive::LyricCue> RoomLive::getLyricCues(int liveNumber) {
    std::vector<LyricCue> cues;
    // Both ends are included. The shift moves show and hide alike, so a lyric keeps its length.
    const auto add = [&cues](int first, int last, float shift) {
        for (int lyric = first; lyric <= last; ++lyric) {
            cues.push_back(
                {lyric, LYRIC_SHOW_SEC[lyric].show + shift, LYRIC_SHOW_SEC[lyric].hide + shift});
        }
    };
    if (liveNumber == LAST_LIVE) {
        add(0, LYRIC_COUNT - 1, 0.0f);
    } else if (liveNumber == LIVE_WITH_SHORT_LYRICS) {
        // The order of these calls is the order shown; runLyrics relies on it, since it waits from
        // one hide to the next show.
        add(3, 7, SHORT_LYRICS_FIRST_SHIFT);
        add(0, 2, SHORT_LYRICS_SECOND_SHIFT);
    }
    return cues;
}

// Shrinks by 0.2 s a live, from 2.0 s in live 0 to 0.8 s in live 6. The floor keeps the result
// above SHORTEST_SHOUT_GAP, the lower bound of the random pause.
float RoomLive::getShoutGap(int liveNumber) {
    return std::max(2.0f - 0.2f * static_cast<float>(liveNumber), 0.6f);
}

void RoomLive::liveEffectStartSong(int liveNumber) {
    songRunning = true;
    // Lasts until Native_SleepableMode in liveEffectEnd.
    Native_KeepScreenMode();
    startDancing(liveNumber);
    if (liveNumber >= FIRST_LIVE_WITH_BACK_SPOTLIGHTS) {
        room.spotlightBackEffect(liveBackNode);
    }
    if (liveNumber >= FIRST_LIVE_WITH_FRONT_SPOTLIGHTS) {
        room.spotlightFrontEffect(liveBackNode);
    }
    skipMenu =
        createOneMenu(liveFrontNode, "status_live_skip_button.png",
                      [this](engine::MenuItem* item) { skipButtonCallback(item); }, Z_SKIP,
                      {1.0f, 0.0f}, {room.getContentSize().width - SKIP_MARGIN, SKIP_MARGIN});
    runLyrics(liveNumber);
    playBgm(getLiveBgmName(liveNumber), false);
    // After a skip this may still fire on the end screen; the check of ended then makes it do
    // nothing.
    delayedExecution(liveFrontNode, getLiveBgmSeconds(liveNumber), [this] { liveEffectEnd(); });
}

void RoomLive::startDancing(int liveNumber) {
    placeIdols();
    HimeCharacter::setDanceInLive(liveNumber);
    for (int idol = 0; idol < RoomLayer::IDOL_COUNT; ++idol) {
        room.getIdol(idol)->danceInLive(liveNumber);
    }
    const double share = dancingShare(liveNumber);
    for (const engine::RefPtr<engine::Node>& child : room.getFanContainer()->getChildren()) {
        // Each fan draws for itself, so the share is an average and not an exact count.
        if (child->getTag() == RoomLayer::TAG_ROOM_FAN && share > getRand()) {
            static_cast<OtakuCharacter*>(child.get())->dance();
        }
    }
}

void RoomLive::runLyrics(int liveNumber) {
    const std::vector<LyricCue> cues = getLyricCues(liveNumber);
    // No sprite is made for a song without lyrics, so getLyricSprite gives null and its callers
    // must check.
    if (cues.empty()) {
        return;
    }
    engine::Sprite* const lyric =
        createSprite(liveFrontNode, RESOURCE_NO_IMAGE_NAME, Z_LYRIC, {0.5f, 0.0f},
                     {room.getContentSize().width * 0.5f, LYRIC_Y});
    lyric->setTag(TAG_LYRIC);
    engine::ActionList steps;
    // Cue times count from the start of the song, but a sequence needs the wait from step to step.
    // In the last song lyric 0 waits 0.5 s and lyric 1 waits 4.8 - 4.7 = 0.1 s.
    float previousHide = 0.0f;
    for (const LyricCue& cue : cues) {
        // A lyric due before the previous one has gone follows it at once.
        steps.push_back(engine::DelayTime::create(std::max(0.0f, cue.show - previousHide)));
        // The picture name is captured by value, as cue is gone when the step runs.
        steps.push_back(
            engine::CallFunc::create([lyric, picture = getResourceLyricName(cue.lyric)] {
                lyric->setSpriteFrame(picture);
                lyric->setVisible(true);
            }));
        // The full length is kept even after a zero wait: in live 5 lyric 7 goes at 30.1 s, so
        // lyric 0, due at 30.0 s, stays until 34.3 s instead of 34.2 s.
        steps.push_back(engine::DelayTime::create(cue.hide - cue.show));
        steps.push_back(engine::CallFunc::create([lyric] { lyric->setVisible(false); }));
        previousHide = cue.hide;
    }
    engine::RefPtr<engine::Action> sequence = engine::Sequence::create(std::move(steps));
    sequence->setTag(ACTION_TAG_LYRICS);
    liveFrontNode->runAction(sequence);
}

engine::Sprite* RoomLive::getLyricSprite() const {
    return liveFrontNode ? static_cast<engine::Sprite*>(liveFrontNode->getChildByTag(TAG_LYRIC))
                         : nullptr;
}

void RoomLive::updateLive(float dt) {
    if (!inLive || !songRunning) {
        return;
    }
    shoutTimer -= dt;
    if (shoutTimer >= 0.0f) {
        return;
    }
    shout();
}

void RoomLive::shout() {
    std::vector<OtakuCharacter*> seated;
    for (const engine::RefPtr<engine::Node>& child : room.getFanContainer()->getChildren()) {
        if (child->getTag() == RoomLayer::TAG_ROOM_FAN) {
            seated.push_back(static_cast<OtakuCharacter*>(child.get()));
        }
    }
    // The timer stays negative then, so the next frame tries again.
    if (seated.empty()) {
        return;
    }
    const OtakuCharacter* const fan =
        seated[static_cast<std::size_t>(getIntRand(0, static_cast<int>(seated.size()) - 1))];
    const int liveNumber = currentLive;
    const engine::Vec2 above = fan->getPosition() + engine::Vec2(0.0f, SHOUT_HEIGHT_ABOVE_FAN);
    engine::Label* const label = createTTFLabel(
        liveFrontNode, SHOUT_FONT, shoutText(fan->getOtakuType(), liveNumber), SHOUT_FONT_SIZE,
        engine::TextHAlignment::CENTER, Z_SHOUT, {0.5f, 0.0f}, above);
    label->setColor(engine::Color3B::white());
    label->enableOutline({0, 0, 0, 255}, SHOUT_OUTLINE);
    // Held on screen: a line near an edge is moved in until the whole of it shows.
    const float half = label->getContentSize().width * 0.5f + SHOUT_SIDE_MARGIN;
    const float width = room.getContentSize().width;
    label->setPositionX(std::clamp(above.x, half, std::max(half, width - half)));
    // It rises the layer's height in its time and has faded out by the time its top reaches the
    // header at the layer's top edge, instead of drifting on over it.
    const float rise = room.getContentSize().height;
    const float toHeader =
        std::max(0.0f, rise - above.y - label->getContentSize().height) / rise * SHOUT_RISE_SECONDS;
    // A line starting close to the header gets a shorter fade, so the wait before it cannot turn
    // negative.
    const float fade = std::min(SHOUT_FADE_SECONDS, toHeader);
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(SHOUT_RISE_SECONDS, {0.0f, rise}),
                              engine::Sequence::create(engine::DelayTime::create(toHeader - fade),
                                                       engine::FadeOut::create(fade))),
        engine::RemoveSelf::create()));
    // Added, not assigned, so the time the frame ran past zero comes off the next pause: -0.01
    // plus 1.20 gives 1.19.
    shoutTimer += static_cast<float>(getFRand(SHORTEST_SHOUT_GAP, getShoutGap(liveNumber)));
}
