#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/core/Ref.h"

namespace engine {

// Named sprite frames, read from the XML property lists of texture packers: a <plist><dict>
// holding "frames" (frame name → dict) and "metadata" (format, textureFileName, size). Key names
// of formats 0 to 3 are understood.
class SpriteFrameCache {
  public:
    // A sheet's list larger than this is refused before it is read: the largest generated one is
    // under 150 KB, and a list of every frame the game names would be a few times that.
    static constexpr std::size_t MAX_SHEET_BYTES = std::size_t{8} * 1024 * 1024;

    static SpriteFrameCache& getInstance();

    // Adds every frame of the plist `plistFile` (found through FileUtils). The texture is the
    // file the metadata names, looked up next to the plist first, else the plist's name with
    // ".png". A missing or malformed plist, or a missing texture, is reported with the file name
    // and adds no frames. Returns whether frames were added.
    bool addSpriteFramesWithFile(const std::string& plistFile);
    // Starts decoding the texture of the plist `plistFile` off the frame thread (see
    // TextureCache::prefetchImage), so that adding its frames later waits for nothing. Problems
    // are left for addSpriteFramesWithFile to report.
    void prefetchSpriteFramesWithFile(const std::string& plistFile) const;
    // As above with the texture file given by the caller.
    bool addSpriteFramesWithFile(const std::string& plistFile, const std::string& textureFile);
    // Parses plist text already in memory with `texture`; `name` serves the reports.
    bool addSpriteFramesWithData(const std::string& plistText, RefPtr<Texture> texture,
                                 const std::string& name);
    void addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& frameName);

    // The frame of that name; a missing one is reported once by name and gives none.
    RefPtr<SpriteFrame> getSpriteFrameByName(const std::string& frameName) const;
    // Whether the frame is cached, without any report.
    bool hasSpriteFrame(const std::string& frameName) const;

    // Removes the frames that `plistFile` added.
    void removeSpriteFramesFromFile(const std::string& plistFile);
    void removeSpriteFrameByName(const std::string& frameName);
    void removeSpriteFrames();

  private:
    SpriteFrameCache() = default;
    bool addFrames(const std::string& plistText, const std::string& plistPath,
                   const std::string& textureFile, const std::string& name);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    // Frame names by the plist that added them.
    std::unordered_map<std::string, std::vector<std::string>> framesOfFile_;
};

}  // namespace engine
