/*
 * Loads plist sprite sheets and keeps their frames by name. A sheet's text is parsed into plain
 * structs first, then its picture is found and loaded, each frame is checked against the picture's
 * size, and only then are frames stored, so a sheet that fails on the way adds nothing. Two maps
 * carry the state: frames_ finds a frame by name or alias, and framesOfFile_ lists the names each
 * sheet brought, which both marks the sheet as loaded and tells removal what to erase.
 */
#include "engine/assets/SpriteFrameCache.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// A plist <dict>: its keys and the value element after each.
using PlistDict = std::map<std::string, pugi::xml_node, std::less<>>;

// Walks the children as key and value pairs. Anything but a <key> where a key is due, or a last
// key with no value, makes the whole dict unreadable. A null node has an empty name, so it is
// refused here too and callers need not test for it.
std::optional<PlistDict> readDict(const pugi::xml_node& node) {
    if (std::string_view(node.name()) != "dict") {
        return std::nullopt;
    }
    PlistDict dict;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(child.name()) != "key") {
            return std::nullopt;
        }
        // Comments or text may stand between a key and its value, so the walk goes on to the next
        // element.
        pugi::xml_node value = child.next_sibling();
        while (value && value.type() != pugi::node_element) {
            value = value.next_sibling();
        }
        if (!value) {
            return std::nullopt;
        }
        // A repeated key keeps its last value.
        dict[child.child_value()] = value;
        // Continues from the value, so that the loop's next step lands on the following key and
        // does not take the value for one.
        child = value;
    }
    return dict;
}

// Sheets are outside input: a damaged one may claim frames of 3e9 or 1e30 texels. Every number is
// held to a range no picture reaches, so sizes and positions stay exact in a float and every later
// step may turn them into whole pixels without overflow.
constexpr float kLargestSheetNumber = 16777216.0f;

// Up to this limit, 2 to the power of 24, a float holds every whole number exactly. A claimed 3e9
// becomes 16777216. Callers refuse infinity and NaN beforehand, as clamping would turn the first
// into a plausible number and let the second through.
float withinSheetRange(float value) {
    return std::clamp(value, -kLargestSheetNumber, kLargestSheetNumber);
}

// The numbers of "{{x,y},{w,h}}" or "{x,y}", in order; none if anything else is in the way.
std::optional<std::vector<float>> readNumbers(std::string_view text, std::size_t count) {
    // Braces, commas and spaces all count as separators, so "{{2,4},{30,20}}" gives 2, 4, 30, 20.
    // The nesting itself is not checked, only how many numbers there are.
    std::vector<float> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '{' || c == '}' || c == ',' || std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        // strtof needs a terminated string, which a view does not promise, so the rest of the text
        // is copied.
        const std::string rest(text.substr(i));
        char* end = nullptr;
        const float value = std::strtof(rest.c_str(), &end);
        // An unmoved end means no number starts here. The finite test refuses "inf" and "nan", and
        // also a number such as 1e40 that overflows a float.
        if (end == rest.c_str() || !std::isfinite(value)) {
            return std::nullopt;
        }
        numbers.push_back(withinSheetRange(value));
        // At least one character was consumed, so the loop always moves forward.
        i += static_cast<std::size_t>(end - rest.c_str());
    }
    if (numbers.size() != count) {
        return std::nullopt;
    }
    return numbers;
}

// Reading one frame dict; the first problem found makes the whole sheet malformed.
class FrameReader {
  public:
    explicit FrameReader(const PlistDict& dict) : dict_(dict) {}

    bool has(std::string_view key) const { return dict_.find(key) != dict_.end(); }

