/*
 * Builds the screens' sounds from short recipes of notes and drum hits, and finds them by file
 * name in one table. Each one-shot recipe opens a non-looping buffer of fixed length and mixes its
 * layers into it with renderNote, renderRun or renderDrum, while the fever track fills in a Tune
 * and leaves the rest to renderLoop. Whatever runs past the end of a one-shot buffer is dropped,
 * so a change to a start, hold or release time has to be checked against the buffer's length.
 */
#include "tools/assetgen/sound/ScreenEffects.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "tools/assetgen/sound/Drums.h"
#include "tools/assetgen/sound/NoiseSource.h"
#include "tools/assetgen/sound/Synthesizer.h"
#include "tools/assetgen/sound/Tune.h"

namespace assetgen {

namespace {

// A cut-off of 0 leaves the low-pass filter off, as renderNote applies it only above zero.
Instrument voice(Waveform waveform, Envelope envelope, double lowpassHz = 0.0) {
    Instrument instrument;
    instrument.waveform = waveform;
    instrument.envelope = envelope;
    instrument.lowpassHz = lowpassHz;
    return instrument;
}

// Notes of one instrument, `spacing` seconds apart, each held `hold` seconds.
void renderRun(PcmBuffer& out, const Instrument& instrument, std::initializer_list<int> midiNotes,
               double start, double spacing, double hold, float gain) {
    // A spacing of 0 starts all the notes together, which is how the chords below are made.
    double time = start;
    for (const int note : midiNotes) {
        renderNote(out, instrument, NoteEvent{time, hold, midiFrequency(note), 0.0, gain});
        time += spacing;
    }
}

// Two short falling tones an octave apart, the upper one at 0.3 of the gain. The longer one ends
// at 0.07 + 0.02 = 0.09 s, inside the 0.15 s buffer.
PcmBuffer tap() {
    PcmBuffer out(0.15, false);
    renderNote(out, voice(Waveform::Sine, {0.001, 0.03, 0.0f, 0.02}),
               NoteEvent{0.0, 0.07, 1400.0, 800.0, 1.0f});
    renderNote(out, voice(Waveform::Triangle, {0.001, 0.02, 0.0f, 0.02}),
               NoteEvent{0.0, 0.05, 2800.0, 1600.0, 0.3f});
    return out;
}

// Two notes rising by seven semitones. The second starts at 0.08 s and has faded by 0.08 + 0.12 +
// 0.08 = 0.28 s.
PcmBuffer ok() {
    PcmBuffer out(0.4, false);
    renderRun(out, voice(Waveform::Pulse, {0.002, 0.1, 0.3f, 0.08}, 6000.0), {88, 95}, 0.0, 0.08,
              0.12, 0.8f);
    return out;
}

// The counterpart of ok(): two notes falling by five semitones, with a lower cut-off for a duller
// tone.
PcmBuffer cancel() {
    PcmBuffer out(0.4, false);
    renderRun(out, voice(Waveform::Square, {0.002, 0.1, 0.3f, 0.08}, 3000.0), {81, 76}, 0.0, 0.09,
              0.14, 0.8f);
    return out;
}

PcmBuffer unlock() {
    PcmBuffer out(1.0, false);
    const Instrument bell = voice(Waveform::Bell, {0.002, 0.25, 0.0f, 0.3});
    renderRun(out, bell, {84, 88, 91, 96}, 0.0, 0.07, 0.3, 0.7f);
    renderNote(out, bell, NoteEvent{0.3, 0.4, midiFrequency(103), 0.0, 0.4f});
    return out;
}

// A snare roll that quickens and swells while the result is being decided.
PcmBuffer choosing() {
    constexpr double ROLL_SECONDS = 2.8;
    PcmBuffer out(3.0, false);
    double time = 0.0;
    while (time < ROLL_SECONDS) {
        const double progress = time / ROLL_SECONDS;
        renderDrum(out, Drum::Snare, time, static_cast<float>(0.25 + 0.75 * progress));
        // The gap shrinks from 0.11 s towards 0.04 s and never reaches zero, so the loop ends.
        // Half way through, the gap is 0.075 s and the gain 0.625.
        time += 0.11 - 0.07 * progress;
    }
    // A low hum lies under the whole roll; its 0.2 s release after 2.8 s fills the 3.0 s buffer
    // exactly.
    renderNote(out, voice(Waveform::Sine, {0.5, 1.0, 1.0f, 0.2}),
               NoteEvent{0.0, ROLL_SECONDS, 65.0, 0.0, 0.5f});
    return out;
}

// A wobbling creak of the hinge, then the soft bump of the door against its stop.
PcmBuffer doorOpen() {
    PcmBuffer out(1.0, false);
    Instrument creak = voice(Waveform::Saw, {0.05, 0.3, 0.7f, 0.1}, 1500.0);
    creak.vibratoSemitones = 1.5;
    creak.vibratoHz = 23.0;
    creak.highpassHz = 200.0;
    renderNote(out, creak, NoteEvent{0.0, 0.5, 180.0, 260.0, 0.9f});
    // The bump starts at 0.6 s, just as the creak's 0.5 s hold and 0.1 s release have run out.
    renderNote(out, voice(Waveform::Sine, {0.001, 0.08, 0.0f, 0.05}),
               NoteEvent{0.6, 0.2, 110.0, 50.0, 1.0f});
    renderNote(out, voice(Waveform::Noise, {0.001, 0.03, 0.0f, 0.02}, 800.0),
               NoteEvent{0.6, 0.08, 1.0, 0.0, 0.6f});
    return out;
}

// Four quick notes lead into a chord at 0.32 s, which is where a fifth note would fall (4 * 0.08).
// The pad, bell and crash share that start time, so it must change in all three if the run's
// spacing does.
PcmBuffer eyeCatch() {
    PcmBuffer out(1.7, false);
    renderRun(out, voice(Waveform::Pulse, {0.002, 0.1, 0.5f, 0.06}, 7000.0), {79, 84, 88, 91}, 0.0,
              0.08, 0.07, 0.6f);
    const Instrument pad = voice(Waveform::Triangle, {0.01, 0.4, 0.5f, 0.4});
    renderRun(out, pad, {72, 76, 79, 84}, 0.32, 0.0, 0.6, 0.35f);
    renderNote(out, voice(Waveform::Bell, {0.002, 0.4, 0.0f, 0.4}),
               NoteEvent{0.32, 0.6, midiFrequency(96), 0.0, 0.4f});
    renderDrum(out, Drum::Crash, 0.32, 0.4f);
    return out;
}

// Built like eyeCatch(): five notes 0.1 s apart, then the chord and the bell together at 0.5 s.
PcmBuffer success() {
    PcmBuffer out(1.7, false);
    renderRun(out, voice(Waveform::Square, {0.002, 0.12, 0.4f, 0.06}, 5000.0), {72, 76, 79, 84, 88},
              0.0, 0.1, 0.09, 0.6f);
    renderRun(out, voice(Waveform::Square, {0.005, 0.3, 0.6f, 0.4}, 5000.0), {84, 88, 91}, 0.5, 0.0,
              0.6, 0.35f);
    renderNote(out, voice(Waveform::Bell, {0.002, 0.3, 0.0f, 0.3}),
               NoteEvent{0.5, 0.5, midiFrequency(100), 0.0, 0.3f});
    return out;
}

// A falling minor line that slows down and sags on its last, wavering note.
PcmBuffer failure() {
    PcmBuffer out(1.9, false);
    const Instrument horn = voice(Waveform::Saw, {0.03, 0.3, 0.7f, 0.15}, 1200.0);
    renderRun(out, horn, {76, 72, 69}, 0.0, 0.28, 0.22, 0.8f);
    Instrument sagging = horn;
    sagging.vibratoSemitones = 0.6;
    // Takes the place of a fourth note in the run (3 * 0.28 = 0.84 s) and glides down two
    // semitones, from 64 to 62.
    renderNote(out, sagging, NoteEvent{0.84, 0.75, midiFrequency(64), midiFrequency(62), 0.8f});
    return out;
}

// A crowd: many overlapping bursts of filtered noise, spread across the field, with a few
// rising "whoo" voices on top.
PcmBuffer cheer() {
    constexpr int BURSTS = 40;
    constexpr int SHOUTS = 12;
    PcmBuffer out(2.6, false);
    // The fixed seed makes the crowd the same in every build. All the random values come from this
    // one sequence, so adding, removing or reordering a draw changes everything after it.
    NoiseSource chance(0xC4EE51u);
    for (int i = 0; i < BURSTS; ++i) {
        Instrument burst =
            voice(Waveform::Noise, {0.08, 0.3, 0.6f, 0.3}, 1500.0 + 2000.0 * chance.nextUnit());
        burst.highpassHz = 300.0 + 300.0 * chance.nextUnit();
        burst.pan = chance.next() * 0.8f;
        const double start = 1.5 * chance.nextUnit();
        // The latest burst ends before 1.5 + 0.8 + 0.3 = 2.6 s, the buffer's length. The frequency
        // of 1.0 sets no pitch; renderNote mixes it with the start frame to seed the noise, so
        // bursts differ through their start times.
        renderNote(out, burst, NoteEvent{start, 0.3 + 0.5 * chance.nextUnit(), 1.0, 0.0, 0.5f});
    }
    for (int i = 0; i < SHOUTS; ++i) {
        Instrument shout = voice(Waveform::Triangle, {0.05, 0.4, 0.6f, 0.25}, 2000.0);
        shout.vibratoSemitones = 0.8;
        shout.vibratoHz = 5.0 + 3.0 * chance.nextUnit();
        shout.pan = chance.next() * 0.8f;
        const double pitch = 450.0 + 400.0 * chance.nextUnit();
        // Braced initialisers are evaluated from left to right, so the start is drawn before the
        // hold. Each voice glides up to 1.3 times its first pitch.
        renderNote(out, shout,
                   NoteEvent{1.2 * chance.nextUnit(), 0.4 + 0.4 * chance.nextUnit(), pitch,
                             pitch * 1.3, 0.15f});
    }
    return out;
}

// The fever's looping fanfare: brass-like sawtooth over square stabs in F major.
PcmBuffer fever() {
    Tune tune;
    tune.beatsPerMinute = 160.0;
    tune.tonicMidiNote = 65;
    tune.melody = "0 0 0 4-- 0 4 | 5--- 3 5 7- | 6 6 6 8-- 6 8 | 7----- r r";
    tune.chordRoots = {0, 3, 4, 0};
    tune.bassSteps = "xoxoxoxo";
    tune.chordStyle = ChordStyle::Stabs;
    tune.drums = {"x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.x.", ""};
    tune.lead = voice(Waveform::Saw, {0.02, 0.2, 0.8f, 0.08}, 4500.0);
    tune.chords = voice(Waveform::Square, {0.003, 0.1, 0.5f, 0.06}, 3500.0);
    tune.chords.pan = -0.3f;
    tune.bass = voice(Waveform::Saw, {0.003, 0.1, 0.7f, 0.04}, 600.0);
    return renderLoop(tune);
}

// Pairs a file name with the function that makes it; a plain function pointer lets the table be
// constexpr.
struct ScreenEffect {
    const char* fileName;
    PcmBuffer (*synthesize)();
};

// The strings are the lookup keys and also what screenEffectFileNames() reports, in this order.
// The array size must be kept equal to the number of rows, as missing rows would be filled with
// null pointers.
constexpr std::array<ScreenEffect, 11> SCREEN_EFFECTS = {{
    {"se_tap.ogg", tap},
    {"se_ok.ogg", ok},
    {"se_cancel.ogg", cancel},
    {"se_unlock.ogg", unlock},
    {"se_chosing.ogg", choosing},
    {"se_door_open.ogg", doorOpen},
    {"se_eyecatch.ogg", eyeCatch},
    {"se_success.ogg", success},
    {"se_failure.ogg", failure},
    {"cheer1.ogg", cheer},
    {"Fever.ogg", fever},
}};

}  // namespace

std::vector<std::string> screenEffectFileNames() {
    std::vector<std::string> names;
    for (const ScreenEffect& effect : SCREEN_EFFECTS) {
        names.emplace_back(effect.fileName);
    }
    return names;
}

// The whole name has to match, extension and letter case included. Only the effect asked for is
// synthesized.
std::optional<PcmBuffer> synthesizeScreenEffect(const std::string& fileName) {
    const auto found = std::find_if(
        SCREEN_EFFECTS.begin(), SCREEN_EFFECTS.end(),
        [&fileName](const ScreenEffect& effect) { return fileName == effect.fileName; });
    if (found == SCREEN_EFFECTS.end()) {
        return std::nullopt;
    }
    return found->synthesize();
}

}  // namespace assetgen
