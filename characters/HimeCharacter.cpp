/*
 * Drives an idol's sprite: it shows one standing pose, or loops a list of numbered dance steps,
 * and reports taps to the stage. A routine starts as a vector of step numbers, which becomes one
 * sequence of dance actions repeated forever, and starting it first stops whatever the sprite was
 * running. Fever and live dances add random steps from a list shared by all idols, so the list has
 * to be drawn before the dances start, and idols started after the same draw get the same random
 * steps.
 */
#include "characters/HimeCharacter.h"

#include <string>
#include <utility>

#include "characters/CharacterStage.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/SpriteFrameCache.h"
#include "game/Random.h"
#include "ui/Timing.h"
#include "ui/TouchListeners.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

constexpr char IDOL_SHEET_NAME[] = "idols.plist";
constexpr int STAND_POSE = 0;
constexpr int WAIT_DANCE_STEP = 1;
constexpr float WAIT_DANCE_SPEED = 0.5f;
// The time of the stand animation's single frame; it only needs to be positive.
constexpr float STAND_FRAME_SECONDS = 1.0f;
// Live 6 dances every step from 0 to 31 in order.
constexpr int LIVE_ALL_STEPS = 6;
constexpr int LIVE_ALL_STEPS_LAST = 31;
// The fever level whose random steps each live number 0 to 5 dances.
constexpr int FEVER_LEVEL_OF_LIVE[] = {0, 2, 4, 6, 8, 10};
// Random fever steps are drawn from 1 to 32; 32 is an empty step.
constexpr int RANDOM_STEP_FIRST = 1;
constexpr int RANDOM_STEP_LAST = 32;

}  // namespace

// Static, so one draw serves every idol. It stays empty until setDanceInFever fills it, and until
// then a fever dance is just the room steps.
std::vector<int> HimeCharacter::s_randomDanceType;

engine::RefPtr<HimeCharacter> HimeCharacter::create() {
    return engine::makeRef<HimeCharacter>();
}

bool HimeCharacter::init(const engine::InitKey& key) {
    if (!Sprite::init(key)) {
        return false;
    }
    initTouchEventListener();
    return true;
}

// An idol outside the range is refused before any member changes. The sheet is loaded first
// because the pose is then looked up by its frame name.
bool HimeCharacter::initWithIdolInfo(IdolType idol) {
    if (idol < IDOL_HINAKO || idol > IDOL_ARISA) {
        return false;
    }
    idolType = idol;
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(IDOL_SHEET_NAME);
    setSpriteFrame(getResourceIdolPoseName(idolType, STAND_POSE));
    setScale(1.0f);
    return true;
}

void HimeCharacter::initTouchEventListener() {
    touchListener = createSingleTouchListener(
        this,
        [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); },
        {}, {}, {}, false, 0);
}

// The touch is converted to the parent's space because the bounding box is expressed there. The
// result is false even on a hit, so the idol reports the tap without claiming the touch.
bool HimeCharacter::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Node* parent = getParent();
    if (!parent || !stage) {
        return false;
    }
    if (getBoundingBox().containsPoint(parent->convertTouchToNodeSpace(*touch))) {
        stage->himeTapCallback(this);
    }
    return false;
}

engine::RefPtr<engine::Action> HimeCharacter::getStandAction() const {
    return engine::Animate::create(createAnimation(
        STAND_FRAME_SECONDS, -1, false, {getResourceIdolPoseName(idolType, STAND_POSE)}));
}

bool HimeCharacter::stand() {
    stopAllActions();
    setSpriteFrame(getResourceIdolPoseName(idolType, STAND_POSE));
    runAction(getStandAction());
    return true;
}

engine::RefPtr<engine::Action> HimeCharacter::getWaitDanceAction() const {
    return engine::RepeatForever::create(getDanceAction(WAIT_DANCE_STEP, WAIT_DANCE_SPEED));
}

bool HimeCharacter::waitDance() {
    stopAllActions();
    runAction(getWaitDanceAction());
    return true;
}

std::vector<int> HimeCharacter::getRoomDanceSteps(int level) {
    if (level <= 3) {
        return {1, 2, 33};
    }
    if (level <= 5) {
        return {1, 2, 5, 34};
    }
    if (level <= 7) {
        return {1, 2, 5, 10, 34};
    }
    return {1, 2, 10, 12, 3};
}

engine::RefPtr<engine::Action> HimeCharacter::getRoutineAction(
    const std::vector<int>& steps) const {
    engine::ActionList actions;
    actions.reserve(steps.size());
    for (const int step : steps) {
        actions.push_back(getDanceAction(step, 1.0f));
    }
    return engine::RepeatForever::create(engine::Sequence::create(std::move(actions)));
}

bool HimeCharacter::runRoutine(const std::vector<int>& steps) {
    stopAllActions();
    runAction(getRoutineAction(steps));
    return true;
}

bool HimeCharacter::danceInRoom(int level) {
    return runRoutine(getRoomDanceSteps(level));
}

// Works on its own copy of the room steps, so a later draw doesn't alter a dance already running.
// At level 4, after a draw for that level, the loop has 4 room steps and 8 random ones.
bool HimeCharacter::danceInFever(int level) {
    std::vector<int> steps = getRoomDanceSteps(level);
    steps.insert(steps.end(), s_randomDanceType.begin(), s_randomDanceType.end());
    return runRoutine(steps);
}

bool HimeCharacter::danceInLive(int liveNumber) {
    if (liveNumber >= 0 && liveNumber < LIVE_ALL_STEPS) {
        return danceInFever(FEVER_LEVEL_OF_LIVE[liveNumber]);
    }
    if (liveNumber == LIVE_ALL_STEPS) {
        std::vector<int> steps;
        for (int step = 0; step <= LIVE_ALL_STEPS_LAST; ++step) {
            steps.push_back(step);
        }
        return runRoutine(steps);
    }
    // An unknown live number still stops the current dance, leaving the idol without any action.
    stopAllActions();
    return false;
}

// The additions accumulate with the level: level 4 gives 3 + 2 + 3 = 8 steps, and level 10 gives
// 20. Each call replaces the previous draw, and the same step may come up more than once.
void HimeCharacter::setDanceInFever(int level) {
    int count = 3;
    if (level > 1) {
        count += 2;
    }
    if (level > 3) {
        count += 3;
    }
    if (level >= 6) {
        count += 2;
    }
    if (level >= 8) {
        count += 5;
    }
    if (level >= 10) {
        count += 5;
    }
    s_randomDanceType.clear();
    for (int i = 0; i < count; ++i) {
        s_randomDanceType.push_back(getIntRand(RANDOM_STEP_FIRST, RANDOM_STEP_LAST));
    }
}

// Live 6 has a fixed routine and needs no draw, so for it, as for unknown numbers, the shared list
// keeps its earlier steps.
void HimeCharacter::setDanceInLive(int liveNumber) {
    if (liveNumber >= 0 && liveNumber < LIVE_ALL_STEPS) {
        setDanceInFever(FEVER_LEVEL_OF_LIVE[liveNumber]);
    }
}