    std::optional<Rect> rect(std::string_view key) {
        const auto numbers = numbersOf(key, 4);
        if (!numbers) {
            return std::nullopt;
        }
        const auto& n = *numbers;
        return Rect(n[0], n[1], n[2], n[3]);
    }
    std::optional<Vec2> point(std::string_view key) {
        const auto numbers = numbersOf(key, 2);
        if (!numbers) {
            return std::nullopt;
        }
        return Vec2((*numbers)[0], (*numbers)[1]);
    }
    std::optional<Size> size(std::string_view key) {
        const auto p = point(key);
        if (!p) {
            return std::nullopt;
        }
        return Size(p->x, p->y);
    }
    std::optional<float> number(std::string_view key) {
        const auto found = dict_.find(key);
        if (found == dict_.end()) {
            error_ = "no " + std::string(key);
            return std::nullopt;
        }
        // In a plist the element's name is the type of the value, so a number inside a <string> is
        // refused.
        const std::string_view type = found->second.name();
        if (type != "integer" && type != "real") {
            error_ = std::string(key) + " is not a number";
            return std::nullopt;
        }
        const char* text = found->second.child_value();
        char* end = nullptr;
        const float value = std::strtof(text, &end);
        if (end == text || !std::isfinite(value)) {
            error_ = std::string(key) + " is not a number";
            return std::nullopt;
        }
        return withinSheetRange(value);
    }
    // Missing means false, as packers leave the key out for frames that are not rotated.
    std::optional<bool> flag(std::string_view key) {
        const auto found = dict_.find(key);
        if (found == dict_.end()) {
            return false;
        }
        // Plist booleans are the empty elements <true/> and <false/>: the name is the value and
        // there is no text to read.
        const std::string_view type = found->second.name();
        if (type == "true") {
            return true;
        }
        if (type == "false") {
            return false;
        }
        error_ = std::string(key) + " is not true or false";
        return std::nullopt;
    }

    // Each failing read overwrites the message. When several reads are made before the check, it
    // names the last one that failed: with "x" and "width" both missing it says "no width".
    const std::string& error() const { return error_; }

  private:
    std::optional<std::vector<float>> numbersOf(std::string_view key, std::size_t count) {
        const auto found = dict_.find(key);
        if (found == dict_.end()) {
            error_ = "no " + std::string(key);
            return std::nullopt;
        }
        if (std::string_view(found->second.name()) != "string") {
            error_ = std::string(key) + " is not a string";
            return std::nullopt;
        }
        auto numbers = readNumbers(found->second.child_value(), count);
        if (!numbers) {
            error_ = std::string(key) + " is not well formed";
        }
        return numbers;
    }

    // Only a reference, so the dict must outlive the reader.
    const PlistDict& dict_;
    std::string error_;
};

// One frame as the sheet describes it, before any texture is known. Aliases are further names for
// the same frame and are filled only for format 3.
struct ParsedFrame {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;
};

// Key names by format: 0 loose numbers, 1 and 2 "frame"/"offset"/"sourceSize" (2 adds
// "rotated"), 3 "textureRect"/"spriteOffset"/"spriteSourceSize"/"textureRotated".
std::optional<ParsedFrame> parseFrame(const PlistDict& dict, int format, std::string& error) {
    FrameReader reader(dict);
    ParsedFrame frame;
    if (format == 0) {
        const auto x = reader.number("x");
        const auto y = reader.number("y");
        const auto w = reader.number("width");
        const auto h = reader.number("height");
        const auto ox = reader.number("offsetX");
        const auto oy = reader.number("offsetY");
        const auto ow = reader.number("originalWidth");
        const auto oh = reader.number("originalHeight");
        // All eight values are tested before the first is dereferenced below.
        if (!x || !y || !w || !h || !ox || !oy || !ow || !oh) {
            error = reader.error();
            return std::nullopt;
        }
        frame.rect = {*x, *y, *w, *h};
        frame.offset = {*ox, *oy};
        // Only this format takes the size without its sign: an original width of -64 becomes 64.
        frame.originalSize = {std::fabs(*ow), std::fabs(*oh)};
    } else if (format == 1 || format == 2) {
        const auto rect = reader.rect("frame");
        const auto offset = reader.point("offset");
        const auto original = reader.size("sourceSize");
        // Format 1 has no such key, so false is filled in and both formats can share the check
        // below.
        const auto rotated = format == 2 ? reader.flag("rotated") : std::optional<bool>(false);
        if (!rect || !offset || !original || !rotated) {
            error = reader.error();
            return std::nullopt;
        }
        frame.rect = *rect;
        frame.offset = *offset;
        frame.originalSize = *original;
        frame.rotated = *rotated;
    } else {
        const auto rect = reader.rect("textureRect");
        const auto offset = reader.point("spriteOffset");
        const auto original = reader.size("spriteSourceSize");
        const auto rotated = reader.flag("textureRotated");
        if (!rect || !offset || !original || !rotated) {
            error = reader.error();
            return std::nullopt;
        }
        frame.rect = *rect;
        // When present, "spriteSize" replaces the size from "textureRect" and leaves its origin.
        // With {{10,20},{32,32}} and {30,28} the frame is 30 x 28 at (10, 20). A key that is there
        // but malformed refuses the frame and does not fall back to the rectangle's size.
        if (reader.has("spriteSize")) {
            const auto size = reader.size("spriteSize");
            if (!size) {
                error = reader.error();
                return std::nullopt;
            }
            frame.rect.size = *size;
        }
        frame.offset = *offset;
        frame.originalSize = *original;
        frame.rotated = *rotated;
        if (const auto aliases = dict.find("aliases"); aliases != dict.end()) {
            for (const pugi::xml_node alias : aliases->second.children("string")) {
                frame.aliases.emplace_back(alias.child_value());
            }
        }
    }
    // Checked once for every format. Zero passes, so an empty frame is allowed. The far edges can
    // only be checked later, in frameOutsidePicture, when the picture's size is known.
    if (frame.rect.size.width < 0.0f || frame.rect.size.height < 0.0f ||
        frame.rect.origin.x < 0.0f || frame.rect.origin.y < 0.0f) {
        error = "negative frame rectangle";
        return std::nullopt;
    }
    return frame;
}

