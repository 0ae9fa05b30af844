#include "tools/assetgen/sound/SoundSet.h"

#include <algorithm>
#include <array>
#include <optional>

#include "tools/assetgen/sound/MusicTracks.h"
#include "tools/assetgen/sound/OggVorbisWriter.h"
#include "tools/assetgen/sound/PcmBuffer.h"
#include "tools/assetgen/sound/ScreenEffects.h"
#include "tools/assetgen/sound/StorySounds.h"

namespace assetgen {

namespace {

// Every sound peaks here: the same loudness for all, with headroom for the encoder's ripple.
constexpr float PEAK_LEVEL = 0.85f;

// One family of sounds: the names it provides and how it makes each of them.
struct SoundGroup {
    std::vector<std::string> (*fileNames)();
    std::optional<PcmBuffer> (*synthesize)(const std::string& fileName);
};

constexpr std::array<SoundGroup, 3> SOUND_GROUPS = {{
    {musicFileNames, synthesizeMusic},
    {screenEffectFileNames, synthesizeScreenEffect},
    {storySoundFileNames, synthesizeStorySound},
}};

std::optional<PcmBuffer> synthesize(const std::string& fileName) {
    for (const SoundGroup& group : SOUND_GROUPS) {
        if (std::optional<PcmBuffer> pcm = group.synthesize(fileName)) {
            return pcm;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> soundFileNames() {
    std::vector<std::string> names;
    for (const SoundGroup& group : SOUND_GROUPS) {
        for (std::string& name : group.fileNames()) {
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(std::move(name));
            }
        }
    }
    return names;
}

bool writeSoundFile(const std::string& fileName, const std::filesystem::path& path,
                    std::string& error) {
    std::optional<PcmBuffer> pcm = synthesize(fileName);
    if (!pcm) {
        error = "no sound is made under the name \"" + fileName + "\"";
        return false;
    }
    pcm->normalize(PEAK_LEVEL);
    // A folder as the target means the file of that name inside it.
    std::error_code ignored;
    const std::filesystem::path target =
        std::filesystem::is_directory(path, ignored) ? path / fileName : path;
    return OggVorbisWriter::write(*pcm, target, error);
}

}  // namespace assetgen
