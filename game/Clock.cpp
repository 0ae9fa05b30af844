#include "game/Clock.h"

#include <chrono>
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
