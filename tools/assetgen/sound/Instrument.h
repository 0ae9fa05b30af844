#pragma once

namespace assetgen {

enum class Waveform { Sine, Triangle, Square, Pulse, Saw, Bell, Noise };

// Attack and release are linear ramps in seconds; after the attack the level falls exponentially
// with the decay time constant towards the sustain level.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    float sustain = 0.7f;
    double release = 0.1;
};

// The colour of a voice: its waveform, envelope, one-pole filters (0 Hz: off), vibrato in
// semitones and its place in the stereo field (-1 left to 1 right).
struct Instrument {
    Waveform waveform = Waveform::Sine;
    Envelope envelope;
    double lowpassHz = 0.0;
    double highpassHz = 0.0;
    double vibratoSemitones = 0.0;
    double vibratoHz = 5.5;
    float pan = 0.0f;
};

// One note: it sounds from `start` for `hold` seconds and then releases. When `endFrequency` is
// set the pitch glides exponentially to it over the whole note, release included.
struct NoteEvent {
    double start = 0.0;
    double hold = 0.1;
    double frequency = 440.0;
    double endFrequency = 0.0;
    float gain = 1.0f;
};

}  // namespace assetgen
