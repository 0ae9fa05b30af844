/*
 * Builds sprite frames and works out their rectangles. The shorter create overloads fill in
 * defaults and end in the longest one, and init checks and stores the values that both rectangle
 * getters derive from.
 */
#include "engine/assets/SpriteFrame.h"

namespace engine {

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture) {
    if (!texture) {
        return {};
    }
    // Read before the next line moves the texture away.
    const Size size = texture->getContentSize();
    return create(std::move(texture), Rect({0.0f, 0.0f}, size));
}

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture, const Rect& rect) {
    return create(std::move(texture), rect, false, {}, rect.size);
}

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture, const Rect& rect, bool rotated,
                                        const Vec2& offset, const Size& originalSize) {
    return makeRef<SpriteFrame>(std::move(texture), rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(const InitKey&, RefPtr<Texture> texture, const Rect& rect, bool rotated,
                       const Vec2& offset, const Size& originalSize) {
    if (!texture || rect.size.width < 0.0f || rect.size.height < 0.0f) {
        return false;
    }
    texture_ = std::move(texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    // An original size without a positive width and height counts as not given, so the frame is
    // treated as untrimmed.
    const bool hasOriginal = originalSize.width > 0.0f && originalSize.height > 0.0f;
    originalSize_ = hasOriginal ? originalSize : rect.size;
    return true;
}

Rect SpriteFrame::getTextureRect() const {
    if (rotated_) {
        return {rect_.origin, {rect_.size.height, rect_.size.width}};
    }
    return rect_;
}

Rect SpriteFrame::getTrimmedRectInOriginal() const {
    // Centres the trimmed rectangle, then shifts it: 60 x 40 in 100 x 80 with offset (5, -10)
    // starts at (20 + 5, 20 - 10) = (25, 10).
    return {(originalSize_.width - rect_.size.width) * 0.5f + offset_.x,
            (originalSize_.height - rect_.size.height) * 0.5f + offset_.y, rect_.size.width,
            rect_.size.height};
}

}  // namespace engine
