/*
 * Places the frames of a sprite sheet in atlas rows and writes the property list that describes
 * them. Call pack first: it walks the frames in the order given and records one rectangle for
 * each, or returns an empty layout with the reason in error. plistText then pairs those rectangles
 * with the sheet's frames by index, so it must get the same frames in the same order.
 */
#include "tools/assetgen/AtlasLayout.h"

#include <algorithm>
#include <sstream>

namespace assetgen {

namespace {

// Pixels left free to the right of a frame and below a row; the outer edges of the atlas get none.
constexpr int kGap = 2;

// Frame names are file names; anything XML would read as markup is escaped.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

}  // namespace

AtlasLayout AtlasLayout::pack(const PictureList& frames, int maxWidth, std::string& error) {
    AtlasLayout layout;
    int x = 0;
    int rowTop = 0;
    int rowHeight = 0;
    for (const Picture& frame : frames) {
        if (frame.width <= 0 || frame.height <= 0 || frame.width > maxWidth) {
            error = frame.name + " does not fit an atlas " + std::to_string(maxWidth) + " wide";
            return {};
        }
        // The gap does not count against the limit: at maxWidth 100, a 60 wide frame moves x to
        // 62, so a 38 wide frame still fits and a 39 wide one starts a new row. The first frame
        // never wraps, because its width was checked above.
        if (x + frame.width > maxWidth) {
            x = 0;
            rowTop += rowHeight + kGap;
            rowHeight = 0;
        }
        layout.placements_.push_back({x, rowTop, frame.width, frame.height});
        // Measured before the gap is added to x, so the atlas ends flush with its widest row.
        layout.width_ = std::max(layout.width_, x + frame.width);
        rowHeight = std::max(rowHeight, frame.height);
        x += frame.width + kGap;
    }
    // The last row is still open here, so its height is added now; with no frames the layout is 0
    // by 0.
    layout.height_ = rowTop + rowHeight;
    return layout;
}

std::string AtlasLayout::plistText(const SpriteSheet& sheet) const {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (std::size_t i = 0; i < sheet.frames.size() && i < placements_.size(); ++i) {
        const Placement& p = placements_[i];
        out << "    <key>" << escaped(sheet.frames[i].name) << "</key>\n    <dict>\n"
            << "      <key>frame</key><string>{{" << p.x << ',' << p.y << "},{" << p.width << ','
            << p.height << "}}</string>\n"
            << "      <key>offset</key><string>{0,0}</string>\n"
            << "      <key>rotated</key><false/>\n"
            << "      <key>sourceColorRect</key><string>{{0,0},{" << p.width << ',' << p.height
            << "}}</string>\n"
            << "      <key>sourceSize</key><string>{" << p.width << ',' << p.height
            << "}</string>\n    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><integer>2</integer>\n"
        << "    <key>size</key><string>{" << width_ << ',' << height_ << "}</string>\n"
        << "    <key>textureFileName</key><string>" << escaped(sheet.textureName)
        << "</string>\n  </dict>\n</dict>\n</plist>\n";
    return out.str();
}

}  // namespace assetgen
