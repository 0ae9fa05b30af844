#pragma once

#include <cstdint>

namespace assetgen {

// White noise from a fixed seed (xorshift32), so that every build writes the same files.
class NoiseSource {
  public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

    // The next sample, uniform in [-1, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

    // The next value, uniform in [0, 1).
    float nextUnit() { return (next() + 1.0f) * 0.5f; }

  private:
    std::uint32_t state_;
};

}  // namespace assetgen
