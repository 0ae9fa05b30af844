/*
 * Parses one melody line and checks that dashes lengthen a note, a bar adds nothing and r rests.
 */
#include <gtest/gtest.h>

#include "tools/assetgen/sound/Tune.h"

namespace {

using assetgen::MelodyNote;

TEST(SoundMelody, HoldsRestsAndDegreesBelowTheTonicAreTold) {
    const std::vector<MelodyNote> expected = {
        {false, 1, 1}, {false, -1, 1}, {false, 12, 3}, {true, 0, 2}, {false, -8, 1}};
    EXPECT_EQ(assetgen::parseMelody("1 -1 12-- | r- -8"), expected);
}

}  // namespace