// The result of parsing alone; textureFile stays empty when the metadata names no picture.
struct ParsedSheet {
    std::vector<std::pair<std::string, ParsedFrame>> frames;
    std::string textureFile;
};

// Turns plist text into frames without touching the cache or any picture, so that prefetching can
// use it as well as loading. The first problem ends the parse with its reason in `error`, and no
// partial sheet is returned.
std::optional<ParsedSheet> parseSheet(const std::string& text, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(text.c_str());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node plist = document.child("plist");
    // pugixml gives null nodes for what is absent, so without a <plist> this stays null and
    // readDict refuses it below. Comments ahead of the dict are skipped.
    pugi::xml_node rootNode = plist.first_child();
    while (rootNode && rootNode.type() != pugi::node_element) {
        rootNode = rootNode.next_sibling();
    }
    const auto root = readDict(rootNode);
    if (!plist || !root) {
        error = "no <plist><dict>";
        return std::nullopt;
    }
    ParsedSheet sheet;
    // Sheets with no metadata, or with metadata that names no format, are read as format 0.
    int format = 0;
    if (const auto metadataNode = root->find("metadata"); metadataNode != root->end()) {
        const auto metadata = readDict(metadataNode->second);
        if (!metadata) {
            error = "metadata is not a dict";
            return std::nullopt;
        }
        if (const auto f = metadata->find("format"); f != metadata->end()) {
            format = std::atoi(f->second.child_value());
            // The format must be an <integer> from 0 to 3; a 4, or a 2 written as a <string>, is
            // refused, since it decides which keys parseFrame looks for.
            if (std::string_view(f->second.name()) != "integer" || format < 0 || format > 3) {
                error = std::string("unknown format ") + f->second.child_value();
                return std::nullopt;
            }
        }
        // The order is the preference: "textureFileName" is used only when "realTextureFileName"
        // is missing or empty.
        for (const char* key : {"realTextureFileName", "textureFileName"}) {
            if (const auto name = metadata->find(key);
                name != metadata->end() && sheet.textureFile.empty()) {
                sheet.textureFile = name->second.child_value();
            }
        }
    }
    const auto framesNode = root->find("frames");
    if (framesNode == root->end()) {
        error = "no frames";
        return std::nullopt;
    }
    const auto frames = readDict(framesNode->second);
    if (!frames) {
        error = "frames is not a dict";
        return std::nullopt;
    }
    // The map is sorted, so frames come in name order and not in file order, and the frame named
    // in an error is the first bad one by name.
    for (const auto& [name, node] : *frames) {
        const auto frameDict = readDict(node);
        if (!frameDict) {
            error = "frame " + name + " is not a dict";
            return std::nullopt;
        }
        std::string frameError;
        auto frame = parseFrame(*frameDict, format, frameError);
        if (!frame) {
            error = "frame " + name + ": " + frameError;
            return std::nullopt;
        }
        sheet.frames.emplace_back(name, std::move(*frame));
    }
    return sheet;
}

// Keeps the slash, so a file name can be appended as it is: "ui/menu.plist" gives "ui/", and
// "menu.plist" gives an empty string.
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "v1.2/menu" becomes "v1.2/menu.png", while
    // "ui/menu.plist" becomes "ui/menu.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return path + ".png";
    }
    return path.substr(0, dot) + ".png";
}

