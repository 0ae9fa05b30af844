#pragma once

// One of the three idols on the room's stage. An idol only dances: numbered dance steps, each a
// short frame animation of the idol's poses with small moves or hops, strung into endless
// routines chosen by the love level, by fever (random steps shared by all three idols) or by the
// live number of an in-room live. A tap on an idol goes to the room, which decides what it means.

#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/core/Event.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Ref.h"
#include "engine/core/Touch.h"
#include "engine/nodes/Sprite.h"
#include "game/GameEnums.h"

class CharacterStage;

class HimeCharacter : public engine::Sprite {
  public:
    // The random steps of the current fever or live, appended to every idol's routine so that
    // the three idols dance them in step. Empty at start.
    static std::vector<int> s_randomDanceType;

    static engine::RefPtr<HimeCharacter> create();

    // The engine's sprite set-up, then the tap listener.
    bool init(const engine::InitKey& key) override;
    // Shows pose 0 of the idol from "idols.plist" at scale 1.
    bool initWithIdolInfo(IdolType idol);
    // A one-by-one listener at this idol's scene-graph priority that passes taps inside the
    // idol to the room and never claims the touch.
    void initTouchEventListener();

    void setStage(CharacterStage* characterStage) { stage = characterStage; }
    IdolType getIdolType() const { return idolType; }

    // Pose 0 alone, without end.
    engine::RefPtr<engine::Action> getStandAction() const;
    bool stand();

    // One dance step at a speed (1 is normal): a frame of the step lasts 0.2 / speed seconds.
    // Steps 33 and 34 draw their bobbing offsets anew on every call.
    engine::RefPtr<engine::FiniteTimeAction> getDanceAction(int step, float speed) const;

    // Step 1 at half speed, without end: the idols sway while a live song waits to start.
    engine::RefPtr<engine::Action> getWaitDanceAction() const;
    bool waitDance();

    // Each stops what the idol does and starts one endless routine.
    bool danceInRoom(int level);
    // The room routine of the level followed by s_randomDanceType.
    bool danceInFever(int level);
    // False, with the idol left still, for a live number outside 0 to 6.
    bool danceInLive(int liveNumber);

    // The room routine's steps for a love level.
    static std::vector<int> getRoomDanceSteps(int level);
    // Refills s_randomDanceType with random steps 1 to 32, more of them the higher the level.
    static void setDanceInFever(int level);
    // Refills s_randomDanceType as the live's routine needs; live 6 and other numbers use none.
    static void setDanceInLive(int liveNumber);

  private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // Endless: the steps in order at speed 1, the whole repeated.
    engine::RefPtr<engine::Action> getRoutineAction(const std::vector<int>& steps) const;
    bool runRoutine(const std::vector<int>& steps);

    // What the idol stands on, set after creation; not owned.
    CharacterStage* stage = nullptr;
    IdolType idolType = IDOL_HINAKO;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
};
