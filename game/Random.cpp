/*
 * Every draw goes through getRand, which takes its value from one shared engine, so reseeding that
 * engine affects all of them.
 */
#include "game/Random.h"

#include <random>

namespace {

struct RandomSource {
    std::mt19937 engine;
    std::uniform_real_distribution<double> unit{0.0, 1.0};

    RandomSource() {
        std::random_device device("default");
        engine.seed(device());
    }
};

RandomSource& randomSource() {
    static RandomSource source;
    return source;
}

}  // namespace

double getRand() {
    RandomSource& source = randomSource();
    return source.unit(source.engine);
}

double getFRand(double a, double b) {
    return getRand() * (b - a) + a;
}

int getIntRand(int a, int b) {
    // For 0 and 19 the product spans 0 up to but not including 20, and truncation gives 0..19.
    return static_cast<int>(getRand() * (static_cast<double>(b) - a + 1) + a);
}

void seedRandomForTesting(std::uint32_t seed) {
    RandomSource& source = randomSource();
    source.engine.seed(seed);
    // Clears anything the distribution may have kept from earlier draws.
    source.unit.reset();
}
