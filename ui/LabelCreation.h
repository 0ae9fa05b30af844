#pragma once

// Labels created, configured and attached in one call, and fitting a TrueType label to a width.
// Ownership as in NodeCreation.h: with a null parent the returned pointer is the only owner.
//
// A label is created with an unbounded size and left/top alignment, then gets its horizontal
// alignment; it is named after its text.

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/nodes/Label.h"

// The system font of createLabel.
inline constexpr const char* DEFAULT_SYSTEM_FONT_NAME = "HiraKakuPro-W6";
// System fonts on the phone draw larger than their nominal size; labels scale them down by this.
inline constexpr float SYSTEM_FONT_SIZE_FACTOR = 0.95f;

engine::RefPtr<engine::Label> createSystemLabel(engine::Node* parent, const std::string& fontName,
                                                const std::string& text, float fontSize,
                                                engine::TextHAlignment alignment, int z,
                                                const engine::Vec2& anchor,
                                                const engine::Vec2& position);

// A system-font label in DEFAULT_SYSTEM_FONT_NAME.
engine::RefPtr<engine::Label> createLabel(engine::Node* parent, const std::string& text,
                                          float fontSize, engine::TextHAlignment alignment, int z,
                                          const engine::Vec2& anchor, const engine::Vec2& position);

engine::RefPtr<engine::Label> createTTFLabel(engine::Node* parent, const std::string& fontFile,
                                             const std::string& text, float fontSize,
                                             engine::TextHAlignment alignment, int z,
                                             const engine::Vec2& anchor,
                                             const engine::Vec2& position);

// Resizes the TrueType font of label so that its text fills maxWidth, but never beyond
// maxFontSize; with maxFontSize below 0.1 the font only ever shrinks. The new size is a whole
// number of points. An empty text has no width to fit and only obeys maxFontSize.
void setTTFLabelWidth(engine::Label* label, float maxWidth, float maxFontSize);
// Sets the label's text first, then fits it.
void setTTFLabelWidth(engine::Label* label, const std::string& text, float maxWidth,
                      float maxFontSize);
