#include "tools/sim/RoomEvents.h"

#include <algorithm>
#include <cmath>

#include "game/GameManager.h"
#include "game/Random.h"

namespace sim {

namespace {

// The remote settings' built-in defaults: seconds between offers ("acr"), the first month of
// random fevers ("rfsm"), their chance per pose end ("rfr"), and the percentages behind the
// choice of a fever over money in the first and the thirteenth month ("atm1", "atm2").
constexpr long AD_OFFER_INTERVAL = 60;
constexpr int RANDOM_FEVER_START_MONTH = 6;
constexpr double RANDOM_FEVER_RATE = 0.1;
constexpr int AD_FEVER_THRESHOLD_FIRST = 50;
constexpr int AD_FEVER_THRESHOLD_LAST = 10;

// The offer's button shows 2 s after the offer; a rewarded video is taken to last 30 s.
constexpr long AD_BUTTON_DELAY = 2;
constexpr long VIDEO_SECONDS = 30;

constexpr int FEVER_ARRIVALS = 20;
// In half seconds: one arrival per half second, the end 13 s after the start.
constexpr long FEVER_LENGTH = 26;
constexpr double FEVER_SPEED = 6.0;
constexpr int RANDOM_FEVER_MAX_CORRIDOR = 3;

// How long a fever runner of the kind takes to cross the corridor, in half seconds.
long getRunHalfSeconds(int normalKind) {
    const double seconds = (18.0 - 13.8 * normalKind / 9.0) / FEVER_SPEED;
    return std::max(1L, std::lround(seconds * 2.0));
}

}  // namespace

RoomEvents::RoomEvents(GameManager& game, bool watchesVideos)
    : game_(game), watchesVideos_(watchesVideos) {}

bool RoomEvents::update(MonthRecord& record) {
    ++clock_;
    if (fevering_) {
        runFever();
    }
    if (videoEndsAt_ >= 0) {
        if (clock_ < videoEndsAt_) {
            return true;
        }
        videoEndsAt_ = -1;
        if (videoIsFever_) {
            startFever(record);
            runFever();
        } else {
            game_.wallet().addMoney(videoMoney_);
        }
    }
    if (feverStartable_ && !fevering_) {
        // The player taps an idol as soon as the aura shows.
        startFever(record);
        runFever();
    }
    updateOffer(record);
    return videoEndsAt_ >= 0;
}

void RoomEvents::updateOffer(MonthRecord& record) {
    if (!offerShowing_) {
        const bool offered = game_.crowd().getAppearingOtaNum() == 0 && !fevering_ &&
                             videoEndsAt_ < 0 && game_.progress().hasStartTutorialEnded() &&
                             !feverStartable_ && clock_ >= lastAdTime_ + AD_OFFER_INTERVAL;
        if (offered) {
            offerShowing_ = true;
            offerShownAt_ = clock_;
            lastAdTime_ = clock_;
        }
        return;
    }
    // A player who does not watch videos leaves the button where it is.
    if (!watchesVideos_ || clock_ < offerShownAt_ + AD_BUTTON_DELAY) {
        return;
    }
    offerShowing_ = false;
    const int months = std::min(
        game_.calendar().getCurrentMonth() + 12 * game_.calendar().getUnitGenerationNum(), 12);
    const int threshold =
        static_cast<int>(AD_FEVER_THRESHOLD_FIRST +
                         (AD_FEVER_THRESHOLD_LAST - AD_FEVER_THRESHOLD_FIRST) / 12.0 * months);
    videoIsFever_ = getIntRand(0, 100) >= threshold;
    videoMoney_ = game_.calendar().getTotalMonth() * 20 + 100;
    videoEndsAt_ = clock_ + VIDEO_SECONDS;
    ++record.videos;
}

void RoomEvents::onFanTapped(int kind) {
    const auto runner = std::find_if(runners_.begin(), runners_.end(),
                                     [&](const Runner& one) { return one.kind == kind; });
    if (runner != runners_.end()) {
        runners_.erase(runner);
    }
    const bool arms = !feverStartable_ && game_.progress().hasStartTutorialEnded() && !fevering_ &&
                      !offerShowing_ &&
                      game_.crowd().getAppearingOtaNum() < RANDOM_FEVER_MAX_CORRIDOR &&
                      game_.calendar().getCurrentMonth() >= RANDOM_FEVER_START_MONTH;
    if (arms && RANDOM_FEVER_RATE > getRand()) {
        feverStartable_ = true;
    }
}

void RoomEvents::onLevelUp() {
    feverStartable_ = false;
    if (fevering_) {
        endFever();
    }
}

void RoomEvents::startFever(MonthRecord& record) {
    feverStartable_ = false;
    if (fevering_) {
        return;
    }
    fevering_ = true;
    // The fever withdraws the offer.
    offerShowing_ = false;
    feverStartedAt_ = clock_;
    feverArrivals_ = 0;
    ++record.fevers;
}

void RoomEvents::runFever() {
    // The half seconds since the start that this second of room clock reaches.
    const long reached = (clock_ - feverStartedAt_) * 2;
    const long now = clock_ * 2;
    while (feverArrivals_ < FEVER_ARRIVALS && (feverArrivals_ + 1) <= reached) {
        ++feverArrivals_;
        const int kind = game_.appearOneOta(true);
        const long arrivedAt = feverStartedAt_ * 2 + feverArrivals_;
        runners_.push_back({kind, arrivedAt + getRunHalfSeconds(game_.getNormalOtakuType(kind))});
    }
    std::erase_if(runners_, [&](const Runner& runner) {
        if (runner.leavesAt > now) {
            return false;
        }
        game_.deleteOneOta(runner.kind);
        return true;
    });
    if (reached >= FEVER_LENGTH) {
        endFever();
    }
}

void RoomEvents::endFever() {
    fevering_ = false;
    for (const Runner& runner : runners_) {
        game_.deleteOneOta(runner.kind);
    }
    runners_.clear();
    game_.addFeverNum();
}

}  // namespace sim
