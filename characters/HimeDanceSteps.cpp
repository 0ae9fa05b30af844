/*
 * Turns a step number into an action that plays an idol's poses and, for some steps, moves the
 * idol at the same time. Steps 0 to 32 come from a fixed table, while 33 and 34 are put together
 * on each call from random offsets. Both ways fill the same pose list and move list, which
 * getDanceAction then runs side by side. Two rules hold for each step with moves: the moves last
 * as long as the poses, and their offsets add up to zero, so a finished step leaves the idol where
 * it began.
 */
#include <string>
#include <utility>
#include <vector>

#include "characters/HimeCharacter.h"
#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/Animation.h"
#include "game/Random.h"
#include "ui/Timing.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

// One frame and one move of a step at speed 1, in seconds.
constexpr float BASE_UNIT = 0.2f;
// Sideways distance of one Shift in points; a negative sign moves the idol left.
constexpr float SHIFT = 10.0f;
constexpr float HOP_HEIGHT = 20.0f;
// Each downward move of steps 33 and 34 lowers the idol by about this much; as many moves up
// bring it back.
constexpr float BOB_DEPTH = 5.0f;
constexpr int BOB_STEP = 33;
constexpr int DOUBLE_BOB_STEP = 34;
// Step 33 bobs once per pair of frames, a different number of times per idol.
constexpr int BOB_COUNT_OF_IDOL[] = {5, 6, 4};

// A part of a step's move sequence, its length counted in frames of the step.
struct DanceMove {
    // Only Shift reads dx; a Wait or a Hop leaves the idol at the same place when it ends.
    enum class Kind { Shift, Wait, Hop };
    Kind kind;
    float dx;
    // May be a fraction: hopInPlace waits 0.5 frame before and after its hop, which makes two
    // frames in all, as many as the poses of steps 20 and 31.
    float units;
};

// A step: poses played `loops` times alongside the moves, or a sequence of other steps.
struct DanceStep {
    std::vector<int> poses;
    // Repeats the poses only, not the moves. A step with moves therefore keeps this at 1 and
    // writes its poses out in full.
    int loops = 1;
    std::vector<DanceMove> moves;
    // When this is filled, getDanceAction plays these steps one after another and does not look at
    // the other fields.
    std::vector<int> substeps;
};

// Writes out the repeats that `loops` would otherwise give, so that moves can run beside a single
// pass: (4, 5, 3) becomes 4, 5, 4, 5, 4, 5.
std::vector<int> repeatedPair(int first, int second, int times) {
    std::vector<int> poses;
    for (int i = 0; i < times; ++i) {
        poses.push_back(first);
        poses.push_back(second);
    }
    return poses;
}

std::vector<DanceMove> joined(std::initializer_list<std::vector<DanceMove>> parts) {
    std::vector<DanceMove> moves;
    for (const std::vector<DanceMove>& part : parts) {
        moves.insert(moves.end(), part.begin(), part.end());
    }
    return moves;
}

std::vector<DanceMove> shifts(int count, float dx) {
    return std::vector<DanceMove>(count, DanceMove{DanceMove::Kind::Shift, dx, 1.0f});
}

std::vector<DanceMove> wait(float units) {
    return {DanceMove{DanceMove::Kind::Wait, 0.0f, units}};
}

// Half a frame of waiting on each side of a one-frame hop in place.
std::vector<DanceMove> hopInPlace() {
    return joined({wait(0.5f), {DanceMove{DanceMove::Kind::Hop, 0.0f, 1.0f}}, wait(0.5f)});
}

