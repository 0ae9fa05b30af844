/*
 * Runs the room's fever from arming to clean-up. A random fever is armed by chance, marked by an
 * aura on idol 0, and a tap or a finished share leads into the same start. The start locks the
 * footer and the profile button and hands the timing to one tagged action on the room, whose last
 * step calls the normal end. The early stop removes that action, so it has to do the counting and
 * unlocking itself. Two flags, one for armed and one for running, decide which of these steps may
 * happen.
 */
#include "scenes/RoomFever.h"

#include <string>
#include <vector>

#include "characters/HimeCharacter.h"
#include "characters/OtakuCharacter.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "game/GameManager.h"
#include "game/Random.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneManager.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

// With a fan every 0.5 seconds the twentieth is sent at 10 seconds, and the 3-second tail brings
// the fever to 13. Changing any of the three values changes the fever's length.
constexpr int FEVER_FAN_COUNT = 20;
constexpr float FEVER_FAN_INTERVAL = 0.5f;
// The last fan's run still shows before the fever ends.
constexpr float FEVER_TAIL_SECONDS = 3.0f;
constexpr char FEVER_BGM[] = "Fever.ogg";

constexpr engine::Color3B FEVER_DARK_TINT{100, 100, 100};
// The songs whose stage stays bright when a fever darkens the room.
constexpr int FIRST_BRIGHT_LIVE_NUMBER = 1;
constexpr int LAST_BRIGHT_LIVE_NUMBER = 2;

constexpr int Z_FLASH_LAYER = 18;
constexpr float FLASH_HEIGHT = 1136.0f;
// The flash is fully white for 0.2 seconds and gone after 0.7.
constexpr float FLASH_HOLD_SECONDS = 0.2f;
constexpr float FLASH_FADE_SECONDS = 0.5f;

constexpr int AURA_Z = 1;
constexpr int AURA_FRAME_COUNT = 5;
constexpr float AURA_FRAME_SECONDS = 0.1f;

// Remote settings of the random fever and the review request, with their built-in defaults.
constexpr char RANDOM_FEVER_START_MONTH_KEY[] = "rfsm";
// The bound is inclusive: with the default, month 6 can already arm a fever and month 5 cannot.
constexpr int RANDOM_FEVER_START_MONTH_DEFAULT = 6;
constexpr char RANDOM_FEVER_RATE_KEY[] = "rfr";
constexpr double RANDOM_FEVER_RATE_DEFAULT = 0.1;
constexpr char REVIEW_REQUEST_KEY[] = "rr";
// The prompt needs a value of exactly 1, so the default keeps it off until the setting turns it
// on.
constexpr int REVIEW_REQUEST_DEFAULT = 0;
// A random fever is not armed while this many fans or more wait in the corridor.
constexpr int RANDOM_FEVER_MAX_WAITING_FANS = 3;
// The review is asked for only early in a month, while the player is not close to its end.
constexpr double REVIEW_MAX_LOVE_PROGRESS = 0.9;

constexpr int SHARE_BUTTON_INDEX = 1;

// The idols stand in the order of their numbers: 0 in the centre, 1 on the left, 2 on the right.
RoomLayer::StandPos standPosOfIdol(int idol) {
    // The cast holds only while StandPos keeps the values 0, 1 and 2 for Center, Left and Right.
    // RoomLayer's own position table must give the same order, or the idols would change places
    // when a fever starts.
    return static_cast<RoomLayer::StandPos>(idol);
}

// The file names count from 1, so five frames give aura1.png to aura5.png. The list must not be
// empty, because its first entry is the picture the aura sprite is created with.
std::vector<std::string> auraPictures() {
    std::vector<std::string> pictures;
    for (int frame = 1; frame <= AURA_FRAME_COUNT; ++frame) {
        pictures.push_back("aura" + std::to_string(frame) + ".png");
    }
    return pictures;
}

}  // namespace

void RoomFever::init() {
    // The layer starts with alpha 0 and stays in place unseen. It must exist before a fever starts
    // or ends, as both flash it.
    flashLayer =
        createLayerColor(&room, {255, 255, 255, 0}, Z_FLASH_LAYER,
                         {RoomLayer::ROOM_WIDTH, FLASH_HEIGHT}, {0.0f, 0.0f}, {0.0f, 0.0f});
    fevering = false;
}

