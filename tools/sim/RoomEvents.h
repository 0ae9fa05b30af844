#pragma once

// What the room does on its own clock besides the fans' timer: the advertising offer, with the
// rewarded video a player may watch for money or a fever, and the random fever that a fan's pose
// end may arm and a tap on an idol starts. The room's clock runs only while the game is played,
// so both wait through the time away; the remote settings keep their built-in defaults and a
// video is always ready.
//
// Fever as the room plays it: 20 fans forced into the corridor, one every 0.5 s from 0.5 s after
// the start; each runs across the corridor and leaves it untapped when it reaches the far side;
// the fever ends 13 s after its start, or at once when a level-up leaves the room.

#include <vector>

#include "tools/sim/MonthRecord.h"

class GameManager;

namespace sim {

class RoomEvents {
  public:
    RoomEvents(GameManager& game, bool watchesVideos);

    // The room's second of play, before the player acts in it. True while a video plays: the
    // player does nothing else then.
    bool update(MonthRecord& record);

    // A fan of the kind was tapped: a fever runner of that kind no longer runs off, and at the
    // fan's pose end a random fever may arm (the player, who sees the aura, taps an idol in the
    // next second).
    void onFanTapped(int kind);

    // The month is finished: the room is left, and a running fever is cut short.
    void onLevelUp();

  private:
    struct Runner {
        int kind;
        // Room clock, in half seconds, at which it reaches the far side.
        long leavesAt;
    };

    void startFever(MonthRecord& record);
    void runFever();
    void endFever();
    void updateOffer(MonthRecord& record);

    GameManager& game_;
    bool watchesVideos_;
    // Whole seconds of room clock.
    long clock_ = 0;
    long lastAdTime_ = 0;
    bool offerShowing_ = false;
    long offerShownAt_ = 0;
    // The video's reward, due when it ends.
    long videoEndsAt_ = -1;
    bool videoIsFever_ = false;
    int videoMoney_ = 0;
    bool feverStartable_ = false;
    bool fevering_ = false;
    long feverStartedAt_ = 0;
    int feverArrivals_ = 0;
    std::vector<Runner> runners_;
};

}  // namespace sim
