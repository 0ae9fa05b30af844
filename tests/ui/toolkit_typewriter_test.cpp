/*
 * Checks the typewriter effect, which reveals a label's text one character per interval. The
 * fixture steps time in small frames and logs each new text with the time it appeared, so a test
 * can compare the sequence, the timing and the number of finish callbacks. The remaining tests
 * interrupt a running typewriter, either by showing the text at once or by starting another.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "toolkit_test_support.h"
#include "ui/LabelCreation.h"
#include "ui/Typewriter.h"

namespace {

using engine::RefPtr;
using engine::Vec2;

// Five frames long, so each character is due on a frame boundary.
constexpr float INTERVAL = 0.05f;
constexpr float FRAME = 0.01f;

class TypewriterTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        label = createLabel(scene, "", 20, engine::TextHAlignment::LEFT, 0, Vec2(), Vec2());
    }

    // Steps frames of FRAME seconds until `seconds` have passed, noting each text the label
    // shows with the time it appeared.
    void runFor(float seconds) {
        // Adding a half rounds to the nearest count; plain truncation could lose a frame when the
        // float division comes out just below a whole number.
        const int frames = static_cast<int>(seconds / FRAME + 0.5f);
        for (int i = 0; i < frames; ++i) {
            step(FRAME);
            elapsed += FRAME;
            // Logs changes only, so a text that stays for several frames is entered once, with its
            // first time.
            if (shown.empty() || shown.back().second != label->getString()) {
                shown.emplace_back(elapsed, label->getString());
            }
        }
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& entry : shown) {
            result.push_back(entry.second);
        }
        return result;
    }

    engine::Label* label = nullptr;
    float elapsed = 0.0f;
    std::vector<std::pair<float, std::string>> shown;
    int finished = 0;
    float finishedAt = -1.0f;
};

TEST_F(TypewriterTest, ShowsOneJapaneseCharacterPerIntervalThenFinishes) {
    label->setString("前の文");
    labelShowSequentially2(label, "ぽめる", INTERVAL, [this] {
        ++finished;
        // The callback runs inside step(), before runFor adds that frame to `elapsed`, so the
        // frame is added here.
        finishedAt = elapsed + FRAME;
    });
    // The old text goes at once, before any time has passed.
    EXPECT_EQ(label->getString(), "");

    runFor(0.3f);
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "ぽ", "ぽめ", "ぽめる"}));
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_NEAR(shown[1].first, 0.05f, 1e-4f);
    EXPECT_NEAR(shown[2].first, 0.10f, 1e-4f);
    EXPECT_NEAR(shown[3].first, 0.15f, 1e-4f);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(finishedAt, 0.15f, 1e-4f);
}

TEST_F(TypewriterTest, ShowingInstantlyCompletesTheTextWithoutFinishing) {
    labelShowSequentially2(label, "ぽめる", INTERVAL, [this] { ++finished; });
    // Seven frames: the first character came at 0.05 s and the second is not due until 0.10 s.
    runFor(0.07f);
    EXPECT_EQ(label->getString(), "ぽ");

    labelShowInstantly2(label, "ぽめる");
    EXPECT_EQ(label->getString(), "ぽめる");
    // Long enough for the interrupted typewriter to have finished, had it still been running.
    runFor(0.5f);
    EXPECT_EQ(label->getString(), "ぽめる");
    EXPECT_EQ(finished, 0);
}

TEST_F(TypewriterTest, NeverShowsPartOfACharacter) {
    struct Case {
        std::string text;
        std::vector<std::string> shown;
    };
    // The literals are split before the b because it is a hex digit and would otherwise be read as
    // part of the escape in front of it.
    const std::vector<Case> cases = {
        {"a\xF0\x9F\x90\xB6"
         "b",
         {"", "a", "a\xF0\x9F\x90\xB6",
          "a\xF0\x9F\x90\xB6"
          "b"}},
        // A text cut inside its last character: the cut bytes come only with the whole text.
        {"ぽ\xE3\x82", {"", "ぽ", "ぽ\xE3\x82"}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        shown.clear();
        finished = 0;
        labelShowSequentially2(label, c.text, INTERVAL, [this] { ++finished; });
        // Logs the text as the call left it, since runFor looks only after its first step.
        shown.emplace_back(elapsed, label->getString());
        // Longer than the slowest case, whose three characters take 0.15 s.
        runFor(0.3f);
        EXPECT_EQ(texts(), c.shown);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(TypewriterTest, StartingAgainReplacesTheRunningTypewriter) {
    int firstFinished = 0;
    labelShowSequentially2(label, "ぽめる", INTERVAL, [&] { ++firstFinished; });
    runFor(0.07f);
    labelShowSequentially2(label, "ab", INTERVAL, [this] { ++finished; });
    // Had the first typewriter gone on, it would have overwritten "ab" and raised `firstFinished`.
    runFor(0.5f);
    EXPECT_EQ(label->getString(), "ab");
    EXPECT_EQ(firstFinished, 0);
    EXPECT_EQ(finished, 1);
}

}  // namespace
