#pragma once

// The game's clock: whole seconds since the epoch. Every time value of the game model uses it.
// Tests and the headless runner replace the source of the time; the game itself reads the system
// clock.

#include <functional>

long getNow();

// Makes getNow() answer what the provider answers, until resetNowProvider().
void setNowProvider(std::function<long()> provider);
void resetNowProvider();

// Game time that follows the frames of a run instead of the wall: it starts at `start` and moves
// on by each frame's length, so that a run stepped faster or slower than real time sees the same
// game. While one lives, getNow() answers it; at its end getNow() reads the system clock again.
class FrameClock {
  public:
    explicit FrameClock(long start = getNow());
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    // One frame of that many seconds has passed.
    void advance(double seconds);
    long now() const;

  private:
    long start_;
    // Summed in double: frame lengths are floats, and a year of frames must still add up.
    double elapsed_ = 0.0;
};
