#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/PictureDecoder.h"
#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"

namespace engine {

// Pictures loaded once and shared, keyed by their full path from FileUtils. Pictures a screen
// will show can be decoded ahead on a thread of their own (prefetchImage), so that the frame
// that first shows them only takes them.
class TextureCache {
  public:
    static TextureCache& getInstance();

    // The texture of the picture `fileName` (found through FileUtils' search paths), loaded on
    // first use. A missing or unreadable picture is reported once by name and gives none.
    RefPtr<Texture> addImage(const std::string& fileName);
    // Starts decoding the picture `fileName` off the frame thread unless it is loaded, known
    // to be unreadable or missing (which addImage reports); addImage then takes it, waiting
    // only for what is left of its decoding.
    void prefetchImage(const std::string& fileName);
    // The screen now being shown, by a name of the caller's: the pictures it loaded each time
    // it was shown before are decoded ahead at once, and what it loads now is remembered for its
    // next time (a screen's pictures are released when it is left). What was decoded ahead for
    // the screen before and not taken is dropped.
    void enterScreen(const std::string& screen);
    // Registers a texture made in memory under `key`, replacing any texture of that key.
    void addTexture(const std::string& key, RefPtr<Texture> texture);
    // The cached texture of `fileName` or of a key given to addTexture; none if not loaded.
    RefPtr<Texture> getTextureForKey(const std::string& fileName) const;

    void removeTextureForKey(const std::string& fileName);
    void removeAllTextures();
    // Forgets the pictures that nothing but the cache holds (no node, frame or caller); they
    // are loaded again when asked for.
    void removeUnusedTextures();

  private:
    TextureCache() = default;
    std::string keyFor(const std::string& fileName) const;
    // Keeps what the screen shown loaded (on its first time) or what of its remembered
    // pictures it loaded again or still shows.
    void rememberPicturesOfScreen();

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    // Files that failed to decode; they are not read again.
    std::unordered_set<std::string> unreadable_;
    PictureDecoder decoder_;
    // The full paths of the pictures each screen loaded every time it was shown, in order;
    // the screen shown, what it loaded so far and what was decoded ahead for it.
    std::unordered_map<std::string, std::vector<std::string>> picturesOfScreen_;
    std::string screen_;
    std::vector<std::string> loadedOnScreen_;
    std::vector<std::string> aheadForScreen_;
};

}  // namespace engine