// Steps 0 to 32; 33 and 34 draw random offsets and are built on their own.
const std::vector<DanceStep>& s_danceSteps() {
    // The position in this list is the step number, so an entry may not be inserted or removed in
    // the middle. When changing a step with moves, count frames on both sides: step 9 has 13
    // poses, and its moves take 4 + 5 + 4 = 13 units. Step 25 has 8 poses against 2 + 3 + 2 + 1 =
    // 8.
    static const std::vector<DanceStep> steps = {
        /* 0 */ {},
        /* 1 */ {{0, 1}, 4, {}, {}},
        /* 2 */ {{2, 3}, 4, {}, {}},
        /* 3 */ {repeatedPair(4, 5, 4), 1, {}, {}},
        /* 4 */ {{6, 7}, 4, {}, {}},
        /* 5 */ {{9, 8}, 4, {}, {}},
        /* 6 */ {{10, 11, 12, 11}, 2, {}, {}},
        /* 7 */ {repeatedPair(13, 14, 4), 1, joined({shifts(4, -SHIFT), shifts(4, SHIFT)}), {}},
        /* 8 */ {repeatedPair(15, 16, 4), 1, joined({shifts(4, -SHIFT), shifts(4, SHIFT)}), {}},
        /* 9 */
        {{15, 16, 15, 16, 17, 18, 19, 20, 21, 15, 16, 15, 16},
         1,
         joined({shifts(4, -SHIFT), wait(5.0f), shifts(4, SHIFT)}),
         {}},
        /* 10 */ {{17, 18, 19, 20, 21}, 1, {}, {}},
        /* 11 */ {{17, 18, 19, 20, 21, 20, 19, 18, 17, 18, 19, 20, 21}, 1, {}, {}},
        /* 12 */ {{22, 23, 24, 24}, 1, {}, {}},
        /* 13 */ {{25, 26}, 4, {}, {}},
        /* 14 */ {{27, 28, 29, 30, 33, 32, 31, 28}, 1, {}, {}},
        /* 15 */ {{34, 35}, 4, {}, {}},
        /* 16 */ {{36, 37}, 4, {}, {}},
        /* 17 */ {{36, 37}, 4, {}, {}},
        /* 18 */ {{38, 39}, 1, {}, {}},
        /* 19 */ {{40, 41, 42, 43, 44}, 1, {}, {}},
        /* 20 */ {{45, 45}, 1, hopInPlace(), {}},
        /* 21 */ {{}, 1, {}, {10, 20, 30, 31}},
        /* 22 */ {{47, 49, 48}, 1, {}, {}},
        /* 23 */ {{50, 52, 51}, 1, {}, {}},
        /* 24 */ {{}, 1, {}, {22, 23}},
        /* 25 */
        {{13, 14, 47, 49, 48, 53, 54, 0},
         1,
         joined({shifts(2, -SHIFT), wait(3.0f), shifts(2, SHIFT), wait(1.0f)}),
         {}},
        /* 26 */
        {{53, 54, 50, 52, 51, 13, 14, 0},
         1,
         joined({shifts(2, SHIFT), wait(3.0f), shifts(2, -SHIFT), wait(1.0f)}),
         {}},
        /* 27 */ {repeatedPair(53, 54, 4), 1, joined({shifts(4, SHIFT), shifts(4, -SHIFT)}), {}},
        /* 28 */ {repeatedPair(15, 16, 4), 1, joined({shifts(4, SHIFT), shifts(4, -SHIFT)}), {}},
        /* 29 */
        {{15, 16, 15, 16, 17, 20, 19, 18, 21, 15, 16, 15, 16},
         1,
         joined({shifts(4, SHIFT), wait(5.0f), shifts(4, -SHIFT)}),
         {}},
        /* 30 */ {{17, 20, 19, 18, 21}, 1, {}, {}},
        /* 31 */ {{46, 46}, 1, hopInPlace(), {}},
        /* 32 */ {},
    };
    return steps;
}

engine::ActionList moveActions(const std::vector<DanceMove>& moves, float unit) {
    engine::ActionList actions;
    for (const DanceMove& move : moves) {
        // Moves use the same frame time as the poses, so both slow down or speed up together.
        const float duration = move.units * unit;
        switch (move.kind) {
            case DanceMove::Kind::Shift:
                actions.push_back(engine::MoveBy::create(duration, engine::Vec2(move.dx, 0.0f)));
                break;
            case DanceMove::Kind::Wait:
                actions.push_back(engine::DelayTime::create(duration));
                break;
            case DanceMove::Kind::Hop:
                // The zero vector makes the idol come down where it took off.
                actions.push_back(engine::JumpBy::create(duration, engine::Vec2(), HOP_HEIGHT, 1));
                break;
        }
    }
    return actions;
}

