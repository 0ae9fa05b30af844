/*
 * Reveals a text on a label by a chain of delayed steps, in which each step shows a longer prefix
 * and schedules the next. The chain's data lives in a shared block held by the pending step, and
 * the step carries a fixed tag on the label. Stopping by that tag therefore ends the whole chain,
 * callback included.
 */
#include "ui/Typewriter.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/actions/Action.h"
#include "ui/Timing.h"

namespace {

constexpr unsigned char FIRST_MULTI_BYTE = 0x80;

// Tests for the top bits 10, which mark the inner bytes of a UTF-8 sequence: 0x81 passes, the lead
// byte 0xE3 does not.
bool isContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Where the character after the one at position starts, never inside a sequence nor past the end.
std::size_t nextCharacterPosition(const std::string& text, std::size_t position) {
    // position must be below text.size(). For a four-byte character at 0 the first guess is 3,
    // still inside it, so the loop moves on to 4.
    const bool multiByte = static_cast<unsigned char>(text[position]) >= FIRST_MULTI_BYTE;
    std::size_t next =
        std::min(text.size(), position + (multiByte ? std::size_t{LENGTH_PER_CHARACTER_UTF8} : 1));
    while (next < text.size() && isContinuationByte(static_cast<unsigned char>(text[next]))) {
        ++next;
    }
    return next;
}

// The label is not owned; the steps that use it run as actions on that same label.
struct Typewriter {
    engine::Label* label;
    std::string text;
    float interval;
    std::function<void()> onFinished;
};

void showUpTo(const std::shared_ptr<const Typewriter>& typewriter, std::size_t position) {
    const std::string& text = typewriter->text;
    // With "ab" and interval 0.1 the label is empty at 0, shows "a" at 0.1, and shows "ab" and
    // calls onFinished at 0.2. An empty text finishes at once, inside the first call.
    if (position >= text.size()) {
        typewriter->label->setString(text);
        if (typewriter->onFinished) {
            typewriter->onFinished();
        }
        return;
    }
    typewriter->label->setString(text.substr(0, position));
    const std::size_t next = nextCharacterPosition(text, position);
    engine::RefPtr<engine::Action> step =
        delayedExecution(typewriter->label, typewriter->interval,
                         [typewriter, next] { showUpTo(typewriter, next); });
    // Without the tag a later call could not find this step, and two chains would write to the
    // label in turn.
    step->setTag(TAG_LABEL_ACTION);
}

}  // namespace

void labelShowSequentially2(engine::Label* label, const std::string& text, float interval,
                            std::function<void()> onFinished) {
    label->stopActionByTag(TAG_LABEL_ACTION);
    label->setString("");
    showUpTo(std::make_shared<const Typewriter>(
                 Typewriter{label, text, interval, std::move(onFinished)}),
             0);
}

void labelShowInstantly2(engine::Label* label, const std::string& text) {
    label->stopActionByTag(TAG_LABEL_ACTION);
    label->setString(text);
}