// The picture of a sheet: the caller's, else the metadata's name, which is relative to the plist
// (a name found there wins over the search paths), else the plist's name with ".png".
std::string texturePathOf(const ParsedSheet& sheet, const std::string& plistPath,
                          const std::string& textureFile) {
    if (!textureFile.empty()) {
        return textureFile;
    }
    if (!sheet.textureFile.empty()) {
        const std::string besidePlist = directoryOf(plistPath) + sheet.textureFile;
        // When nothing lies beside the plist, the bare name is passed on for the texture cache to
        // look up.
        return FileUtils::getInstance().isFileExist(besidePlist) ? besidePlist : sheet.textureFile;
    }
    return withPngExtension(plistPath);
}

// Why a frame of the sheet is no part of its picture (its texels reach past the picture's edge),
// naming the first one; empty when every frame lies inside. Such a frame would draw nothing, or
// another frame's texels, without a word.
std::string frameOutsidePicture(const ParsedSheet& sheet, const Texture& texture) {
    const auto width = static_cast<float>(texture.getWidth());
    const auto height = static_cast<float>(texture.getHeight());
    for (const auto& [frameName, parsed] : sheet.frames) {
        const Rect& rect = parsed.rect;
        // The rectangle gives the frame as shown, but a rotated one lies turned in the picture: a
        // 30 x 20 frame at (100, 0) covers texels 100 to 120 across and 0 to 30 down.
        const float texelsWide = parsed.rotated ? rect.size.height : rect.size.width;
        const float texelsHigh = parsed.rotated ? rect.size.width : rect.size.height;
        // Touching the edge is allowed: in a picture 128 wide, a frame 32 wide fits at x = 96 and
        // not at 97.
        const bool inside = rect.origin.x >= 0 && rect.origin.y >= 0 && texelsWide >= 0 &&
                            texelsHigh >= 0 && rect.origin.x + texelsWide <= width &&
                            rect.origin.y + texelsHigh <= height;
        if (!inside) {
            return "frame " + frameName + " reaches past its picture of " +
                   std::to_string(texture.getWidth()) + " x " + std::to_string(texture.getHeight());
        }
    }
    return {};
}

// Expects a sheet that has passed framesFitPicture. A name already in `frames` now gives the new
// frame. Every name stored, aliases included, is also noted in `namesOfSheet`, as removal works
// from that list alone.
void storeFrames(const ParsedSheet& sheet, const RefPtr<Texture>& texture,
                 std::unordered_map<std::string, RefPtr<SpriteFrame>>& frames,
                 std::vector<std::string>& namesOfSheet) {
    for (const auto& [frameName, parsed] : sheet.frames) {
        RefPtr<SpriteFrame> frame = SpriteFrame::create(texture, parsed.rect, parsed.rotated,
                                                        parsed.offset, parsed.originalSize);
        frames[frameName] = frame;
        namesOfSheet.push_back(frameName);
        for (const std::string& alias : parsed.aliases) {
            // The alias shares the frame object; no second one is made.
            frames[alias] = frame;
            namesOfSheet.push_back(alias);
        }
    }
}

void reportMalformed(const std::string& name, const std::string& reason) {
    reportMissingOnce("sprite sheet", name, "malformed: " + reason);
}

