#include "game/Clock.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace {

long readSystemClock() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
}

std::function<long()>& nowProvider() {
    static std::function<long()> provider = readSystemClock;
    return provider;
}

}  // namespace

long getNow() {
    return nowProvider()();
}

void setNowProvider(std::function<long()> provider) {
    nowProvider() = provider ? std::move(provider) : std::function<long()>(readSystemClock);
}

void resetNowProvider() {
    nowProvider() = readSystemClock;
}

namespace {

// Frame lengths such as 0.7 s are a little short as floats; a second that is this close to its
// end has passed, so that ten frames of 0.1 s make one second.
constexpr double FRAME_SUM_TOLERANCE = 1e-3;

}  // namespace

FrameClock::FrameClock(long start) : start_(start) {
    setNowProvider([this] { return now(); });
}

FrameClock::~FrameClock() {
    resetNowProvider();
}

void FrameClock::advance(double seconds) {
    elapsed_ += seconds;
}

long FrameClock::now() const {
    return start_ + static_cast<long>(std::floor(elapsed_ + FRAME_SUM_TOLERANCE));
}
