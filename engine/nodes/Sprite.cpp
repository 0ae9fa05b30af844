/*
 * Shows one sprite frame, and treats every source of a picture as a way to get such a frame. File
 * names are looked up in the texture cache, textures are wrapped in a SpriteFrame, and frame names
 * come from the frame cache; all of these end in setSpriteFrame(SpriteFrame*), which alone sets
 * frame_ and the content size. A null result at any step passes down the same path and leaves the
 * sprite empty, which the getters and draw() check for. draw() then places the frame's pixels,
 * allowing for trimming, flipping and rotation in the sheet.
 */
#include "engine/nodes/Sprite.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/backend/Renderer.h"

namespace engine {

RefPtr<Sprite> Sprite::create() {
    return makeRef<Sprite>();
}

RefPtr<Sprite> Sprite::create(const std::string& fileName) {
    RefPtr<Sprite> sprite = create();
    sprite->setTexture(fileName);
    return sprite;
}

RefPtr<Sprite> Sprite::create(const std::string& fileName, const Rect& rect) {
    RefPtr<Sprite> sprite = create(fileName);
    // The texture has to be in place first, as setTextureRect() crops the texture of the current
    // frame.
    if (!sprite->isEmpty()) {
        sprite->setTextureRect(rect);
    }
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    RefPtr<Sprite> sprite = create();
    sprite->setSpriteFrame(frameName);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    RefPtr<Sprite> sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture) {
    RefPtr<Sprite> sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    RefPtr<Sprite> sprite = createWithTexture(texture);
    if (!sprite->isEmpty()) {
        sprite->setTextureRect(rect);
    }
    return sprite;
}

bool Sprite::init(const InitKey& key) {
    if (!Node::init(key)) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = RefPtr<SpriteFrame>(frame);
    // The original size is used, not the trimmed one: a picture 100 wide trimmed to 30 still
    // measures 100, so frames trimmed differently keep the same layout.
    setContentSize(frame_ ? frame_->getOriginalSize() : Size());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName).get());
}

void Sprite::setTexture(Texture* texture) {
    // The new frame is a temporary that lasts until the end of this statement; setSpriteFrame()
    // takes its own reference before then.
    setSpriteFrame(texture != nullptr ? SpriteFrame::create(RefPtr<Texture>(texture)).get()
                                      : nullptr);
}

void Sprite::setTexture(const std::string& fileName) {
    setTexture(TextureCache::getInstance().addImage(fileName).get());
}

Texture* Sprite::getTexture() const {
    return frame_ ? frame_->getTexture() : nullptr;
}

void Sprite::setTextureRect(const Rect& rect) {
    if (!frame_) {
        return;
    }
    // The rectangle is measured on the whole texture, not inside the current crop, so repeated
    // calls do not narrow each other. The result is a new frame; the old one, which may be shared,
    // stays unchanged.
    setSpriteFrame(SpriteFrame::create(RefPtr<Texture>(frame_->getTexture()), rect).get());
}

Rect Sprite::getTextureRect() const {
    return frame_ ? frame_->getTextureRect() : Rect();
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToTarget, Color4B displayedColor) {
    if (!frame_) {
        return;
    }
    // Where the frame's own pixels go inside the content; a mirrored sprite mirrors the place of
    // a trimmed frame too.
    Rect placed = frame_->getTrimmedRectInOriginal();
    const Size& content = getContentSize();
    if (isFlippedX()) {
        // In content 100 wide, a trimmed part from 10 to 40 moves to 100 - 40 = 60 and then covers
        // 60 to 90.
        placed.origin.x = content.width - placed.getMaxX();
    }
    if (isFlippedY()) {
        placed.origin.y = content.height - placed.getMaxY();
    }
    const Rect texels = frame_->getTextureRect();
    if (!frame_->isRotated()) {
        renderer.drawTexture(*frame_->getTexture(), texels, placed, nodeToTarget, displayedColor,
                             isFlippedX(), isFlippedY());
        return;
    }
    // The packer stored the picture turned 90° clockwise: draw the stored texels upright into a
    // turned rectangle and turn that back by 90° counter-clockwise onto `placed`. Mirroring the
    // picture's x mirrors the stored picture's y, and the other way round.
    const AffineTransform turnedToNode{
        0.0f, 1.0f, -1.0f, 0.0f, placed.getMinX() + placed.size.width, placed.getMinY()};
    // For `placed` at (10, 20), 30 wide and 50 high, the turned rectangle is 50 x 30. Its corner
    // (0, 0) lands on (40, 20) and (50, 30) on (10, 70), which are opposite corners of `placed`.
    // The two flip flags are swapped because the axes are.
    renderer.drawTexture(
        *frame_->getTexture(), texels, Rect(0.0f, 0.0f, placed.size.height, placed.size.width),
        nodeToTarget.concat(turnedToNode), displayedColor, isFlippedY(), isFlippedX());
}

}  // namespace engine
