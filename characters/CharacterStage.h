#pragma once

// What the idols and the fans stand on. A character decides nothing about the game: it asks its
// stage how to move and tells it when it was tapped or reached a fixed point of its actions. The
// room implements it; a character without a stage moves at normal speed and calls no one.

#include "engine/core/Color.h"

class HimeCharacter;
class OtakuCharacter;

class CharacterStage {
  public:
    // Passed to getFeverDarkColor for the live the stage is playing now.
    static constexpr int CURRENT_LIVE = -1;

    // Fans run faster while the stage is fevering.
    virtual bool isFevering() const = 0;
    // Whether a tap on a roaming fan counts now.
    virtual bool isOtakuTouchEnabled() const = 0;
    // Time to the next whole second of the stage clock, so that cheering fans switch together.
    virtual float getSecSinceNextCheerAnimationStart() const = 0;
    // The tint fever and a live's dim lighting give the stage (CURRENT_LIVE for the live playing
    // now); a fan's goods take it too.
    virtual engine::Color3B getFeverDarkColor(int liveNumber) const = 0;

    virtual void himeTapCallback(HimeCharacter* hime) = 0;
    virtual void otakuTapCallback(OtakuCharacter* otaku) = 0;
    // A fan walking in has reached the door.
    virtual void openDoor() = 0;
    // A fan walking in has finished its pose before the idols.
    virtual void otakuPoseEndCallback(OtakuCharacter* otaku) = 0;
    // A fan is about to be taken out of the stage.
    virtual void otakuOutCallback(OtakuCharacter* otaku) = 0;

  protected:
    CharacterStage() = default;
    CharacterStage(const CharacterStage&) = default;
    CharacterStage& operator=(const CharacterStage&) = default;
    ~CharacterStage() = default;
};
