#pragma once

#include "engine/assets/Texture.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// One picture inside a texture: the texel rectangle (origin top left, as in the file), whether
// the packer stored it turned by 90° clockwise, and for trimmed pictures the original size and
// the offset of the trimmed rectangle's centre from the original's centre (in points, y up).
class SpriteFrame : public Ref {
  public:
    // The whole texture as one frame.
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture);
    // `rect` is the frame as shown (for a rotated frame the texels span rect.height × rect.width).
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture, const Rect& rect);
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture, const Rect& rect, bool rotated,
                                      const Vec2& offset, const Size& originalSize);

    SpriteFrame() = default;
    bool init(const InitKey& key, RefPtr<Texture> texture, const Rect& rect, bool rotated,
              const Vec2& offset, const Size& originalSize);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // The texels the frame occupies in its texture (rotated frames swap width and height).
    Rect getTextureRect() const;
    // Where the trimmed rectangle sits inside the original size (origin bottom left, y up).
    Rect getTrimmedRectInOriginal() const;

  private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