// The reserve is cleared and the controls are locked before the check for a running fever. A
// second request is thus used up, and the running fever's end unlocks the controls.
void RoomFever::feverEffectStart() {
    Native_Print("fever start\n");
    room.getGameState()->setFeverReserving(false);
    room.getContext()->setEnableFooter(false);
    room.getStatusHeader().setProfileButtonEnabled(false);

    // Disarming here covers starts that did not come from a tap, so no aura is left glowing during
    // the fever.
    unsetRandomFeverStartable();
    // Without this return a second sequence would send another 20 fans and count the fever twice.
    if (fevering) {
        return;
    }
    fevering = true;
    room.getAdOffer().disappearAdChara();
    makeWhiteFlash();

    // During live 1 or 2 this is white, so the same code path leaves the room bright.
    const engine::Color3B dark = getFeverDarkColor(room.getLive().getLiveNumber());
    room.getBgSprite()->setColor(dark);
    for (const engine::RefPtr<engine::Node>& child : room.getFanContainer()->getChildren()) {
        if (child->getTag() == RoomLayer::TAG_ROOM_FAN) {
            child->setColor(dark);
        }
    }

    playBgm(FEVER_BGM, true);

    // Each forced fan reaches the room through the main scene's fan-appeared call and, because
    // fever is on, runs across the corridor.
    const engine::RefPtr<engine::Action> fever = engine::Sequence::create(
        engine::Repeat::create(
            engine::Sequence::create(engine::DelayTime::create(FEVER_FAN_INTERVAL),
                                     engine::CallFunc::create([game = room.getGameState()] {
                                         game->appearOneOta(true);
                                     }))
                .get(),
            FEVER_FAN_COUNT),
        engine::DelayTime::create(FEVER_TAIL_SECONDS),
        engine::CallFunc::create([this] { feverEffectEnd(); }));
    // The tag lets feverEffectTerminated stop the whole chain, both the fans still to come and the
    // call to feverEffectEnd.
    fever->setTag(RoomLayer::ACTION_TAG_FEVER);
    room.runAction(fever.get());

    const int level = room.getGameState()->calendar().getCurrentLoveLevel();
    // This static call is made once for the level, before the idols start their routines one by
    // one.
    HimeCharacter::setDanceInFever(level);
    for (int idol = 0; idol < RoomLayer::IDOL_COUNT; ++idol) {
        room.getIdol(idol)->setPosition(RoomLayer::getIdolStandPos(standPosOfIdol(idol)));
        room.getIdol(idol)->danceInFever(level);
    }
}

void RoomFever::feverEffectEnd() {
    // The flag drops first, so whatever the calls below trigger already finds the room out of
    // fever.
    fevering = false;
    makeWhiteFlash();
    room.getBgSprite()->setColor(engine::Color3B::white());
    for (const engine::RefPtr<engine::Node>& child : room.getFanContainer()->getChildren()) {
        if (child->getTag() == RoomLayer::TAG_ROOM_FAN || child->getTag() == RoomLayer::TAG_IDOL) {
            child->setColor(engine::Color3B::white());
        }
    }

    stopBgm();
    // The fever may run out while another tab is open. The room's music then stays off, and the
    // review prompt below is held back too.
    const bool roomShown = room.getContext()->getCurrentTab() == TAB_ROOM && room.isVisible();
    if (roomShown) {
        playBgm(getMainBgmName(room.getGameState()->calendar().getCurrentLoveLevel()), true);
    }

    GameManager* const game = room.getGameState();
    const int level = game->calendar().getCurrentLoveLevel();
    for (int idol = 0; idol < RoomLayer::IDOL_COUNT; ++idol) {
        room.getIdol(idol)->setPosition(RoomLayer::getIdolStandPos(standPosOfIdol(idol)));
        room.getIdol(idol)->danceInRoom(level);
    }

    game->addFeverNum();

    // All four conditions must hold, and the progress limit is strict: a rate of 0.89 may ask, 0.9
    // may not.
    if (Native_ReviewHasNotYet() &&
        Native_GetIntPronounce(REVIEW_REQUEST_KEY, REVIEW_REQUEST_DEFAULT) == 1 && roomShown &&
        game->calendar().getLoveProgressRateInThisMonth() < REVIEW_MAX_LOVE_PROGRESS) {
        Native_ReviewPromptShow(TEXT_REVIEW_PROMPT_TITLE, TEXT_REVIEW_PROMPT_DESCRIPTION,
                                "レビューする", "あとで", "しない");
    }

    // A fan still walking in, or a level-up under way, keeps the footer and the profile button
    // locked; the end of that walk or transition unlocks them.
    if (!room.isBusy()) {
        room.getContext()->setEnableFooter(true);
        room.getStatusHeader().setProfileButtonEnabled(true);
    }
    // This also drops a reserve made while the fever was running.
    game->setFeverReserving(false);
    Native_Print("fever end\n");
}

// Stopping the tagged action means feverEffectEnd will not follow, so the fever is counted here,
// and a fever cut short counts like a full one. Call it only while a fever runs, as
// RoomLayer::setVisible does, or one too many is counted.
void RoomFever::feverEffectTerminated() {
    fevering = false;
    room.stopActionByTag(RoomLayer::ACTION_TAG_FEVER);
    room.getGameState()->addFeverNum();

    // Ending a run removes the fan, so walk a copy of the list.
    const std::vector<engine::RefPtr<engine::Node>> children =
        room.getFanContainer()->getChildren();
    for (const engine::RefPtr<engine::Node>& child : children) {
        if (child->getTag() == RoomLayer::TAG_CORRIDOR_FAN) {
            // The cast relies on every child with the corridor tag being an OtakuCharacter, so no
            // other kind of node may be given that tag.
            OtakuCharacter* const otaku = static_cast<OtakuCharacter*>(child.get());
            if (otaku->isRunning()) {
                otaku->runEnd();
            }
        }
    }

    room.getContext()->setEnableFooter(true);
    room.getStatusHeader().setProfileButtonEnabled(true);
    room.getGameState()->setFeverReserving(false);
    Native_Print("fever terminated\n");
}

