/*
 * Checks what the Native_ functions do while no host is installed: queries answer false, settings
 * hand back the default passed in, and a callback runs only if the bridge kept it and its event
 * arrives. SetUp resets the bridge, so callbacks left by an earlier test cannot leak into the
 * next. Host events are imitated by calling the exported Java_ functions directly, and
 * Native_CheckPollingAll then runs what is due.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Native.h"
#include "platform/NativeExports.h"
#include "tests/platform/BridgeReset.h"

namespace {

class NativeWithoutHostTest : public ::testing::Test {
  protected:
    void SetUp() override { resetBridge(); }
};

// The name beside each query goes into the failure message, since the one EXPECT_FALSE in the loop
// cannot tell by itself which function answered true.
TEST_F(NativeWithoutHostTest, EveryQueryAnswersFalse) {
    const std::vector<std::pair<const char*, std::function<bool()>>> queries = {
        {"Native_AdCanGetInsentive", [] { return Native_AdCanGetInsentive(); }},
        {"Native_AdMovieIsPlaying", [] { return Native_AdMovieIsPlaying(); }},
        {"Native_CheckApplicationInstalled",
         [] { return Native_CheckApplicationInstalled("jp.example.app"); }},
        {"Native_IsDebug", [] { return Native_IsDebug(); }},
        {"Native_IsAlertOn", [] { return Native_IsAlertOn(); }},
        {"Native_InitPronounce", [] { return Native_InitPronounce(); }},
        {"Native_HasPronounceLoaded", [] { return Native_HasPronounceLoaded(); }},
        {"Native_CheckStorePageExists()", [] { return Native_CheckStorePageExists(); }},
        {"Native_CheckStorePageExists(id)",
         [] { return Native_CheckStorePageExists("jp.example.app"); }},
        {"Native_ReviewHasDone", [] { return Native_ReviewHasDone(); }},
        {"Native_ReviewHasRejected", [] { return Native_ReviewHasRejected(); }},
        {"Native_ReviewHasNotYet", [] { return Native_ReviewHasNotYet(); }},
        {"Native_IsIos", [] { return Native_IsIos(); }},
    };
    for (const auto& [name, query] : queries) {
        EXPECT_FALSE(query()) << name;
    }
}

// Native_IsInSubmit reads the int setting "sub" with the default 1, as JniHostTest records, so
// here it gets that 1 back and answers true. The direct read of "sub" passes 0 and gets 0.
TEST_F(NativeWithoutHostTest, SettingsAnswerTheirDefaultsAndTheGameCountsAsInSubmit) {
    EXPECT_EQ(Native_GetIntPronounce("acr", 60), 60);
    EXPECT_EQ(Native_GetIntPronounce("sub", 0), 0);
    EXPECT_FLOAT_EQ(Native_GetFloatPronounce("rfr", 0.1f), 0.1f);
    EXPECT_DOUBLE_EQ(Native_GetDoublePronounce("rfr", 0.25), 0.25);
    EXPECT_TRUE(Native_GetBoolPronounce("atit", true));
    EXPECT_FALSE(Native_GetBoolPronounce("atit", false));
    EXPECT_EQ(Native_GetStringPronounce("tail", "ぽめるね #pomerune"), "ぽめるね #pomerune");
    EXPECT_TRUE(Native_IsInSubmit());
    EXPECT_TRUE(Native_IsAndroid());
}

TEST_F(NativeWithoutHostTest, NoCallbackEverRuns) {
    int runs = 0;
    // Both kinds of callback share one counter, so a single comparison at the end catches a run of
    // any of them.
    const NativeCallback count = [&runs] { ++runs; };
    const NativeIntCallback countIndex = [&runs](int) { ++runs; };

    Native_AdInsentiveShow(countIndex, count, count);
    Native_AlertView("", "message", "OK", count);
    Native_AlertView("", "message", "キャンセル", "OK", countIndex);
    Native_TwitterPost("text", "picture.png", "", count, count, count, count);
    Native_FacebookPost("text", "picture.png", "", count, count, count, count);
    EXPECT_FALSE(Native_IsAlertOn());
    // Polls several times, so a callback put off to a later poll would be counted too.
    for (int frame = 0; frame < 3; ++frame) {
        Native_CheckPollingAll();
    }

    EXPECT_EQ(runs, 0);
}

// Without a host the alert callback is not kept, so an event that still arrives finds nothing,
// and a video or post callback kept for a missing host method waits for its event.
TEST_F(NativeWithoutHostTest, EventsRunOnlyCallbacksThatWereKept) {
    bool alerted = false;
    int rewarded = 0;
    bool posted = false;
    Native_AlertView("", "message", "OK", [&alerted] { alerted = true; });
    // The amount is stored instead of a flag, so the 3 passed to the export below must arrive
    // unchanged.
    Native_AdInsentiveShow([&rewarded](int amount) { rewarded = amount; }, {}, {});
    Native_TwitterPost("text", "", "", [&posted] { posted = true; }, {}, {}, {});

    // The exports are called as plain functions with a null environment and class, so they have to
    // work without either.
    Java_varnek_lomat_util_AlertUtils_alert0CallbackJni(nullptr, nullptr);
    Java_varnek_lomat_pomerune_MainActivity_incentiveCallbackJni(nullptr, nullptr, 3);
    Java_varnek_lomat_util_TwitterUtils_shareSuccessCallbackJni(nullptr, nullptr);
    Native_CheckPollingAll();

    EXPECT_FALSE(alerted);
    EXPECT_EQ(rewarded, 3);
    EXPECT_TRUE(posted);
}

}  // namespace
