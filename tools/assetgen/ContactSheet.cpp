/*
 * Builds two kinds of overview picture for checking by eye. write collects chosen pictures and
 * sheet frames, paints each one afresh with PicturePainter and lets SheetComposer lay them out in
 * captioned cells, followed by three samples put together here. join does the same for screenshots
 * read from disk, in a simpler grid of its own. Both prepare TextPainter before drawing, stop at
 * the first failure with the reason in error, and save the PNG only once the sheet is complete.
 */
#include "tools/assetgen/ContactSheet.h"

#include <algorithm>
#include <vector>

#include "engine/assets/ImageIO.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/FigurePainter.h"
#include "tools/assetgen/PictureCatalogue.h"
#include "tools/assetgen/PicturePainter.h"
#include "tools/assetgen/SpriteSheets.h"
#include "tools/assetgen/TextPainter.h"

namespace assetgen {

namespace {

// The checkerboard fills a cell above its caption, 220 by 220, so its tiles of 10 pixels fit
// evenly; keep both sides multiples of 10 or the last tiles run into the caption or the next cell.
constexpr int kCellWidth = 220;
constexpr int kCellHeight = 250;
constexpr int kCaptionHeight = 30;
constexpr int kColumns = 8;

// A filter, not a running order: samples appear in the order of allPictures(), and a name that
// matches nothing there is skipped without an error.
const char* const kSampleNames[] = {
    "bg.png",
    "title.png",
    "room_bg_1.png",
    "room_wall_1.png",
    "room_door_1.png",
    "live_bg_3.png",
    "powerup_bg_2.png",
    "collection_bg_fan.png",
    "header_live.png",
    "status.png",
    "tab_room.png",
    "tab_room_disabled.png",
    "live_tour_button.png",
    "ad_yes_button.png",
    "status_help_button.png",
    "unit_ok_button.png",
    "collection_fan_icon_3.png",
    "collection_rare_fan_unknown_icon_4.png",
    "collection_new_badge.png",
    "sold_cover.png",
    "powerup_fan_icon_2.png",
    "live_success_text.png",
    "live_bg_spotlight_1.png",
    "tutorial_5.png",
    "portrait_idol_1.png",
    "portrait_rare_fan_2.png",
    "portrait_jacket_3.png",
    "eyecatch_4.png",
    "story_message_window_mana.png",
    "name_kanako.png",
    "aura3.png",
    "transparent.png",
};

// The frames of the sheets that show the characters and the popup digits.
const char* const kSampleFrames[] = {
    "fan_1_6.png",  "fan_4_4.png",  "fan_7_1.png",      "fan_7_5.png", "rare_fan_1_2.png",
    "fan_ad_6.png", "kanako_0.png", "kanako_7.png",     "mana_13.png", "mana_22.png",
    "arisa_40.png", "arisa_51.png", "live_lyric_1.png",
};

// Fills the grid from left to right and top to bottom, one cell for each call of place. It does
// not check for room, so the canvas must already have enough rows.
class SheetComposer {
  public:
    explicit SheetComposer(Canvas& canvas) : canvas_(canvas) {}

