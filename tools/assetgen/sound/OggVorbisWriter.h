#pragma once

#include <filesystem>
#include <string>

#include "tools/assetgen/sound/PcmBuffer.h"

namespace assetgen {

// Encodes a buffer as an Ogg Vorbis file (variable bit rate). The file is written beside its
// target under a temporary name and renamed into place, so a failed write never leaves a
// truncated sound where the game would load it.
class OggVorbisWriter {
  public:
    // Vorbis quality from -0.1 to 1.0; placeholder sounds need little.
    static constexpr float QUALITY = 0.3f;

    // False with a message when the encoder or the file system fails.
    static bool write(const PcmBuffer& pcm, const std::filesystem::path& path, std::string& error);
};

}  // namespace assetgen
