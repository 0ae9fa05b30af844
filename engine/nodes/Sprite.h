#pragma once

#include <string>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture.h"
#include "engine/core/Node.h"

namespace engine {

// A picture: a sprite frame (a whole texture, a rectangle of one, or a frame of a sprite sheet)
// drawn over the node's content, tinted by the node's colour and opacity. The content size is the
// frame's original size; a trimmed frame is drawn at its offset inside it. A sprite whose picture
// or frame is missing is empty: content size 0 × 0, draws nothing, and is otherwise an ordinary
// node, so callers can place it without checking.
class Sprite : public Node {
  public:
    // An empty sprite.
    static RefPtr<Sprite> create();
    // The picture `fileName` from the texture cache (a missing one is reported once by name).
    static RefPtr<Sprite> create(const std::string& fileName);
    // The texel rectangle `rect` (origin top left) of the picture `fileName`.
    static RefPtr<Sprite> create(const std::string& fileName, const Rect& rect);
    // The frame of that name from the sprite-frame cache (a missing one is reported once).
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    static RefPtr<Sprite> createWithTexture(Texture* texture);
    static RefPtr<Sprite> createWithTexture(Texture* texture, const Rect& rect);

    bool init(const InitKey& key) override;

    // Shows another frame; the content size becomes its original size. Null empties the sprite.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

    // The whole texture, or the picture of that name, as the frame.
    void setTexture(Texture* texture);
    void setTexture(const std::string& fileName);
    Texture* getTexture() const;

    // Crops to the texel rectangle `rect` (origin top left) of the current texture; the content
    // size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    // The texel rectangle shown (empty for an empty sprite).
    Rect getTextureRect() const;

    bool isEmpty() const { return !frame_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToTarget,
              Color4B displayedColor) override;

  private:
    RefPtr<SpriteFrame> frame_;
};

}  // namespace engine
