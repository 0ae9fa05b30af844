/*
 * Sizes, mixes and scales the two channels, which keep equal lengths; a negative duration gives an
 * empty buffer.
 */
#include "tools/assetgen/sound/PcmBuffer.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

PcmBuffer::PcmBuffer(double seconds, bool looping)
    : looping_(looping),
      left_(static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * SAMPLE_RATE))),
      right_(left_.size()) {}

void PcmBuffer::add(std::size_t frame, float leftValue, float rightValue) {
    if (frame >= frames()) {
        // The test for an empty buffer also keeps the modulo below from dividing by zero.
        if (!looping_ || frames() == 0) {
            return;
        }
        frame %= frames();
    }
    left_[frame] += leftValue;
    right_[frame] += rightValue;
}

void PcmBuffer::normalize(float peak) {
    float loudest = 0.0f;
    for (std::size_t i = 0; i < frames(); ++i) {
        // One peak is taken over both channels, so a single gain preserves the stereo balance.
        loudest = std::max({loudest, std::fabs(left_[i]), std::fabs(right_[i])});
    }
    if (loudest <= 0.0f) {
        return;
    }
    const float gain = peak / loudest;
    for (std::size_t i = 0; i < frames(); ++i) {
        left_[i] *= gain;
        right_[i] *= gain;
    }
}

}  // namespace assetgen
