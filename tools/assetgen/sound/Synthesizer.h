#pragma once

#include "tools/assetgen/sound/Instrument.h"
#include "tools/assetgen/sound/PcmBuffer.h"

namespace assetgen {

// The frequency of a MIDI note number (69 is A4 at 440 Hz).
double midiFrequency(int midiNote);

// Mixes one note of the instrument into the buffer.
void renderNote(PcmBuffer& out, const Instrument& instrument, const NoteEvent& note);

}  // namespace assetgen
