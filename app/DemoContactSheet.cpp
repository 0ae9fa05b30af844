/*
 * Builds a small node tree, one row of pictures with a caption under each, and draws it once into
 * an offscreen texture. The cell size is settled first from the pictures, since the sheet's size
 * and each position follow from it.
 */
#include "app/DemoContactSheet.h"

#include <algorithm>

#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr float SHOT_SCALE = 0.5f;
constexpr float GAP = 16.0f;
constexpr float CAPTION_HEIGHT = 40.0f;
constexpr float CAPTION_FONT_SIZE = 22.0f;
constexpr engine::Color4B BACKGROUND{238, 232, 240, 255};
constexpr engine::Color4B CAPTION_COLOUR{50, 40, 60, 255};

}  // namespace

engine::RefPtr<engine::Texture> DemoContactSheet::compose(const std::vector<Shot>& shots) {
    if (shots.empty()) {
        return nullptr;
    }
    // The largest picture sets the cell for the whole row. Five pictures of 640 by 1136 give cells
    // of 320 by 568 and a sheet of 16 + 5 * 336 = 1696 by 16 + 568 + 40 + 16 = 640.
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
    for (const Shot& shot : shots) {
        cellWidth = std::max(cellWidth, shot.picture->getContentSize().width * SHOT_SCALE);
        cellHeight = std::max(cellHeight, shot.picture->getContentSize().height * SHOT_SCALE);
    }
    const auto count = static_cast<float>(shots.size());
    const float width = GAP + count * (cellWidth + GAP);
    const float height = GAP + cellHeight + CAPTION_HEIGHT + GAP;

    const engine::RefPtr<engine::RenderTexture> sheet =
        engine::RenderTexture::create(static_cast<int>(width), static_cast<int>(height));
    const engine::RefPtr<engine::LayerColor> root =
        engine::LayerColor::create(BACKGROUND, width, height);
    for (std::size_t index = 0; index < shots.size(); ++index) {
        // With cells 320 wide the centres lie at 176, 512, 848 and so on.
        const float centreX = GAP + static_cast<float>(index) * (cellWidth + GAP) + cellWidth / 2;
        const engine::RefPtr<engine::Sprite> picture =
            engine::Sprite::createWithTexture(shots[index].picture.get());
        picture->setScale(SHOT_SCALE);
        // Heights count from the bottom: the captions take 16 to 56 and the pictures start at 56.
        picture->setPosition({centreX, GAP + CAPTION_HEIGHT + cellHeight / 2});
        root->addChild(picture.get());
        const engine::RefPtr<engine::Label> caption = engine::Label::createWithSystemFont(
            shots[index].caption, "sans-serif", CAPTION_FONT_SIZE, {cellWidth, 0},
            engine::TextHAlignment::CENTER);
        caption->setTextColor(CAPTION_COLOUR);
        caption->setPosition({centreX, GAP + CAPTION_HEIGHT / 2});
        root->addChild(caption.get());
    }
    sheet->beginWithClear(0, 0, 0, 0);
    sheet->drawNode(*root);
    sheet->end();
    return engine::RefPtr<engine::Texture>(sheet->getTexture());
}