// A sheet with a frame outside its picture is malformed as a whole, and said so.
bool framesFitPicture(const ParsedSheet& sheet, const Texture& texture, const std::string& name) {
    const std::string outside = frameOutsidePicture(sheet, texture);
    if (!outside.empty()) {
        reportMalformed(name, outside);
    }
    return outside.empty();
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    // Never deleted, so no destructor runs for the cache or its textures at program exit.
    static SpriteFrameCache* const instance = new SpriteFrameCache();
    return *instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile) {
    return addSpriteFramesWithFile(plistFile, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile,
                                               const std::string& textureFile) {
    // Sheets are known by the name as passed, not by the resolved path. A loaded sheet is not read
    // again, even when another `textureFile` is given. A load that failed left no entry, so the
    // next call tries afresh.
    if (framesOfFile_.contains(plistFile)) {
        return true;
    }
    const FileUtils& files = FileUtils::getInstance();
    const std::string plistPath = files.fullPathForFilename(plistFile);
    if (plistPath.empty()) {
        reportMissingOnce("sprite sheet", plistFile);
        return false;
    }
    const auto text = files.getStringFromFile(plistPath, MAX_SHEET_BYTES);
    if (!text) {
        reportMalformed(plistFile, "unreadable");
        return false;
    }
    return addFrames(*text, plistPath, textureFile, plistFile);
}

// Asks only for the sheet's picture to be loaded ahead and stores no frames, so
// addSpriteFramesWithFile must still be called and parses the text again. Problems are passed over
// in silence here and reported by that call. The picture is the one the sheet itself leads to, as
// there is no caller's choice to follow.
void SpriteFrameCache::prefetchSpriteFramesWithFile(const std::string& plistFile) const {
    if (framesOfFile_.contains(plistFile)) {
        return;
    }
    const FileUtils& files = FileUtils::getInstance();
    const std::string plistPath = files.fullPathForFilename(plistFile);
    const auto text = plistPath.empty() ? std::nullopt : files.getStringFromFile(plistPath);
    std::string error;
    const auto sheet = text ? parseSheet(*text, error) : std::nullopt;
    if (sheet) {
        TextureCache::getInstance().prefetchImage(texturePathOf(*sheet, plistPath, {}));
    }
}

// Takes text and picture from the caller, with `name` standing in for the file name in reports and
// in removeSpriteFramesFromFile. Unlike loading by file, a name added before is not skipped: the
// text is parsed again and its frames replace those of the same names.
bool SpriteFrameCache::addSpriteFramesWithData(const std::string& plistText,
                                               RefPtr<Texture> texture, const std::string& name) {
    std::string error;
    const auto sheet = parseSheet(plistText, error);
    if (!sheet) {
        reportMalformed(name, error);
        return false;
    }
    if (!texture) {
        reportMissingOnce("picture", sheet->textureFile.empty() ? name : sheet->textureFile);
        return false;
    }
    if (!framesFitPicture(*sheet, *texture, name)) {
        return false;
    }
    // Indexing creates the sheet's entry, so it must come after every check: an entry made earlier
    // would mark a refused sheet as loaded.
    storeFrames(*sheet, texture, frames_, framesOfFile_[name]);
    return true;
}

bool SpriteFrameCache::addFrames(const std::string& plistText, const std::string& plistPath,
                                 const std::string& textureFile, const std::string& name) {
    std::string error;
    const auto sheet = parseSheet(plistText, error);
    if (!sheet) {
        reportMalformed(name, error);
        return false;
    }
    // The sheet is parsed before this because the picture's name may come from its metadata.
    RefPtr<Texture> texture =
        TextureCache::getInstance().addImage(texturePathOf(*sheet, plistPath, textureFile));
    if (!texture) {
        return false;
    }
    if (!framesFitPicture(*sheet, *texture, name)) {
        return false;
    }
    storeFrames(*sheet, texture, frames_, framesOfFile_[name]);
    return true;
}

// A null frame is ignored, and one already stored under the name is replaced. The name is not
// noted in framesOfFile_, since the frame came from no sheet.
void SpriteFrameCache::addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& frameName) {
    if (frame) {
        frames_[frameName] = std::move(frame);
    }
}

// A missing name is reported and gives null; hasSpriteFrame asks the same without a report. The
// returned reference keeps the frame alive even if it is removed from the cache afterwards.
RefPtr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& frameName) const {
    if (const auto found = frames_.find(frameName); found != frames_.end()) {
        return found->second;
    }
    reportMissingOnce("frame", frameName);
    return {};
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& frameName) const {
    return frames_.contains(frameName);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistFile) {
    const auto found = framesOfFile_.find(plistFile);
    if (found == framesOfFile_.end()) {
        return;
    }
    for (const std::string& frameName : found->second) {
        // A name that removeSpriteFrameByName already took out is simply not found.
        frames_.erase(frameName);
    }
    // Erased last, as the loop reads the names from this entry. With it gone, the sheet can be
    // loaded again.
    framesOfFile_.erase(found);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& frameName) {
    frames_.erase(frameName);
}

// Both maps must be emptied together: with framesOfFile_ left filled, addSpriteFramesWithFile
// would report a sheet as loaded while none of its frames could be found.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    framesOfFile_.clear();
}

}  // namespace engine
