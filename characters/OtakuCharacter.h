#pragma once

// One fan on the room screen: it wanders in the corridor, runs across it during fever, walks
// through the door to a seat when tapped, cheers there, and dances with coloured goods during an
// in-room live. The same class draws the advertising character (kind 99). A fan decides nothing
// about the game: the room does, called back at fixed points of the fan's actions.

#include "engine/actions/Action.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Touch.h"
#include "engine/nodes/Sprite.h"

class CharacterStage;

class OtakuCharacter : public engine::Sprite {
  public:
    enum class OtakuState : int {
        // Made, not yet moving.
        Created = 0,
        // Wandering in the corridor or running across it: the only state in which a tap counts.
        Roaming = 1,
        // Walking through the door to its seat; stays so while it cheers there.
        Entering = 2,
        // Fading out to be removed.
        Leaving = 3,
        // Placed directly in a seat when the room is rebuilt from the waiting line.
        Seated = 4,
    };

    // The run across the corridor carries this tag; isRunning looks for it.
    static constexpr int RUN_ACTION_TAG = 101;
    // The scale of a fan inside the room.
    static constexpr float IN_ROOM_SCALE = 0.66f;

    static engine::RefPtr<OtakuCharacter> create();

    // The engine's sprite set-up and the tap listener; no kind yet.
    bool init(const engine::InitKey& key) override;
    // Adds lifeTime; the room calls it for the advertising character only.
    void update(float dt) override;

    // Shows the standing pose of the kind (0-9, rare 20-29, 99) from "fans.plist" at scale 1.
    bool initWithOtakuTypeWithRare(int type);
    // Removes the tap listener, stops every action and takes the fan out of its parent.
    bool fin();

    // What the room sets when it creates the fan; the room is the fan's stage.
    void setStage(CharacterStage* characterStage) { stage = characterStage; }
    void setFastMotion(bool fast) { fastMotion = fast; }
    bool isFastMotion() const { return fastMotion; }
    void setWalkRect(const engine::Rect& rect) { walkRect = rect; }
    const engine::Rect& getWalkRect() const { return walkRect; }
    void setWalkDuration(float seconds) { walkDuration = seconds; }
    float getWalkDuration() const { return walkDuration; }
    void setWalkRadius(float points) { walkRadius = points; }
    float getWalkRadius() const { return walkRadius; }

    int getOtakuType() const { return otakuType; }
    OtakuState getState() const { return state; }
    float getLifeTime() const { return lifeTime; }
    void setSeatNumber(int seat) { seatNumber = seat; }
    int getSeatNumber() const { return seatNumber; }
    const engine::Vec2& getSeatPos() const { return seatPos; }

    // 6 while the room is fevering or for a fan made during fever, else 1: actions built now
    // run that much faster.
    float getSpeedRate() const;
    // Whether a fan walking from `from` to `to` faces right (the unflipped images face left).
    static bool getFlipped(const engine::Vec2& from, const engine::Vec2& to);

    // Fades in, then starts walking at random.
    bool fadeIn(float duration);
    // Leaving: fades out, then fin().
    bool fadeOutAndFin(float duration);

    // Random walking inside walkRect, one step after another without end.
    bool walk();
    bool walkTo(const engine::Vec2& target);
    bool walkTo(const engine::Vec2& target, float duration, float delay);
    bool procNextAction();

    // Runs across the corridor at a height and direction drawn at random, then leaves the room
    // through its otakuOutCallback and fin().
    bool run();
    bool run(const engine::Vec2& start, const engine::Vec2& target, float duration);
    // Whether the fan is running across the corridor (an action tagged RUN_ACTION_TAG runs on
    // it). This hides the engine's Node::isRunning on purpose: code that holds a fan asks about
    // the run; the engine asks through Node about the running scene.
    bool isRunning() const;
    // A running fan stops, is taken out of the corridor by the room and removed; any other fan is
    // left alone and false is returned.
    bool runEnd();

    // Walks through the door to the seat, posing before the idols on the way; false once the fan
    // is entering, leaving or seated.
    bool roomIn(const engine::Vec2& door, const engine::Vec2& entrance, const engine::Vec2& seat);
    // Cheers in its seat, switching images on the whole seconds of the room clock.
    bool cheer();
    // Seated at the room's scale; false when already seated.
    bool setInRoom();

    // The live: waits with the goods overlays (0 = none), dances, then drops the goods.
    bool waitDance(int happi, int light, int uchiwa);
    bool dance();
    bool endDance();

    // The actions, built without running them.
    engine::RefPtr<engine::FiniteTimeAction> getWalkToAction(const engine::Vec2& target,
                                                             float duration, float rate);
    engine::RefPtr<engine::FiniteTimeAction> getPoseAction(float duration, float rate);
    engine::RefPtr<engine::Action> getCheerAction();
    engine::RefPtr<engine::Action> getWaitDanceAction() const;
    engine::RefPtr<engine::Action> getDanceAction() const;

    // The overlays of a live, or null.
    engine::Sprite* getHappiSprite() const { return happiSprite.get(); }
    engine::Sprite* getLightSprite() const { return lightSprite.get(); }
    engine::Sprite* getUchiwaSprite() const { return uchiwaSprite.get(); }
    engine::Sprite* getHeadSprite() const { return headSprite.get(); }
    int getHappiType() const { return happiType; }
    int getLightType() const { return lightType; }
    int getUchiwaType() const { return uchiwaType; }

  private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void showPose(int pose);
    engine::Color3B getDarkColor() const;
    void addOverlays(const engine::Color3B& tint);
    void removeOverlays();

    engine::RefPtr<engine::Sprite> happiSprite;
    engine::RefPtr<engine::Sprite> lightSprite;
    engine::RefPtr<engine::Sprite> uchiwaSprite;
    int happiType = 0;
    int lightType = 0;
    int uchiwaType = 0;
    // Drawn above the happi, for kind 1 only.
    engine::RefPtr<engine::Sprite> headSprite;
    int otakuType = -1;
    float lifeTime = 0.0f;
    int seatNumber = 0;
    engine::Vec2 seatPos;
    OtakuState state = OtakuState::Created;
    // The stage to call back; not owned.
    CharacterStage* stage = nullptr;
    engine::Rect walkRect;
    float walkDuration = 1.0f;
    float walkRadius = 10.0f;
    bool fastMotion = false;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
};
