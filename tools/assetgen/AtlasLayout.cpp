/*
 * Trims painted frames to their visible texels, shelves the trimmed parts in rows of one atlas,
 * copies the texels and describes the result as a property list. pack makes the decisions: it
 * groups identical pictures, trims, sorts by height and tries several row widths. paint and
 * plistText only read that result by frame index, so they need the same frames in the same order
 * as pack received. A failed pack fills the error text and returns an empty layout.
 */
#include "tools/assetgen/AtlasLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <string_view>
#include <unordered_map>

namespace assetgen {

namespace {

// Clear texels between neighbours in a row and between rows; none are added at the atlas's outer
// edge.
constexpr int kGap = 2;
// The row widths tried, from the widest allowed down.
constexpr int kRowWidthStep = 4;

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
            // Quotes pass through as they are: both uses write the result as element text, where
            // XML allows them. It would not do for an attribute value.
            default:
                out += c;
                break;
        }
    }
    return out;
}

}  // namespace

AtlasLayout::Trim AtlasLayout::trim(const engine::Texture& picture) {
    const int width = picture.getWidth();
    const int height = picture.getHeight();
    // The bounds start inside out, so the first visible texel sets all four, and maxX still at -1
    // afterwards means that none was found.
    int minX = width;
    int minY = height;
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* const row =
            picture.getData() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            // Byte 3 is the alpha. Even an alpha of 1 counts, so the faintest soft edge stays in
            // the stored part.
            if (row[static_cast<std::size_t>(x) * 4 + 3] != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // A picture with no width or height yields a part of size zero here, which pack then refuses.
    if (maxX < 0) {
        return {0, 0, std::min(width, 1), std::min(height, 1), width, height};
    }
    minX = std::max(minX - 1, 0);
    minY = std::max(minY - 1, 0);
    maxX = std::min(maxX + 1, width - 1);
    maxY = std::min(maxY + 1, height - 1);
    // Both bounds are inclusive, hence the + 1. In a 10 x 10 picture whose one visible texel is
    // (4, 5), the grown bounds are 3 to 5 and 4 to 6, giving {3, 4, 3, 3, 10, 10}. For a texel at
    // (0, 0) the clamp leaves {0, 0, 2, 2, 10, 10}.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1, width, height};
}

namespace {

bool paintedAlike(const engine::Texture& a, const engine::Texture& b) {
    // The sizes are compared first, so the byte comparison does not run on pictures of different
    // shape.
    return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight() &&
           std::equal(a.getData(),
                      a.getData() + static_cast<std::size_t>(a.getPitch()) *
                                        static_cast<std::size_t>(a.getHeight()),
                      b.getData());
}

std::size_t hashOf(const engine::Texture& picture) {
    const std::string_view bytes(reinterpret_cast<const char*>(picture.getData()),
                                 static_cast<std::size_t>(picture.getPitch()) *
                                     static_cast<std::size_t>(picture.getHeight()));
    // The width is mixed in because equal bytes can have different shapes, such as clear pictures
    // of 2 x 8 and 4 x 4. A collision does no harm, since firstAlike confirms each match with
    // paintedAlike.
    return std::hash<std::string_view>{}(bytes) ^ static_cast<std::size_t>(picture.getWidth());
}

// For each picture, the first picture painted alike (itself when there is none before it).
std::vector<std::size_t> firstAlike(const std::vector<engine::RefPtr<engine::Texture>>& pictures) {
    std::vector<std::size_t> first(pictures.size());
    std::unordered_multimap<std::size_t, std::size_t> byHash;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        first[i] = i;
        const std::size_t hash = hashOf(*pictures[i]);
        const auto [from, to] = byHash.equal_range(hash);
        for (auto it = from; it != to; ++it) {
            if (paintedAlike(*pictures[it->second], *pictures[i])) {
                first[i] = it->second;
                break;
            }
        }
        if (first[i] == i) {
            // Only the first of a group enters the map, so an entry in the result leads straight
            // to its group's first picture and not through a chain. Pictures A, B, A, A give {0,
            // 1, 0, 0}.
            byHash.emplace(hash, i);
        }
    }
    return first;
}

}  // namespace

// Fills rows from the left and starts a new one when a part would cross rowWidth. With rowWidth 20
// and parts 10 x 6, 8 x 5 and 5 x 4, the second lands at x 12 and ends exactly at 20, the third
// opens a row at y 8, and the atlas becomes 20 x 12. placements_ must already have its full size;
// entries not in the order are left untouched.
void AtlasLayout::placeInRows(const std::vector<std::size_t>& order, int rowWidth) {
    width_ = 0;
    int x = 0;
    int rowTop = 0;
    int rowHeight = 0;
    for (const std::size_t i : order) {
        const Trim& part = trims_[i];
        // The gap behind the last part does not count against the row.
        if (x + part.width > rowWidth) {
            x = 0;
            rowTop += rowHeight + kGap;
            rowHeight = 0;
        }
        placements_[i] = {x, rowTop};
        width_ = std::max(width_, x + part.width);
        rowHeight = std::max(rowHeight, part.height);
        x += part.width + kGap;
    }
    height_ = rowTop + rowHeight;
}

