#pragma once

#include <cstddef>
#include <vector>

namespace assetgen {

// Stereo floating-point audio under synthesis. A looping buffer folds anything written past its
// end back onto its start, so the tails of the last notes ring into the first beat of the next
// pass and the track loops without a click.
class PcmBuffer {
  public:
    static constexpr int CHANNELS = 2;
    static constexpr int SAMPLE_RATE = 44100;

    PcmBuffer(double seconds, bool looping);

    std::size_t frames() const { return left_.size(); }
    double seconds() const { return static_cast<double>(frames()) / SAMPLE_RATE; }
    const std::vector<float>& left() const { return left_; }
    const std::vector<float>& right() const { return right_; }

    // Adds to one frame; frames past the end fold onto the start when looping, else are dropped.
    void add(std::size_t frame, float leftValue, float rightValue);
    // Scales the whole buffer so that its loudest sample reaches `peak`; silence stays silence.
    void normalize(float peak);

  private:
    bool looping_;
    std::vector<float> left_;
    std::vector<float> right_;
};

}  // namespace assetgen