// `count` moves of one frame each by `offset`.
void appendMoves(engine::ActionList& actions, int count, float unit, const engine::Vec2& offset) {
    for (int i = 0; i < count; ++i) {
        actions.push_back(engine::MoveBy::create(unit, offset));
    }
}

float randomIn(double limit) {
    return static_cast<float>(getFRand(-limit, limit));
}

}  // namespace

engine::RefPtr<engine::FiniteTimeAction> HimeCharacter::getDanceAction(int step,
                                                                       float speed) const {
    // The speed must be above zero. At 0.5 a frame lasts 0.4 seconds, at 1 it lasts 0.2.
    const float unit = BASE_UNIT / speed;
    std::vector<int> poses;
    int loops = 1;
    engine::ActionList moves;

    if (step == BOB_STEP) {
        // Each bob gives two poses and two moves, one down and one up, so the lengths match for
        // any count. With 5, 6 or 4 bobs the step lasts 2.0, 2.4 or 1.6 seconds at speed 1.
        const int bobs = BOB_COUNT_OF_IDOL[idolType];
        poses = repeatedPair(4, 5, bobs);
        const float a = randomIn(2.5);
        const float b = randomIn(1.25);
        // All the downward moves come first, then the same number of exact opposites. With 5 bobs,
        // a = 2 and b = 1, the idol goes five times by (2, -4) to (10, -20), then five times by
        // (-2, 4) back to its start.
        appendMoves(moves, bobs, unit, engine::Vec2(a, b - BOB_DEPTH));
        appendMoves(moves, bobs, unit, engine::Vec2(-a, BOB_DEPTH - b));
    } else if (step == DOUBLE_BOB_STEP) {
        poses = repeatedPair(4, 5, 4);
        const float a1 = randomIn(1.5);
        const float b1 = randomIn(0.75);
        const float a2 = randomIn(1.5);
        const float b2 = randomIn(0.75);
        // Two different slants down, two moves each, then each is undone in turn. The four pairs
        // make eight moves for the eight poses, and the offsets cancel although the way up differs
        // from the way down.
        appendMoves(moves, 2, unit, engine::Vec2(a1, b1 - BOB_DEPTH));
        appendMoves(moves, 2, unit, engine::Vec2(a2, b2 - BOB_DEPTH));
        appendMoves(moves, 2, unit, engine::Vec2(-a1, BOB_DEPTH - b1));
        appendMoves(moves, 2, unit, engine::Vec2(-a2, BOB_DEPTH - b2));
    } else if (step >= 0 && step < static_cast<int>(s_danceSteps().size())) {
        const DanceStep& entry = s_danceSteps()[step];
        // Steps 21 and 24 land here. Their parts have no substeps of their own, so the recursion
        // goes one level deep; step 21 plays 5 + 2 + 5 + 2 = 14 frames, or 2.8 seconds.
        if (!entry.substeps.empty()) {
            engine::ActionList parts;
            for (const int substep : entry.substeps) {
                parts.push_back(getDanceAction(substep, 1.0f));
            }
            return engine::Sequence::create(std::move(parts));
        }
        poses = entry.poses;
        loops = entry.loops;
        moves = moveActions(entry.moves, unit);
    }

    // An empty step still has to return an action, because the callers put the result straight
    // into a sequence. The zero delay takes no time there.
    if (poses.empty() && moves.empty()) {
        return engine::DelayTime::create(0.0f);
    }
    engine::ActionList parallel;
    if (!poses.empty()) {
        std::vector<std::string> names;
        names.reserve(poses.size());
        for (const int pose : poses) {
            names.push_back(getResourceIdolPoseName(idolType, pose));
        }
        // The frame time is per pose: step 1 has two poses and four loops, so it takes 2 x 4 x 0.2
        // = 1.6 seconds at normal speed.
        parallel.push_back(engine::Animate::create(createAnimation(unit, loops, true, names)));
    }
    if (!moves.empty()) {
        parallel.push_back(engine::Sequence::create(std::move(moves)));
    }
    return engine::Spawn::create(std::move(parallel));
}
