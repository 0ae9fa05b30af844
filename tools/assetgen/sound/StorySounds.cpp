/*
 * Makes a sound for each name in the story vocabulary or the scripts without a hand-written recipe
 * per name. namesOf() merges both sources into file names, and synthesizeStorySound() uses the
 * same lists to decide whether a name is music or an effect. storyMusic() and storyEffect() then
 * choose mood and instrument from words inside the name, and key, melody or note count from its
 * hash. The same name therefore gives the same sound each time, and renaming a sound can change
 * how it sounds.
 */
#include "tools/assetgen/sound/StorySounds.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "story/StoryVocabulary.h"
#include "tools/assetgen/sound/Synthesizer.h"
#include "tools/assetgen/sound/Tune.h"

namespace assetgen {

namespace {

// Script command codes of the sounds.
constexpr int COMMAND_MUSIC = 1;
constexpr int COMMAND_EFFECT = 2;
constexpr char EXTENSION[] = ".ogg";

// The stop word is compared before the extension is added, because it is an instruction in the
// place of a name and needs no file.
void addOnce(std::vector<std::string>& names, const std::string& name) {
    if (name != STORY_MUSIC_STOP &&
        std::find(names.begin(), names.end(), name + EXTENSION) == names.end()) {
        names.push_back(name + EXTENSION);
    }
}

// Vocabulary names come first, then those that the scripts pass to the given command, each kept in
// its first position.
std::vector<std::string> namesOf(const std::vector<std::string>& vocabulary, int command) {
    std::vector<std::string> names;
    for (const std::string& name : vocabulary) {
        addOnce(names, name);
    }
    for (const std::string& name : getStoryScriptArguments(command)) {
        addOnce(names, name);
    }
    return names;
}

// A stable number from the name, so that every sound differs from the next.
std::uint32_t nameHash(const std::string& name) {
    // This is 32-bit FNV-1a; the multiplication is meant to wrap. The cast to an unsigned byte
    // keeps the result independent of whether char is signed. Changing either constant would give
    // the sounds new keys and melodies.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return hash;
}

// Matches anywhere in the name and is case-sensitive, so "main" is found in "bgm_main_01.ogg".
bool contains(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

Instrument voice(Waveform waveform, Envelope envelope, double lowpassHz, float pan) {
    Instrument instrument;
    instrument.waveform = waveform;
    instrument.envelope = envelope;
    instrument.lowpassHz = lowpassHz;
    instrument.pan = pan;
    return instrument;
}

// A loop whose key, tempo and colour follow the mood in the track's name: four bars, or eight for
// the fast lively tracks, whose phrase is answered by a second one so that a pass lasts as long
// as the calmer tracks'.
PcmBuffer storyMusic(const std::string& name) {
    const std::uint32_t hash = nameHash(name);
    // Both flags can be true for one name. Gloomy then decides tempo, scale, chords and drums,
    // while lively still decides the length, the bass pattern and the lead's waveform.
    const bool gloomy =
        contains(name, "sad") || contains(name, "serious") || contains(name, "night");
    const bool lively =
        contains(name, "comical") || contains(name, "festival") || contains(name, "main");
    Tune tune;
    tune.beatsPerMinute = gloomy ? 76.0 : lively ? 136.0 : 108.0;
    // Gives a tonic from 57 to 64, that is A3 to E4.
    tune.tonicMidiNote = 57 + static_cast<int>(hash % 8);
    tune.scale = gloomy ? Scale::Minor : Scale::Major;
    static const char* const MELODIES[] = {
        "0 2 4 2 5 4 2- | 4 5 7 5 4 2 0- | 2 4 5 4 2 1 -1- | 0--- r 2 4 2",
        "4- 2 0 2- 4 5 | 7- 5 4 5- 4 2 | 4- 2 1 2- 1 -1 | 0----- r r",
        "7 5 4 5 7 8 7- | 5 4 2 4 5- 4 2 | 4 2 1 2 4- 2 1 | 0--- 2 1 -1 1",
    };
    static const char* const ANSWERS[] = {
        "4 5 7 5 4 2 4- | 5 4 2 4 5 7 8- | 7 5 4 2 4 5 1- | 0--- r r r r",
        "2- 4 5 4- 2 1 | 2- 4 7 5- 4 2 | 1- 2 4 2- 1 -1 | 0----- r r",
        "4 5 7 8 7 5 4- | 2 4 5 4 2- 1 2 | 4 5 4 2 1- -1 1 | 0--- r r r r",
    };
    // The same index picks the melody here and its answer below, so the two arrays must stay the
    // same length and in matching order.
    tune.melody = MELODIES[hash % 3];
    tune.chordRoots = gloomy ? std::vector<int>{0, 5, 3, 4} : std::vector<int>{0, 3, 4, 0};
    if (lively) {
        tune.melody += std::string(" | ") + ANSWERS[hash % 3];
        // The answer adds four bars, so four more chord roots go with it.
        tune.chordRoots.insert(tune.chordRoots.end(), {5, 3, 4, 0});
    }
    tune.bassSteps = lively ? "x.xox.xo" : "x...f...";
    tune.chordStyle = gloomy ? ChordStyle::Pad : ChordStyle::Arpeggio;
    if (!gloomy) {
        tune.drums = {"x.......x.......", "....x.......x...", "..x...x...x...x.", ""};
    }
    tune.lead = voice(lively ? Waveform::Pulse : Waveform::Triangle, {0.01, 0.25, 0.7f, 0.12},
                      4000.0, 0.0f);
    tune.chords = voice(Waveform::Sine, {0.02, 0.3, 0.5f, 0.2}, 0.0, -0.3f);
    tune.bass = voice(Waveform::Triangle, {0.005, 0.2, 0.7f, 0.05}, 800.0, 0.1f);
    return renderLoop(tune);
}

// A few notes whose sound follows the effect's name: noise for knocks, steps, splashes and
// crowds, bells for chimes and phones, a rising tone for everything else.
PcmBuffer storyEffect(const std::string& name) {
    const std::uint32_t hash = nameHash(name);
    // Noise is tested before ringing when the waveform is chosen, so a name with both "door" and
    // "bell" in it comes out as noise.
    const bool noisy = contains(name, "knock") || contains(name, "footsteps") ||
                       contains(name, "splash") || contains(name, "applause") ||
                       contains(name, "cheer") || contains(name, "thunder") ||
                       contains(name, "fusuma") || contains(name, "door") ||
                       contains(name, "shutter") || contains(name, "fireworks");
    const bool ringing = contains(name, "bell") || contains(name, "phone") ||
                         contains(name, "unlock") || contains(name, "success");
    // One to four notes. As 4 divides 12, the count is tied to the root chosen below: a hash
    // remainder of 5 modulo 12 gives two notes from root 69.
    const int notes = 1 + static_cast<int>(hash % 4);
    const double step = noisy ? 0.18 : 0.14;
    // The extra 0.6 s leaves room for the last release. Three noisy notes get 1.14 s, and the last
    // of them ends at 0.36 + 0.144 + 0.15 = 0.654 s.
    PcmBuffer out(step * notes + 0.6, false);
    const Instrument instrument = voice(noisy     ? Waveform::Noise
                                        : ringing ? Waveform::Bell
                                                  : Waveform::Square,
                                        {0.003, noisy ? 0.06 : 0.25, noisy ? 0.0f : 0.4f, 0.15},
                                        noisy ? 2500.0 : 6000.0, 0.0f);
    const int root = 64 + static_cast<int>(hash % 12);
    for (int note = 0; note < notes; ++note) {
        NoteEvent event;
        event.start = step * note;
        event.hold = step * 0.8;
        // Names with "failure" step down three semitones a note, the others up four. For noise the
        // frequency sets no pitch and merely changes the seed.
        event.frequency = midiFrequency(root + note * (contains(name, "failure") ? -3 : 4));
        renderNote(out, instrument, event);
    }
    return out;
}

}  // namespace

std::vector<std::string> storySoundFileNames() {
    std::vector<std::string> names = namesOf(getStoryMusicNames(), COMMAND_MUSIC);
    // A name that is both music and effect is listed once, in its place among the music.
    for (std::string& name : namesOf(getStorySoundEffectNames(), COMMAND_EFFECT)) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

// Music is looked up first, so a name found in both lists becomes a loop. The generators receive
// the name with its extension, which is therefore part of the hash.
std::optional<PcmBuffer> synthesizeStorySound(const std::string& fileName) {
    const std::vector<std::string> music = namesOf(getStoryMusicNames(), COMMAND_MUSIC);
    if (std::find(music.begin(), music.end(), fileName) != music.end()) {
        return storyMusic(fileName);
    }
    const std::vector<std::string> effects = namesOf(getStorySoundEffectNames(), COMMAND_EFFECT);
    if (std::find(effects.begin(), effects.end(), fileName) != effects.end()) {
        return storyEffect(fileName);
    }
    return std::nullopt;
}

}  // namespace assetgen