// Numbers 1 and 2 give white, which means no darkening; 0 or 3, for example, give the dark tint.
// CURRENT_LIVE is replaced by the running number before the range is tested.
engine::Color3B RoomFever::getFeverDarkColor(int liveNumber) const {
    const int number =
        liveNumber == RoomLayer::CURRENT_LIVE ? room.getLive().getLiveNumber() : liveNumber;
    if (number >= FIRST_BRIGHT_LIVE_NUMBER && number <= LAST_BRIGHT_LIVE_NUMBER) {
        return engine::Color3B::white();
    }
    return FEVER_DARK_TINT;
}

void RoomFever::makeWhiteFlash() {
    // A flash still fading from an earlier call is stopped first, or its fade would go on lowering
    // the opacity during the new hold.
    flashLayer->stopAllActions();
    flashLayer->setOpacity(255);
    flashLayer->runAction(engine::Sequence::create(engine::DelayTime::create(FLASH_HOLD_SECONDS),
                                                   engine::FadeOut::create(FLASH_FADE_SECONDS))
                              .get());
}

// Any earlier aura is removed first, so arming twice leaves one sprite. The aura is a child of the
// centre idol and therefore moves with her.
void RoomFever::setRandomFeverStartable() {
    feverStartable = true;
    RoomLayer::removeSprite(auraSprite);
    HimeCharacter* const idol = room.getIdol(0);
    const engine::Size idolSize = idol->getContentSize();
    const std::vector<std::string> pictures = auraPictures();
    // The position is in the idol's own coordinates: half her width and height, with a centred
    // anchor, puts the aura on her middle.
    auraSprite = createSprite(idol, pictures.front(), AURA_Z, {0.5f, 0.5f},
                              {idolSize.width * 0.5f, idolSize.height * 0.5f});
    auraSprite->runAction(
        engine::RepeatForever::create(
            engine::Animate::create(createAnimation(AURA_FRAME_SECONDS, 1, false, pictures)).get())
            .get());
    auraSprite->setVisible(true);
}

void RoomFever::unsetRandomFeverStartable() {
    feverStartable = false;
    RoomLayer::removeSprite(auraSprite);
}

// A tap on any of the idols starts the waiting fever, although only the centre one glows; that is
// why the argument is not used.
void RoomFever::himeTapCallback(HimeCharacter*) {
    if (feverStartable && !fevering) {
        playEffect("se_tap.ogg");
        feverEffectStart();
    }
}

void RoomFever::tryRandomFever() {
    const GameManager* const game = room.getGameState();
    // Two fans in the corridor still allow arming, three do not. An already armed fever is left as
    // it is.
    if (feverStartable || !game->progress().hasStartTutorialEnded() || fevering ||
        room.getAdOffer().isAppearingAdChara() ||
        game->crowd().getAppearingOtaNum() >= RANDOM_FEVER_MAX_WAITING_FANS) {
        return;
    }
    if (game->calendar().getCurrentMonth() <
        Native_GetIntPronounce(RANDOM_FEVER_START_MONTH_KEY, RANDOM_FEVER_START_MONTH_DEFAULT)) {
        return;
    }
    // The comparison is strict: at a rate of 0.1 a draw of 0.05 arms the fever and a draw of 0.1
    // does not.
    if (Native_GetDoublePronounce(RANDOM_FEVER_RATE_KEY, RANDOM_FEVER_RATE_DEFAULT) > getRand()) {
        setRandomFeverStartable();
    }
}

void RoomFever::offerShareForFever() {
    // The value is taken before the answer is known, so declining also uses up the offer.
    if (room.getScenes().popSceneValue(SceneManager::SCENE_FLAG_FINISHED_STORY) <= 0) {
        return;
    }
    // The answer, the screenshot and the post each come back through a callback holding this
    // object, which must still exist when they arrive.
    Native_AlertView("シェアしてフィーバー！", "シェアすると、たくさんのファンが押し寄せてきます！",
                     "シェアしない", "Twitterでシェア", [this](int index) {
                         if (index != SHARE_BUTTON_INDEX) {
                             playEffect("se_cancel.ogg");
                             return;
                         }
                         playEffect("se_ok.ogg");
                         const GameManager* const game = room.getGameState();
                         const std::string text = getTextShareProfile(
                             game->getUnitName(),
                             getTextNickname(game->fame().getCurrentNicknameType()));
                         room.getScenes().takeScreenShotOfJacket(
                             *room.getGameState(), [this, text](const std::string& path) {
                                 // The fever is the reward for the first callback; the second only
                                 // plays the cancel sound.
                                 Native_TwitterPost(
                                     text, path, "",
                                     [this] {
                                         playEffect("se_unlock.ogg");
                                         feverEffectStart();
                                     },
                                     [] { playEffect("se_cancel.ogg"); }, nullptr, nullptr);
                             });
                         // This is logged once sharing is chosen, whatever becomes of the post.
                         Native_Analytics("SHARE", "room", "twitter", 1);
                     });
}
