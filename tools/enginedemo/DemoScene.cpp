/*
 * Builds the scene once in init() from a layout, after which update() only turns the band. Draw
 * order comes from the z values given to addChild: the background at the default, then the panel,
 * picture and list at 1, the band at 2 and the story text at 3. The band and the story text are
 * kept as members for the accessors, and update() needs the band.
 */
#include "tools/enginedemo/DemoScene.h"

#include "engine/assets/Texture.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"

namespace engine {

RefPtr<EngineDemoScene> EngineDemoScene::create(const EngineDemoLayout& layout) {
    return makeRef<EngineDemoScene>(layout);
}

bool EngineDemoScene::init(const engine::InitKey& key, const EngineDemoLayout& layout) {
    if (!Scene::init(key)) {
        return false;
    }
    // Kept as a copy because update() reads the turning speed long after init() has returned.
    layout_ = layout;
    addChild(LayerColor::create(kBackground).get());

    const RefPtr<LayerColor> panel = LayerColor::create({255, 255, 255, 128}, 300, 200);
    panel->setPosition(20, 880);
    addChild(panel.get(), 1);

    band_ = LayerColor::create(kBand, 500, 80);
    // With its anchor in the middle, the band is placed by its centre and turns about it:
    // unturned, it spans x 70 to 570.
    band_->setIgnoreAnchorPointForPosition(false);
    band_->setAnchorPoint({0.5f, 0.5f});
    band_->setPosition(320, 700);
    band_->setRotation(layout_.bandDegrees);
    addChild(band_.get(), 2);
    const RefPtr<Label> title =
        Label::createWithTTF("ぽめるね ROCK FES", "fonts/rounded-l-mplus-1c-bold.ttf", 36);
    title->enableOutline({0, 0, 0, 255}, 2);
    // Positions of the band's children count from the band's own corner, so 40 is half its height
    // and the labels turn with it.
    title->setPosition(layout_.titleX, 40);
    band_->addChild(title.get());
    if (!layout_.bandNote.empty()) {
        const RefPtr<Label> note =
            Label::createWithSystemFont(layout_.bandNote, "HiraKakuPro-W6", 22);
        // Anchored at its right edge, the note ends 10 short of the band's end however long its
        // text is.
        note->setAnchorPoint({1, 0.5f});
        note->setPosition(490, 40);
        band_->addChild(note.get());
    }

    // On plain white the tint shows as exactly the colour set below.
    const RefPtr<Texture> white = Texture::create(120, 120);
    white->clear({255, 255, 255, 255});
    const RefPtr<Sprite> tinted = Sprite::createWithTexture(white.get());
    tinted->setColor({0, 200, 255});
    tinted->setPosition(160, 480);
    addChild(tinted.get(), 1);

    const RefPtr<Node> list = Node::create();
    const float listHeight = 100.0f * static_cast<float>(layout_.listRows);
    list->setContentSize({300, listHeight});
    for (int row = 0; row < layout_.listRows; ++row) {
        const RefPtr<LayerColor> stripe =
            LayerColor::create(row % 2 == 0 ? kYellow : kGreen, 300, 100);
        // The y axis points up, so rows are placed from the top down: of 10 rows, the first sits
        // at 900 and the last at 0.
        stripe->setPosition(0, listHeight - 100.0f * static_cast<float>(row + 1));
        list->addChild(stripe.get());
        const RefPtr<Label> caption = Label::createWithSystemFont(
            "ファン " + std::to_string(row + 1) + " 番", "HiraKakuPro-W6", 28);
        caption->setTextColor({27, 27, 27, 255});
        caption->setPosition(150, 50);
        stripe->addChild(caption.get());
    }
    const RefPtr<ScrollView> scroll = ScrollView::create({300, layout_.viewHeight}, list.get());
    scroll->setDirection(ScrollView::Direction::Vertical);
    // The list's origin is its bottom edge; the minimum offset pulls it down so that the first row
    // shows at the start.
    scroll->setContentOffset(scroll->minContainerOffset());
    scroll->setPosition(300, layout_.viewY);
    addChild(scroll.get(), 1);

    // The width of 400 wraps the text and the height of 0 leaves the line count open; the top
    // anchor below makes it grow downwards.
    story_ = Label::createWithTTF("ファンがたくさん来てくれました。今月もみんなでがんばろう！",
                                  "fonts/rounded-l-mplus-1c-regular.ttf", 30, Size(400, 0),
                                  TextHAlignment::CENTER);
    story_->setAnchorPoint({0.5f, 1});
    story_->setPosition(320, 1100);
    addChild(story_.get(), 3);

    // At zero speed no updates are scheduled, and the band stays at its starting angle.
    if (layout_.bandDegreesPerSecond != 0) {
        scheduleUpdate();
    }
    return true;
}

// Scaling by the elapsed time keeps the speed independent of the frame rate: 30 degrees per second
// adds 0.5 degrees in a 1/60 second frame.
void EngineDemoScene::update(float dt) {
    band_->setRotation(band_->getRotation() + layout_.bandDegreesPerSecond * dt);
}

}  // namespace engine