AtlasLayout AtlasLayout::pack(const std::vector<engine::RefPtr<engine::Texture>>& pictures,
                              int maxWidth, int maxHeight, std::string& error) {
    AtlasLayout layout;
    const std::vector<std::size_t> first = firstAlike(pictures);
    std::vector<std::size_t> order;
    int widest = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        layout.trims_.push_back(trim(*pictures[i]));
        layout.stored_.push_back(first[i] == i);
        if (first[i] == i) {
            order.push_back(i);
        }
        const Trim& part = layout.trims_.back();
        // Only the width is checked here. A part taller than maxHeight fails the height test for
        // every row width below and ends in the second error.
        if (part.width <= 0 || part.height <= 0 || part.width > maxWidth) {
            error = "frame " + std::to_string(i) + " does not fit an atlas " +
                    std::to_string(maxWidth) + " wide";
            return {};
        }
        widest = std::max(widest, part.width);
    }
    // A stable sort keeps frames of equal height in their given order, so the same input gives the
    // same atlas.
    std::stable_sort(order.begin(), order.end(), [&layout](std::size_t a, std::size_t b) {
        return layout.trims_[a].height > layout.trims_[b].height;
    });
    layout.placements_.resize(pictures.size());
    // The rows as wide as gives the smallest picture that fits: the widest rows can leave most
    // of the last one empty.
    int bestWidth = 0;
    // The area is kept in 64 bits so that the product of two int sizes cannot overflow.
    std::int64_t bestArea = 0;
    // maxWidth itself is tried first, and no width below the widest part: limits of 100 and 90
    // give 100, 96 and 92.
    for (int rowWidth = maxWidth; rowWidth >= widest; rowWidth -= kRowWidthStep) {
        layout.placeInRows(order, rowWidth);
        const std::int64_t area = std::int64_t{layout.width_} * layout.height_;
        // The strict comparison leaves ties with the wider rows, which were tried earlier.
        if (layout.height_ <= maxHeight && (bestWidth == 0 || area < bestArea)) {
            bestWidth = rowWidth;
            bestArea = area;
        }
    }
    if (bestWidth == 0) {
        error = "frames do not fit one atlas " + std::to_string(maxWidth) + " x " +
                std::to_string(maxHeight);
        return {};
    }
    // The loop leaves the placements of the last width tried, not of the best one, so the best is
    // laid out again.
    layout.placeInRows(order, bestWidth);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Copies of a picture take the place of their first, which is in the order and so already
        // placed.
        layout.placements_[i] = layout.placements_[first[i]];
    }
    return layout;
}

engine::RefPtr<engine::Texture> AtlasLayout::paint(
    const std::vector<engine::RefPtr<engine::Texture>>& pictures) const {
    engine::RefPtr<engine::Texture> atlas = engine::Texture::create(width_, height_);
    if (!atlas) {
        return atlas;
    }
    for (std::size_t i = 0; i < pictures.size() && i < placements_.size(); ++i) {
        if (!stored_[i]) {
            continue;
        }
        const engine::Texture& picture = *pictures[i];
        const Trim& part = trims_[i];
        const Placement& at = placements_[i];
        for (int row = 0; row < part.height; ++row) {
            // Copied row by row, without blending, because the part is usually narrower than the
            // atlas; the bytes stay premultiplied as painted.
            std::memcpy(atlas->getData() + (static_cast<std::size_t>(at.y + row) *
                                                static_cast<std::size_t>(width_) +
                                            static_cast<std::size_t>(at.x)) *
                                               4,
                        picture.getData() +
                            static_cast<std::size_t>(part.y + row) *
                                static_cast<std::size_t>(picture.getPitch()) +
                            static_cast<std::size_t>(part.x) * 4,
                        static_cast<std::size_t>(part.width) * 4);
        }
    }
    return atlas;
}

std::string AtlasLayout::plistText(const SpriteSheet& sheet) const {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (std::size_t i = 0; i < sheet.frames.size() && i < placements_.size(); ++i) {
        const Placement& at = placements_[i];
        const Trim& part = trims_[i];
        // The stored part's centre from the whole picture's centre, in points with y up.
        const double offsetX = part.x + part.width / 2.0 - part.sourceWidth / 2.0;
        // Example: a part at (10, 20) of 40 x 30 in a 100 x 80 picture has its centre at (30, 35)
        // against (50, 40), so the offset is {-20, 5}: left of the middle and above it.
        const double offsetY = part.sourceHeight / 2.0 - part.y - part.height / 2.0;
        out << "    <key>" << escaped(sheet.frames[i].name) << "</key>\n    <dict>\n"
            << "      <key>frame</key><string>{{" << at.x << ',' << at.y << "},{" << part.width
            << ',' << part.height << "}}</string>\n"
            << "      <key>offset</key><string>{" << offsetX << ',' << offsetY << "}</string>\n"
            << "      <key>rotated</key><false/>\n"
            << "      <key>sourceColorRect</key><string>{{" << part.x << ',' << part.y << "},{"
            << part.width << ',' << part.height << "}}</string>\n"
            << "      <key>sourceSize</key><string>{" << part.sourceWidth << ','
            << part.sourceHeight << "}</string>\n    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><integer>2</integer>\n"
        << "    <key>size</key><string>{" << width_ << ',' << height_ << "}</string>\n"
        << "    <key>textureFileName</key><string>" << escaped(sheet.textureName)
        << "</string>\n  </dict>\n</dict>\n</plist>\n";
    return out.str();
}

}  // namespace assetgen
