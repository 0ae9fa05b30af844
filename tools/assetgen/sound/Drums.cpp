/*
 * Mixes a drum hit into the buffer as one or two short synthesised notes: a falling sine for the
 * kick, filtered noise for the hats and the crash, noise and a triangle tone together for the
 * snare. A temporary instrument gives each note its colour, while the note event sets its timing,
 * pitch and loudness.
 */
#include "tools/assetgen/sound/Drums.h"

#include "tools/assetgen/sound/Instrument.h"
#include "tools/assetgen/sound/Synthesizer.h"

namespace assetgen {

namespace {

Instrument percussion(Waveform waveform, double decay, double lowpassHz, double highpassHz,
                      float pan) {
    Instrument instrument;
    instrument.waveform = waveform;
    // A sustain of 0 lets the decay alone end the sound. The kick's 0.12 s time constant leaves
    // about 8 percent of the level after its 0.3 s hold, and the release fades that out.
    instrument.envelope = Envelope{0.001, decay, 0.0f, 0.02};
    instrument.lowpassHz = lowpassHz;
    instrument.highpassHz = highpassHz;
    instrument.pan = pan;
    return instrument;
}

}  // namespace

void renderDrum(PcmBuffer& out, Drum drum, double start, float gain) {
    switch (drum) {
        case Drum::Kick:
            renderNote(out, percussion(Waveform::Sine, 0.12, 0.0, 0.0, 0.0f),
                       NoteEvent{start, 0.3, 150.0, 40.0, gain});
            return;
        case Drum::Snare:
            renderNote(out, percussion(Waveform::Noise, 0.06, 7000.0, 400.0, 0.05f),
                       NoteEvent{start, 0.2, 1.0, 0.0, gain * 0.8f});
            renderNote(out, percussion(Waveform::Triangle, 0.05, 0.0, 0.0, 0.05f),
                       NoteEvent{start, 0.12, 190.0, 160.0, gain * 0.5f});
            return;
        case Drum::ClosedHat:
            renderNote(out, percussion(Waveform::Noise, 0.015, 0.0, 6000.0, -0.3f),
                       NoteEvent{start, 0.06, 1.0, 0.0, gain * 0.5f});
            return;
        case Drum::OpenHat:
            renderNote(out, percussion(Waveform::Noise, 0.12, 0.0, 5000.0, -0.3f),
                       NoteEvent{start, 0.3, 1.0, 0.0, gain * 0.45f});
            return;
        case Drum::Crash:
            renderNote(out, percussion(Waveform::Noise, 0.6, 12000.0, 3000.0, 0.3f),
                       NoteEvent{start, 1.8, 1.0, 0.0, gain * 0.6f});
            return;
    }
}

}  // namespace assetgen
