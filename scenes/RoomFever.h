#pragma once

// Fever in the room: a 13-second frenzy in which the room flashes and darkens, the fever music
// plays, the idols dance their fever routine and fans pour into the corridor and run across it.
// It starts from an idol tap while a random fever waits (the centre idol glows), from a rewarded
// video, from a shared picture of the room, or on entering the room while the game model holds
// one in reserve.

#include "engine/core/Color.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"

class HimeCharacter;
class RoomLayer;

class RoomFever {
  public:
    explicit RoomFever(RoomLayer& room) : room(room) {}

    // The white flash layer over the room; no fever.
    void init();

    void feverEffectStart();
    // The fever's own end, 13 seconds after its start.
    void feverEffectEnd();
    // Cut short: the room is left or the month ends.
    void feverEffectTerminated();
    bool isFevering() const { return fevering; }
    // The tint of the room during fever; `liveNumber` -1 reads the current live number.
    engine::Color3B getFeverDarkColor(int liveNumber) const;

    // A random fever waits for an idol tap.
    void setRandomFeverStartable();
    void unsetRandomFeverStartable();
    bool isFeverStartable() const { return feverStartable; }
    void himeTapCallback(HimeCharacter* hime);
    void makeWhiteFlash();
    // At a fan's pose end: arms a random fever when its conditions and its chance hold.
    void tryRandomFever();
    // On entering the room: takes the finished-story scene value and, when it was above 0,
    // offers a share of the room's picture for a fever.
    void offerShareForFever();

  private:
    RoomLayer& room;
    bool fevering = false;
    bool feverStartable = false;
    engine::Sprite* auraSprite = nullptr;
    engine::LayerColor* flashLayer = nullptr;
};
