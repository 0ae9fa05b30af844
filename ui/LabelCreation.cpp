/*
 * Builds labels from a system font or a TrueType file and sends both through finishLabel(), which
 * sets alignment, place and name and attaches the label. createLabel() goes by way of
 * createSystemLabel(), so its font size is scaled down too, while TrueType sizes are used as
 * given. setTTFLabelWidth() works on a label that has its text, changing only the size in its font
 * configuration.
 */
#include "ui/LabelCreation.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this a maximum font size means "no maximum".
constexpr float SMALLEST_MAX_FONT_SIZE = 0.1f;

// With a null parent z goes unused, so the caller has to give it again when adding the label.
engine::RefPtr<engine::Label> finishLabel(engine::RefPtr<engine::Label> label, engine::Node* parent,
                                          const std::string& text, engine::TextHAlignment alignment,
                                          int z, const engine::Vec2& anchor,
                                          const engine::Vec2& position) {
    label->setHorizontalAlignment(alignment);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setName(text);
    if (parent) {
        parent->addChild(label, z);
    }
    return label;
}

}  // namespace

engine::RefPtr<engine::Label> createSystemLabel(engine::Node* parent, const std::string& fontName,
                                                const std::string& text, float fontSize,
                                                engine::TextHAlignment alignment, int z,
                                                const engine::Vec2& anchor,
                                                const engine::Vec2& position) {
    // A requested size of 20 reaches the system font as 19.
    return finishLabel(engine::Label::createWithSystemFont(
                           text, fontName, fontSize * SYSTEM_FONT_SIZE_FACTOR, engine::Size(0, 0),
                           engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP),
                       parent, text, alignment, z, anchor, position);
}

engine::RefPtr<engine::Label> createLabel(engine::Node* parent, const std::string& text,
                                          float fontSize, engine::TextHAlignment alignment, int z,
                                          const engine::Vec2& anchor,
                                          const engine::Vec2& position) {
    return createSystemLabel(parent, DEFAULT_SYSTEM_FONT_NAME, text, fontSize, alignment, z, anchor,
                             position);
}

engine::RefPtr<engine::Label> createTTFLabel(engine::Node* parent, const std::string& fontFile,
                                             const std::string& text, float fontSize,
                                             engine::TextHAlignment alignment, int z,
                                             const engine::Vec2& anchor,
                                             const engine::Vec2& position) {
    return finishLabel(
        engine::Label::createWithTTF(text, fontFile, fontSize, engine::Size(0, 0),
                                     engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP),
        parent, text, alignment, z, anchor, position);
}

void setTTFLabelWidth(engine::Label* label, float maxWidth, float maxFontSize) {
    engine::TTFConfig config = label->getTTFConfig();
    const float width = label->getContentSize().width;
    // An empty label would divide by zero; the infinite scale lets sizeScale win the min() below.
    const float widthScale = width > 0.0f ? maxWidth / width : INFINITY;
    const float sizeScale =
        maxFontSize >= SMALLEST_MAX_FONT_SIZE ? maxFontSize / config.fontSize : 1.0f;
    // The smaller scale wins. Size 24, width 100, maxWidth 300 and maxFontSize 36 give scales 3
    // and 1.5, so the size becomes 36; with maxFontSize 0 the second scale is 1 and the size stays
    // 24. A result of 18.75 is cut to 18, since rounding up could make the text wider than
    // maxWidth.
    config.fontSize = std::trunc(config.fontSize * std::min(widthScale, sizeScale));
    label->setTTFConfig(config);
}

void setTTFLabelWidth(engine::Label* label, const std::string& text, float maxWidth,
                      float maxFontSize) {
    // The fit measures the label's content, so the new text has to be in place before it.
    label->setString(text);
    setTTFLabelWidth(label, maxWidth, maxFontSize);
}
