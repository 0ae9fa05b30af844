// The demo in game time: it starts where the clock stands and moves on with its frames only, so
// that it plays the same however fast a machine steps them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Demo.h"
#include "game/Clock.h"
#include "storage/SqliteStore.h"

namespace {

TEST(DemoClockTest, TheDemoSavesGameTimeThatFollowsItsFramesFromWhereTheClockStood) {
    // A clock that never moves by itself: only the demo's frames can move the game's time on.
    constexpr long STANDING = 1'000'000'000;
    setNowProvider([] { return STANDING; });
    const Demo::Result result = Demo::run("", {POMERUNE_GENERATED_ASSETS_DIR});
    resetNowProvider();
    ASSERT_EQ(result.status, 0) << result.error;

    const std::unique_ptr<SqliteStore> store = SqliteStore::open(result.folder / "data", {});
    ASSERT_TRUE(store);
    // The room's fans appeared after the title and the opening had played a few game seconds.
    const long appeared = std::stol(store->getString("lastOtaAppearedTime", "0"));
    EXPECT_GT(appeared, STANDING);
    EXPECT_LT(appeared, STANDING + 60);

    std::error_code error;
    std::filesystem::remove_all(result.folder, error);
}

}  // namespace
