#pragma once

#include <optional>

namespace platform {

// What plays instead of a rewarded video: a countdown of a few seconds, after which the video
// counts as watched (or as failed, when that is what was asked for).
class RewardedVideoStandIn {
  public:
    enum class Outcome { Reward, Failure };

    // Starts a new video, ending the running one without an outcome. Negative or not-a-number
    // durations count as 0, and durations over a minute (infinity included) as a minute.
    void start(double seconds, Outcome outcome);
    // The outcome when the video ends within this step; a video of 0 s ends at the next step.
    std::optional<Outcome> update(double dt);

    bool isPlaying() const { return playing_; }
    // The seconds left, rounded up.
    int getWholeSecondsLeft() const;

  private:
    double secondsLeft_ = 0.0;
    Outcome outcome_ = Outcome::Reward;
    bool playing_ = false;
};

}  // namespace platform
