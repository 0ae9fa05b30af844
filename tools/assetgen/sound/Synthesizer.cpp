/*
 * Renders single notes by adding them to a PcmBuffer, so notes may overlap and be rendered in any
 * order. For each frame renderNote() advances a phase, reads the waveform at that phase, filters
 * the sample, shapes it with the envelope and pans it into the two channels. All state lives in
 * local variables, noise generator included, so a note depends on its own arguments and not on the
 * notes before it.
 */
#include "tools/assetgen/sound/Synthesizer.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/assetgen/sound/NoiseSource.h"

namespace assetgen {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
// A frequency ratio per semitone of vibrato, linearised: vibrato stays within a semitone or so.
constexpr double SEMITONE_RATIO_STEP = std::numbers::ln2 / 12.0;

// Expects a phase in [0, 1), measured in cycles. Peak levels differ by waveform: 1 for the sine
// and triangle, 0.6 for the square and pulse, 0.5 for the saw.
float oscillator(Waveform waveform, double phase, NoiseSource& noise) {
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(TWO_PI * phase));
        case Waveform::Triangle:
            // Starts at 1, falls to -1 at phase 0.5 and climbs back.
            return static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0);
        case Waveform::Square:
            return phase < 0.5 ? 0.6f : -0.6f;
        case Waveform::Pulse:
            return phase < 0.25 ? 0.6f : -0.6f;
        case Waveform::Saw:
            return static_cast<float>(phase - 0.5);
        case Waveform::Bell:
            // Strong high partials over the fundamental give the ring of a glockenspiel; they are
            // whole multiples so that they stay in phase as the phase wraps.
            return static_cast<float>(0.65 * std::sin(TWO_PI * phase) +
                                      0.25 * std::sin(TWO_PI * 4.0 * phase) +
                                      0.1 * std::sin(TWO_PI * 7.0 * phase));
        case Waveform::Noise:
            return noise.next();
    }
    return 0.0f;
}

// Gives the level at one moment in closed form, to find where the release starts. It must agree
// with the running calculation in renderNote(), or the note would jump in level when its hold
// ends.
double envelopeBeforeRelease(const Envelope& envelope, double time) {
    if (time < envelope.attack) {
        return time / envelope.attack;
    }
    const double sinceAttack = time - envelope.attack;
    const double falling = envelope.decay > 0.0 ? std::exp(-sinceAttack / envelope.decay) : 0.0;
    return envelope.sustain + (1.0 - envelope.sustain) * falling;
}

// A one-pole filter coefficient for a cut-off frequency.
float onePoleCoefficient(double cutoffHz) {
    // The share of the distance to the input that the filter covers per sample: about 0.133 for
    // 1000 Hz, and closer to 1 for higher cut-offs.
    return static_cast<float>(1.0 - std::exp(-TWO_PI * cutoffHz / PcmBuffer::SAMPLE_RATE));
}

}  // namespace

// Equal temperament around note 69 at 440 Hz; twelve notes up doubles it, so 81 gives 880 Hz.
double midiFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

void renderNote(PcmBuffer& out, const Instrument& instrument, const NoteEvent& note) {
    const double rate = PcmBuffer::SAMPLE_RATE;
    const double length = note.hold + instrument.envelope.release;
    const auto firstFrame = static_cast<std::size_t>(std::lround(std::max(note.start, 0.0) * rate));
    const auto frameCount = static_cast<std::size_t>(std::lround(length * rate));
    if (frameCount == 0) {
        return;
    }
    // A constant ratio per frame makes the glide even in pitch. It is spread over hold and release
    // together, so the end frequency is reached as the note dies away. An end frequency of 0 means
    // no glide.
    const double glidePerFrame =
        note.endFrequency > 0.0
            ? std::pow(note.endFrequency / note.frequency, 1.0 / static_cast<double>(frameCount))
            : 1.0;
    // Constant-power panning: pan from -1 to 1 becomes an angle from 0 to a quarter turn. The
    // factor of sqrt(2) gives each side a gain of 1 in the centre, and hard left gives about 1.414
    // and 0.
    const double angle = (instrument.pan + 1.0) * std::numbers::pi / 4.0;
    const auto leftGain = static_cast<float>(std::cos(angle) * std::numbers::sqrt2) * note.gain;
    const auto rightGain = static_cast<float>(std::sin(angle) * std::numbers::sqrt2) * note.gain;
    // With no cut-off set, 1 lets each sample through unchanged, and 0 below keeps the high-pass
    // from subtracting anything.
    const float lowpass =
        instrument.lowpassHz > 0.0 ? onePoleCoefficient(instrument.lowpassHz) : 1.0f;
    const float highpass =
        instrument.highpassHz > 0.0 ? onePoleCoefficient(instrument.highpassHz) : 0.0f;
    const Envelope& envelope = instrument.envelope;
    const double releaseFrom = envelopeBeforeRelease(envelope, note.hold);
    // The decay runs as a per-frame factor: an exponential per sample is too slow for whole songs.
    const double decayPerFrame =
        envelope.decay > 0.0 ? std::exp(-1.0 / (envelope.decay * rate)) : 0.0;
    double falling = 1.0;

    // Seeding from start frame and frequency makes the noise repeatable, yet different between
    // notes that differ in either. Two noise notes that share both get the same samples.
    NoiseSource noise(static_cast<std::uint32_t>(firstFrame * 2654435761u) ^
                      static_cast<std::uint32_t>(note.frequency * 1000.0));
    double frequency = note.frequency;
    double phase = 0.0;
    float lowpassed = 0.0f;
    float rumble = 0.0f;
    for (std::size_t i = 0; i < frameCount; ++i) {
        const double time = static_cast<double>(i) / rate;
        double vibrato = 1.0;
        if (instrument.vibratoSemitones > 0.0) {
            vibrato = 1.0 + instrument.vibratoSemitones * SEMITONE_RATIO_STEP *
                                std::sin(TWO_PI * instrument.vibratoHz * time);
        }
        phase += frequency * vibrato / rate;
        // Keeps the phase in the range that oscillator() expects.
        phase -= std::floor(phase);
        frequency *= glidePerFrame;

        lowpassed += lowpass * (oscillator(instrument.waveform, phase, noise) - lowpassed);
        // The high-pass is made by following the slow part of the signal and subtracting it.
        rumble += highpass * (lowpassed - rumble);
        const float filtered = lowpassed - rumble;

        double level = 0.0;
        // The hold is tested before the attack, so a note let go early fades from the level it had
        // reached: with a 0.1 s attack and a 0.05 s hold, from 0.5.
        if (time >= note.hold) {
            level = envelope.release > 0.0
                        ? releaseFrom * (1.0 - (time - note.hold) / envelope.release)
                        : 0.0;
        } else if (time < envelope.attack) {
            level = time / envelope.attack;
        } else {
            level = envelope.sustain + (1.0 - envelope.sustain) * falling;
            // Runs only after the attack, so the decay starts from full level there.
            falling *= decayPerFrame;
        }
        const auto value = static_cast<float>(filtered * level);
        out.add(firstFrame + i, value * leftGain, value * rightGain);
    }
}

}  // namespace assetgen
