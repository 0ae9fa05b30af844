/*
 * Checks the lists of one-way progress marks: stories shown, tutorials ended, tutorial pages
 * closed and collection items looked at. The lists share one object but not their flags.
 */
#include <gtest/gtest.h>

#include "game/ProgressFlags.h"

namespace {

// Each list keeps its own flags; an index outside its list is never set and never reads as set.
TEST(ProgressFlagsTest, EachListKeepsItsOwnFlagsAndIgnoresIndexesOutsideIt) {
    // A different index for each list makes a mix-up visible: a flag written to the wrong list
    // would be missing from its own.
    ProgressFlags progress;
    progress.setStoryShown(4);
    progress.tutorialEnded(5);
    progress.closeTutorialPage(6);
    progress.setCheckedCollectionItem(7);
    EXPECT_TRUE(progress.isStoryShown(4));
    EXPECT_TRUE(progress.hasTutorialShown(5));
    EXPECT_TRUE(progress.isTutorialPageClosed(6));
    EXPECT_TRUE(progress.getCheckedCollectionItem(7));
    EXPECT_FALSE(progress.hasTutorialShown(6)) << "a closed page is not the end of its run";
    EXPECT_FALSE(progress.isTutorialPageClosed(5));
    EXPECT_FALSE(progress.isStoryShown(5));

    // Pointers to the setter and getter let one loop test the four lists by the same rule.
    const struct {
        void (ProgressFlags::*set)(int);
        bool (ProgressFlags::*get)(int) const;
        int count;
    } lists[] = {
        {&ProgressFlags::setStoryShown, &ProgressFlags::isStoryShown, STORY_INDEX_COUNT},
        {&ProgressFlags::tutorialEnded, &ProgressFlags::hasTutorialShown, TUTORIAL_TYPE_COUNT},
        {&ProgressFlags::closeTutorialPage, &ProgressFlags::isTutorialPageClosed,
         TUTORIAL_TYPE_COUNT},
        {&ProgressFlags::setCheckedCollectionItem, &ProgressFlags::getCheckedCollectionItem,
         COLLECTION_ITEM_COUNT},
    };
    for (const auto& list : lists) {
        for (const int outside : {-1, list.count}) {
            // A fresh object for each index keeps an earlier write from hiding or causing a
            // failure. The last valid flag is read too, because an index clamped into the range
            // would set it.
            ProgressFlags untouched;
            (untouched.*list.set)(outside);
            EXPECT_FALSE((untouched.*list.get)(outside)) << outside;
            EXPECT_FALSE((untouched.*list.get)(list.count - 1)) << outside;
        }
    }
}

TEST(ProgressFlagsTest, TheStartTutorialEndsWithTheHelpPage) {
    ProgressFlags progress;
    EXPECT_FALSE(progress.hasStartTutorialEnded());
    progress.tutorialEnded(17);
    EXPECT_TRUE(progress.hasStartTutorialEnded());
}

}  // namespace