    void place(const engine::Texture& picture, const std::string& caption) {
        const int column = cell_ % kColumns;
        const int row = cell_ / kColumns;
        const int left = column * kCellWidth;
        const int top = row * kCellHeight;
        // A checkerboard behind each picture shows where it is transparent.
        for (int y = 0; y < kCellHeight - kCaptionHeight; y += 10) {
            for (int x = 0; x < kCellWidth; x += 10) {
                // Neighbouring tiles differ in parity: (0, 0) is dark, (10, 0) light and (10, 10)
                // dark again. Their edges lie on whole pixels, so coverage is either full or none
                // and no seams show.
                const bool dark = ((x + y) / 10) % 2 == 0;
                canvas_.fillRoundedRect(static_cast<float>(left + x), static_cast<float>(top + y),
                                        10, 10, 0,
                                        dark ? engine::Color4B{205, 205, 205, 255}
                                             : engine::Color4B{235, 235, 235, 255});
            }
        }
        const float room = static_cast<float>(kCellHeight - kCaptionHeight - 12);
        // Shrinks to fit 208 by 208 and never enlarges, so small pictures keep their real size. A
        // 416 by 208 picture gets scale 0.5, is shown at 208 by 104, and is centred 6 pixels from
        // the cell's left and 58 from its top.
        const float scale =
            std::min({1.0f, (kCellWidth - 12) / static_cast<float>(picture.getWidth()),
                      room / static_cast<float>(picture.getHeight())});
        const int shownWidth = static_cast<int>(static_cast<float>(picture.getWidth()) * scale);
        const int shownHeight = static_cast<int>(static_cast<float>(picture.getHeight()) * scale);
        canvas_.drawTexture(picture, left + (kCellWidth - shownWidth) / 2,
                            top + 6 + (static_cast<int>(room) - shownHeight) / 2, scale);
        TextPainter::Style style;
        style.weight = TextPainter::Weight::Regular;
        style.maxPixelSize = 15;
        style.minPixelSize = 8;
        TextPainter::drawCentred(canvas_, caption, static_cast<float>(left + 4),
                                 static_cast<float>(top + kCellHeight - kCaptionHeight),
                                 kCellWidth - 8, kCaptionHeight, style);
        // Moves on to the next cell; index 9 is column 1 of row 1.
        ++cell_;
    }

