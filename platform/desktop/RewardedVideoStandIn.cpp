#include "platform/desktop/RewardedVideoStandIn.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Frame times summed up fall a hair short of a whole duration; this much counts as done.
constexpr double END_TOLERANCE = 1e-6;
// A phone's rewarded videos last well under a minute; a longer stand-in would only stall play.
constexpr double MAX_SECONDS = 60.0;

}  // namespace

void RewardedVideoStandIn::start(double seconds, Outcome outcome) {
    secondsLeft_ = seconds > 0.0 ? std::min(seconds, MAX_SECONDS) : 0.0;
    outcome_ = outcome;
    playing_ = true;
}

std::optional<RewardedVideoStandIn::Outcome> RewardedVideoStandIn::update(double dt) {
    if (!playing_) {
        return std::nullopt;
    }
    if (dt > 0.0) {
        secondsLeft_ -= dt;
    }
    if (secondsLeft_ > END_TOLERANCE) {
        return std::nullopt;
    }
    playing_ = false;
    secondsLeft_ = 0.0;
    return outcome_;
}

int RewardedVideoStandIn::getWholeSecondsLeft() const {
    if (!playing_) {
        return 0;
    }
    const double wholeSeconds = std::ceil(secondsLeft_ - END_TOLERANCE);
    return static_cast<int>(std::min(wholeSeconds, double{std::numeric_limits<int>::max()}));
}

}  // namespace platform
