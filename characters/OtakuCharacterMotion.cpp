/*
 * Builds and starts the fan's movements as action sequences whose closing callbacks choose what
 * follows. Wandering loops: walk picks a target, walkTo runs the step, and its end calls
 * procNextAction, which walks again. A run ends by reporting to the stage and removing the fan,
 * while roomIn chains door, pose, entrance and seat and ends in cheer. The starters stop earlier
 * actions first, so two movements don't compete, and the speed rate is read when a sequence is
 * built, so a change of fever shows from the next one.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "characters/CharacterStage.h"
#include "characters/FanPose.h"
#include "characters/OtakuCharacter.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FlipX.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/SpriteFrameCache.h"
#include "game/GameManager.h"
#include "game/Random.h"
#include "ui/Timing.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

// The longest frame of a walk at speed 1.
constexpr float WALK_FRAME_MAX = 0.5f;
constexpr float WALK_DELAY_MIN = 0.5f;
constexpr float WALK_DELAY_MAX = 1.5f;
// Runners start and end this far outside the corridor.
constexpr float RUN_OUTSIDE = 50.0f;
// A run lasts from 18 s for kind 0 down to 4.2 s for kind 9.
constexpr float RUN_SLOWEST = 18.0f;
constexpr float RUN_SPREAD = -13.8f;
constexpr float RUN_LAST_KIND = 9.0f;
// The stretches of the walk to a seat, at speed 1.
constexpr float TO_DOOR_SECONDS = 0.3f;
constexpr float POSE_SECONDS = 0.8f;
constexpr float TO_ENTRANCE_SECONDS = 0.2f;
constexpr float TO_SEAT_SECONDS = 0.5f;
constexpr float POSE_FRAME_SECONDS = 0.2f;
constexpr float CHEER_FRAME_SECONDS = 0.5f;

// Whole loops of a frame animation; the margin keeps a ratio that is whole on paper from losing
// a loop to float rounding (1/3 s of frames of 1/36 s is 6 loops, not 5).
int wholeLoops(float ratio) {
    // The fraction is dropped: a ratio of 1.5 gives one loop, and the fan glides the rest of the
    // way in its last image.
    return static_cast<int>(std::floor(ratio + 1e-4f));
}

}  // namespace

engine::RefPtr<engine::FiniteTimeAction> OtakuCharacter::getWalkToAction(const engine::Vec2& target,
                                                                         float duration,
                                                                         float rate) {
    const float moveSeconds = duration / rate;
    // One loop is two frames, so half the move time is the longest frame that still fits a whole
    // loop. The rate shortens the frame again on top of the shorter move: a 1 s walk at rate 1 has
    // 0.5 s frames and 1 loop, at rate 6 it has 1/72 s frames and 6 loops in 1/6 s.
    const float frameSeconds = std::min(moveSeconds * 0.5f, WALK_FRAME_MAX) / rate;
    const int loops = wholeLoops(moveSeconds / (2.0f * frameSeconds));
    const engine::RefPtr<engine::Animation> steps =
        createAnimation(frameSeconds, loops, true,
                        {getResourceFanPoseName(otakuType, FAN_POSE_STEP),
                         getResourceFanPoseName(otakuType, FAN_POSE_STAND)});
    // The standing pose is set first because Animate remembers the image showing when it starts,
    // and that is the one a restoring animation puts back.
    return engine::Sequence::create(
        engine::CallFunc::create([this] { showPose(FAN_POSE_STAND); }),
        engine::Spawn::create(engine::Animate::create(steps),
                              engine::MoveTo::create(moveSeconds, target),
                              engine::CallFunc::create([this, target] {
                                  // Worked out when the walk starts, not when it is built: roomIn
                                  // builds all its stretches at once, while the fan is still far
                                  // from where the later ones begin.
                                  setFlippedX(getFlipped(getPosition(), target));
                              })));
}

engine::RefPtr<engine::FiniteTimeAction> OtakuCharacter::getPoseAction(float duration, float rate) {
    std::vector<std::string> frames = {getResourceFanPoseName(otakuType, FAN_POSE_CHEER)};
    const std::string second = getResourceFanPoseName(otakuType, FAN_POSE_CHEER_SECOND);
    // Kinds without a second cheering image pose with one. The loops make up for it: 0.8 s at rate
    // 1 is 2 loops of two 0.2 s frames or 4 loops of one.
    if (engine::SpriteFrameCache::getInstance().hasSpriteFrame(second)) {
        frames.push_back(second);
    }
    const float frameSeconds = POSE_FRAME_SECONDS / rate;
    const int loops =
        wholeLoops((duration / rate) / (frameSeconds * static_cast<float>(frames.size())));
    return engine::Spawn::create(
        engine::Animate::create(createAnimation(frameSeconds, loops, true, frames)),
        engine::FlipX::create(false));
}

engine::RefPtr<engine::Action> OtakuCharacter::getCheerAction() {
    // Read while building, so the action must be run at once or the wait no longer matches the
    // room clock. Two frames of 0.5 s fill exactly one second, which keeps fans that sat down at
    // different times in step.
    const float untilWholeSecond = stage ? stage->getSecSinceNextCheerAnimationStart() : 0.0f;
    return engine::Sequence::create(
        engine::CallFunc::create([this] {
            showPose(FAN_POSE_CHEER);
            setFlippedX(false);
        }),
        engine::DelayTime::create(untilWholeSecond),
        engine::Animate::create(
            createAnimation(CHEER_FRAME_SECONDS, -1, false,
                            {getResourceFanPoseName(otakuType, FAN_POSE_CHEER),
                             getResourceFanPoseName(otakuType, FAN_POSE_CHEER_SECOND)})));
}

bool OtakuCharacter::cheer() {
    // When roomIn's last callback calls this, it also stops the sequence that is calling, which
    // has nothing left to do.
    stopAllActions();
    runAction(getCheerAction());
    return true;
}

bool OtakuCharacter::walk() {
    const float angle = static_cast<float>(getFRand(-std::numbers::pi, std::numbers::pi));
    const engine::Vec2 position = getPosition();
    // The target lies walkRadius away in any direction, then each coordinate is clamped into
    // walkRect. With radius 10 and 4 points left to the right edge, a step straight right covers
    // only 4, in the same time as a full one.
    const engine::Vec2 target(std::clamp(position.x + walkRadius * std::cos(angle),
                                         walkRect.getMinX(), walkRect.getMaxX()),
                              std::clamp(position.y + walkRadius * std::sin(angle),
                                         walkRect.getMinY(), walkRect.getMaxY()));
    return walkTo(target);
}

bool OtakuCharacter::walkTo(const engine::Vec2& target) {
    return walkTo(target, walkDuration,
                  static_cast<float>(getFRand(WALK_DELAY_MIN, WALK_DELAY_MAX)));
}

bool OtakuCharacter::walkTo(const engine::Vec2& target, float duration, float delay) {
    stopAllActions();
    // From here taps count; this also takes a fan out of Created after its fade-in.
    state = OtakuState::Roaming;
    const float rate = getSpeedRate();
    runAction(engine::Sequence::create(engine::DelayTime::create(delay / rate),
                                       getWalkToAction(target, duration, rate),
                                       engine::CallFunc::create([this] { procNextAction(); })));
    return true;
}

bool OtakuCharacter::procNextAction() {
    return walk();
}

bool OtakuCharacter::run() {
    const float y = static_cast<float>(getFRand(walkRect.getMinY(), walkRect.getMaxY()));
    const int kind = GameManager::getNormalOtakuType(otakuType);
    // The division is done in float, as whole numbers would give 0 for kinds below 9. Kind 3 takes
    // 18 - 13.8 / 3 = 13.4 s before the speed rate. The mapped kind is used because a raw kind of
    // 20 would make the duration negative.
    const float duration = RUN_SLOWEST + (static_cast<float>(kind) / RUN_LAST_KIND) * RUN_SPREAD;
    const engine::Vec2 left(walkRect.getMinX() - RUN_OUTSIDE, y);
    const engine::Vec2 right(walkRect.getMaxX() + RUN_OUTSIDE, y);
    if (getIntRand(0, 1) == 1) {
        return run(left, right, duration);
    }
    return run(right, left, duration);
}

bool OtakuCharacter::run(const engine::Vec2& start, const engine::Vec2& target, float duration) {
    state = OtakuState::Roaming;
    stopAllActions();
    // Stopping the actions may have cut a fade short, so full opacity is restored.
    setOpacity(255);
    setPosition(start);
    const engine::RefPtr<engine::Sequence> running = engine::Sequence::create(
        getWalkToAction(target, duration, getSpeedRate()), engine::CallFunc::create([this] {
            // The stage is told before fin(), while the fan is still in its parent.
            if (stage) {
                stage->otakuOutCallback(this);
            }
            fin();
        }));
    // The tag sits on the whole sequence, so isRunning stays true until the run is over or
    // stopped.
    running->setTag(RUN_ACTION_TAG);
    runAction(running);
    return true;
}

bool OtakuCharacter::isRunning() const {
    return getActionByTag(RUN_ACTION_TAG) != nullptr;
}

bool OtakuCharacter::runEnd() {
    if (!isRunning()) {
        return false;
    }
    // Stopping first keeps the run's own closing callback from reporting the fan a second time.
    stopAllActions();
    if (stage) {
        stage->otakuOutCallback(this);
    }
    return fin();
}

bool OtakuCharacter::roomIn(const engine::Vec2& door, const engine::Vec2& entrance,
                            const engine::Vec2& seat) {
    // A second tap on the way in changes nothing. Created and Roaming fans pass, including a
    // running one.
    if (state == OtakuState::Entering || state == OtakuState::Leaving ||
        state == OtakuState::Seated) {
        return false;
    }
    state = OtakuState::Entering;
    seatPos = seat;
    // For a running fan this drops the run with its tag and its closing callback, so
    // otakuOutCallback isn't called from here.
    stopAllActions();
    const float rate = getSpeedRate();
    // At rate 1 the stretches add up to 0.3 + 0.8 + 0.2 + 0.5 = 1.8 s. The door opens before the
    // pose, and the stage hears of the pose's end before the fan moves on.
    runAction(engine::Sequence::create(
        getWalkToAction(door, TO_DOOR_SECONDS, rate), engine::CallFunc::create([this] {
            if (stage) {
                stage->openDoor();
            }
        }),
        getPoseAction(POSE_SECONDS, rate), engine::CallFunc::create([this] {
            if (stage) {
                stage->otakuPoseEndCallback(this);
            }
        }),
        engine::Spawn::create(getWalkToAction(entrance, TO_ENTRANCE_SECONDS, rate),
                              engine::ScaleTo::create(TO_ENTRANCE_SECONDS, IN_ROOM_SCALE)),
        getWalkToAction(seatPos, TO_SEAT_SECONDS, rate),
        engine::CallFunc::create([this] { cheer(); })));
    return true;
}
