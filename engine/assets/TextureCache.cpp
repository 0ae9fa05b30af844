/*
 * Shares loaded pictures by full path and learns which ones each screen needs. addImage looks in
 * the map, then takes a picture decoded ahead, and only then loads the file itself, noting the
 * path while a screen is set. enterScreen files those notes under the screen being left and
 * requests the remembered pictures of the one being entered. Failed paths are kept as well, so
 * that neither loading nor prefetching tries them again until removeAllTextures.
 */
#include "engine/assets/TextureCache.h"

#include <algorithm>
#include <optional>

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageIO.h"
#include "engine/core/Log.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    // Allocated and never deleted, so no destructor of the cache runs during program exit.
    static TextureCache* const instance = new TextureCache();
    return *instance;
}

// A name that resolves to no file is its own key, which suits textures registered under made-up
// names.
std::string TextureCache::keyFor(const std::string& fileName) const {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(fileName);
    return fullPath.empty() ? fileName : fullPath;
}

RefPtr<Texture> TextureCache::addImage(const std::string& fileName) {
    // The plain name is tried first: it finds textures from addTexture and spares resolving the
    // path.
    if (const auto cached = textures_.find(fileName); cached != textures_.end()) {
        return cached->second;
    }
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(fileName);
    if (fullPath.empty()) {
        reportMissingOnce("picture", fileName);
        return {};
    }
    // Different names can resolve to one file, so the full path is looked up as well.
    if (const auto cached = textures_.find(fullPath); cached != textures_.end()) {
        return cached->second;
    }
    if (unreadable_.contains(fullPath)) {
        return {};
    }
    std::string error;
    RefPtr<Texture> texture;
    // A result without a texture is a failed decode; it is treated like a failed load below, and
    // the file is not read a second time.
    if (std::optional<PictureDecoder::Result> decoded = decoder_.take(fullPath)) {
        texture = std::move(decoded->texture);
        error = std::move(decoded->error);
    } else {
        texture = ImageIO::loadImage(fullPath, &error);
    }
    if (!texture) {
        // Not decoded again: a broken file costs one attempt and one report.
        unreadable_.insert(fullPath);
        reportMissingOnce("picture", fileName, "unreadable: " + error);
        return {};
    }
    texture->setSourceName(fileName);
    textures_[fullPath] = texture;
    // Only real loads are noted. Pictures found in the cache return earlier, which is why
    // rememberPicturesOfScreen also looks in textures_.
    if (!screen_.empty()) {
        loadedOnScreen_.push_back(fullPath);
    }
    return texture;
}

void TextureCache::prefetchImage(const std::string& fileName) {
    if (textures_.contains(fileName)) {
        return;
    }
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(fileName);
    if (fullPath.empty() || textures_.contains(fullPath) || unreadable_.contains(fullPath)) {
        return;
    }
    decoder_.request(fullPath);
}

void TextureCache::rememberPicturesOfScreen() {
    // try_emplace stores the list on the first visit and leaves an existing one untouched.
    const auto [remembered, first] = picturesOfScreen_.try_emplace(screen_, loadedOnScreen_);
    if (first) {
        return;
    }
    // A screen that shows other pictures each time (a story's) keeps only those it showed
    // every time, so that nothing is decoded ahead in vain.
    std::erase_if(remembered->second, [this](const std::string& fullPath) {
        // With a, b and c remembered, a loaded again, b still cached and c neither, a and b stay.
        // Pictures new on a later visit are not added, so the list only shrinks.
        return !textures_.contains(fullPath) &&
               std::find(loadedOnScreen_.begin(), loadedOnScreen_.end(), fullPath) ==
                   loadedOnScreen_.end();
    });
}

void TextureCache::enterScreen(const std::string& screen) {
    if (!screen_.empty()) {
        // Must come before screen_ and loadedOnScreen_ change, as it reads both for the screen
        // being left.
        rememberPicturesOfScreen();
    }
    loadedOnScreen_.clear();
    decoder_.drop(aheadForScreen_);
    aheadForScreen_.clear();
    screen_ = screen;
    const auto remembered = picturesOfScreen_.find(screen);
    if (remembered == picturesOfScreen_.end()) {
        return;
    }
    for (const std::string& fullPath : remembered->second) {
        if (!textures_.contains(fullPath)) {
            decoder_.request(fullPath);
            aheadForScreen_.push_back(fullPath);
        }
    }
}

void TextureCache::addTexture(const std::string& key, RefPtr<Texture> texture) {
    // Null is refused because removeUnusedTextures dereferences every entry.
    if (texture) {
        textures_[key] = std::move(texture);
    }
}

RefPtr<Texture> TextureCache::getTextureForKey(const std::string& fileName) const {
    if (const auto found = textures_.find(fileName); found != textures_.end()) {
        return found->second;
    }
    if (const auto found = textures_.find(keyFor(fileName)); found != textures_.end()) {
        return found->second;
    }
    return {};
}

void TextureCache::removeTextureForKey(const std::string& fileName) {
    // The path is resolved only when nothing was stored under the plain name.
    if (textures_.erase(fileName) == 0) {
        textures_.erase(keyFor(fileName));
    }
}

void TextureCache::removeAllTextures() {
    decoder_.forgetAll();
    picturesOfScreen_.clear();
    // With no screen set, loads are not noted until the next enterScreen.
    screen_.clear();
    loadedOnScreen_.clear();
    aheadForScreen_.clear();
    textures_.clear();
    unreadable_.clear();
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference.
    std::erase_if(textures_,
                  [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