  private:
    Canvas& canvas_;
    int cell_ = 0;
};

// A fan dressed for a live: happi, head band, light sticks, as the room layers them.
engine::RefPtr<engine::Texture> dressedFan(int kind, int pose) {
    engine::RefPtr<engine::Texture> texture =
        engine::Texture::create(FAN_FRAME_WIDTH, FAN_FRAME_HEIGHT);
    Canvas canvas(texture);
    FigurePainter painter(canvas, 0, 0, 1);
    // The order of these calls is the layering, since what is drawn later covers what is already
    // there. All four get the same pose so that the parts belong together.
    painter.drawFan(kind, pose);
    painter.drawHappi(2, pose);
    painter.drawFanHead(kind, pose);
    painter.drawLight(4, pose);
    return texture;
}

// Sets "+12.5" from single frames of the sheet at index 2. That index must stay the sheet whose
// names digitFrameName(6, ...) produces; otherwise nothing matches and the sample has no digits.
engine::RefPtr<engine::Texture> loveDigits() {
    const PictureList frames = spriteSheets()[2].frames;
    engine::RefPtr<engine::Texture> texture = engine::Texture::create(200, 84);
    Canvas canvas(texture);
    int x = 0;
    // The characters form the outer loop so that the frames come out in reading order, whatever
    // their order in the sheet.
    for (const char* character : {"plus", "1", "2", "dot", "5"}) {
        for (const Picture& frame : frames) {
            if (frame.name == digitFrameName(6, character)) {
                std::string error;
                canvas.drawTexture(*PicturePainter::paint(frame, error), x, 0);
                // Frames overlap by two pixels to close up the text: with frames 40 wide they
                // start at 0, 38 and 76. Whatever passes the texture's right edge is cut off by
                // the canvas.
                x += frame.width - 2;
            }
        }
    }
    return texture;
}

}  // namespace

bool ContactSheet::write(const std::filesystem::path& path, std::string& error) {
    if (!TextPainter::initialise(error)) {
        return false;
    }
    // Holds copies, gathered before anything is drawn, because the number of samples decides the
    // height of the sheet.
    std::vector<Picture> samples;
    for (const Picture& picture : allPictures()) {
        if (std::find(std::begin(kSampleNames), std::end(kSampleNames), picture.name) !=
            std::end(kSampleNames)) {
            samples.push_back(picture);
        }
    }
    for (const SpriteSheet& sheet : spriteSheets()) {
        for (const Picture& frame : sheet.frames) {
            if (std::find(std::begin(kSampleFrames), std::end(kSampleFrames), frame.name) !=
                std::end(kSampleFrames)) {
                samples.push_back(frame);
            }
        }
    }
    // The 3 stands for the composed samples placed after the loop; change it together with those
    // calls, or the last ones may fall below the sheet. Rows round up: 41 cells need (41 + 7) / 8
    // = 6.
    const int cells = static_cast<int>(samples.size()) + 3;
    const int rows = (cells + kColumns - 1) / kColumns;
    engine::RefPtr<engine::Texture> sheet =
        engine::Texture::create(kColumns * kCellWidth, rows * kCellHeight);
    Canvas canvas(sheet);
    // This colour stays visible behind the captions and in unused cells; the checkerboard covers
    // the rest.
    canvas.texture().clear({250, 250, 250, 255});
    SheetComposer composer(canvas);
    for (const Picture& sample : samples) {
        const engine::RefPtr<engine::Texture> picture = PicturePainter::paint(sample, error);
        if (!picture) {
            return false;
        }
        composer.place(*picture, shortNameOf(sample.name));
    }
    composer.place(*dressedFan(1, 2), "fan 2 + happi, head, light");
    composer.place(*dressedFan(23, 1), "rare fan 4 + goods");
    composer.place(*loveDigits(), "number_6: +12.5");
    if (!engine::ImageIO::savePng(*sheet, path.string())) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool ContactSheet::join(const std::filesystem::path& path,
                        const std::vector<std::filesystem::path>& screenshots, std::string& error) {
    constexpr int kShotColumns = 4;
    // The scale is fixed and shots are not fitted to their cell. One of 640 by 1136 is shown at
    // 320 by 568 and ends 573 pixels down, just above the caption at 576; a larger one would run
    // into the caption or its neighbour.
    constexpr float kShotScale = 0.5f;
    constexpr int kShotCellWidth = 330;
    constexpr int kShotCellHeight = 610;
    // Without this check the sheet would be created with no width and no height.
    if (screenshots.empty()) {
        error = "no screenshots to join";
        return false;
    }
    if (!TextPainter::initialise(error)) {
        return false;
    }
    const int count = static_cast<int>(screenshots.size());
    const int rows = (count + kShotColumns - 1) / kShotColumns;
    // Fewer than four shots narrow the sheet: 3 make it 990 by 610, while 5 make it 1320 by 1220.
    engine::RefPtr<engine::Texture> sheet = engine::Texture::create(
        std::min(count, kShotColumns) * kShotCellWidth, rows * kShotCellHeight);
    Canvas canvas(sheet);
    canvas.texture().clear({60, 60, 66, 255});
    for (int i = 0; i < count; ++i) {
        const engine::RefPtr<engine::Texture> shot =
            engine::ImageIO::loadImage(screenshots[static_cast<std::size_t>(i)].string());
        if (!shot) {
            error = "cannot read " + screenshots[static_cast<std::size_t>(i)].string();
            return false;
        }
        // Shots keep the order of the list, four to a row, so shot 5 goes to column 1 of row 1.
        const int left = (i % kShotColumns) * kShotCellWidth;
        const int top = (i / kShotColumns) * kShotCellHeight;
        canvas.drawTexture(*shot, left + 5, top + 5, kShotScale);
        TextPainter::Style style;
        style.colour = {240, 240, 240, 255};
        style.weight = TextPainter::Weight::Regular;
        style.maxPixelSize = 16;
        // The caption is the file name without its folder and extension.
        TextPainter::drawCentred(canvas, screenshots[static_cast<std::size_t>(i)].stem().string(),
                                 static_cast<float>(left), static_cast<float>(top + 576),
                                 kShotCellWidth, 30, style);
    }
    if (!engine::ImageIO::savePng(*sheet, path.string())) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace assetgen
