#pragma once

// Text that appears on a label one character at a time.

#include <functional>
#include <string>

#include "engine/nodes/Label.h"

// The action tag of a running typewriter step on a label.
inline constexpr int TAG_LABEL_ACTION = 12345;
// Bytes taken for a character whose first byte is 0x80 or above (Japanese text in UTF-8).
inline constexpr int LENGTH_PER_CHARACTER_UTF8 = 3;

// Empties the label, then shows text one more character every interval seconds; a text of n
// characters takes n × interval seconds, after which the label holds the whole text and
// onFinished, when given, runs. A character is never shown in part: a step that would end inside
// a multi-byte sequence (a four-byte one, or a truncated text) reaches on to the next character
// or to the end. A typewriter already running on the label is stopped first.
void labelShowSequentially2(engine::Label* label, const std::string& text, float interval,
                            std::function<void()> onFinished);

// Stops the typewriter on the label, without its onFinished, and shows the whole text at once.
void labelShowInstantly2(engine::Label* label, const std::string& text);
