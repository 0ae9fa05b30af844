#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"

namespace engine {

// Pictures loaded once and shared, keyed by their full path from FileUtils.
class TextureCache {
  public:
    static TextureCache& getInstance();

    // The texture of the picture `fileName` (found through FileUtils' search paths), loaded on
    // first use. A missing or unreadable picture is reported once by name and gives none.
    RefPtr<Texture> addImage(const std::string& fileName);
    // Registers a texture made in memory under `key`, replacing any texture of that key.
    void addTexture(const std::string& key, RefPtr<Texture> texture);
    // The cached texture of `fileName` or of a key given to addTexture; none if not loaded.
    RefPtr<Texture> getTextureForKey(const std::string& fileName) const;

    void removeTextureForKey(const std::string& fileName);
    void removeAllTextures();

  private:
    TextureCache() = default;
    std::string keyFor(const std::string& fileName) const;

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    // Files that failed to decode; they are not read again.
    std::unordered_set<std::string> unreadable_;
};

}  // namespace engine
