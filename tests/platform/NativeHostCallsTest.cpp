/*
 * Checks the bridge from the game's Native_ functions to the methods of the host, with a
 * RecordingHost in place of a phone. The fixture resets the bridge and installs a new recorder,
 * the tests call the functions, and the recorder then shows which class, method, signature and
 * arguments arrived. Answers given to the recorder beforehand travel the other way and come back
 * as the functions' results. The methods in the big case list are finally held against
 * platform::hostMethods(), so the list and the table have to change together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/HostMethodTable.h"
#include "platform/Native.h"
#include "platform/RecordingHost.h"
#include "tests/platform/BridgeReset.h"
#include "tests/platform/RecordedCallPrinter.h"

namespace {

using platform::RecordedCall;
using platform::RecordingHost;

constexpr const char* ACTIVITY = "varnek/lomat/pomerune/MainActivity";
constexpr const char* ALERT = "varnek/lomat/util/AlertUtils";
constexpr const char* HTTP = "varnek/lomat/util/HttpUtils";
constexpr const char* TWITTER = "varnek/lomat/util/TwitterUtils";
constexpr const char* STORE = "varnek/lomat/util/StoreUtils";
constexpr const char* WEB = "varnek/lomat/util/WebViewUtils";

// The JNI descriptor of a Java String; the semicolon ends the class name, so descriptors can be
// joined without a separator.
constexpr const char* S = "Ljava/lang/String;";

// Parameters stand in the parentheses and the result after them: signature(S, "Z") is
// (Ljava/lang/String;)Z, a method taking a String and returning a boolean.
std::string signature(const std::string& parameters, const std::string& result) {
    return "(" + parameters + ")" + result;
}

// The descriptors of count String parameters in a row, empty for 0; strings(3) + "I" describes
// three Strings followed by an int.
std::string strings(int count) {
    std::string parameters;
    for (int index = 0; index < count; ++index) {
        parameters += S;
    }
    return parameters;
}

class NativeHostCallsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes first because it ends by removing the host; after setHost it would leave
        // the test without one. The calls it makes itself go to its own recorder and do not show
        // in this one.
        resetBridge();
        platform::setHost(host);
    }
    // The host is set for the whole process, so it is taken out again before the next test, which
    // may not use this fixture.
    void TearDown() override { platform::setHost(nullptr); }

    // GoogleTest builds a new fixture object for each test, so calls and answers start afresh
    // here.
    const std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

// One operation and the single host call it has to cause; the name tells the cases apart in a
// failure message.
struct CallCase {
    const char* name;
    std::function<void()> operation;
    RecordedCall expected;
};

TEST_F(NativeHostCallsTest, EveryOperationCallsItsHostMethod) {
    // Empty callbacks are enough, since this test looks at the outgoing call alone. The alert with
    // one button takes the plain kind, those with two to four buttons the int kind.
    const NativeCallback none;
    const NativeIntCallback noneWithIndex;
    // Some operations have no host method of their own: AdAllHide calls Native_AdBannerHide,
    // ErrorReport calls Native_Analytics with ERROR in front and 1 at the end, and IsInSubmit
    // reads the int sub with the default 1. Overloads such as OpenStore keep one method name and
    // differ in the signature, and the argument types differ too: 0.1f goes with F, 0.1 with D.
    const std::vector<CallCase> cases = {
        {"AdRegister", [] { Native_AdRegister(); }, {ACTIVITY, "Native_AdRegister", "()V", {}}},
        {"AdBannerShow",
         [] { Native_AdBannerShow(); },
         {ACTIVITY, "Native_AdBannerShow", "()V", {}}},
        {"AdBannerHide",
         [] { Native_AdBannerHide(); },
         {ACTIVITY, "Native_AdBannerHide", "()V", {}}},
        {"AdAllHide", [] { Native_AdAllHide(); }, {ACTIVITY, "Native_AdBannerHide", "()V", {}}},
        {"AdBannerChangeToSelfAd",
         [] { Native_AdBannerChangeToSelfAd(); },
         {ACTIVITY, "Native_AdBannerChangeToSelfAd", "()V", {}}},
        {"AdBannerSetEnable",
         [] { Native_AdBannerSetEnable(); },
         {ACTIVITY, "Native_AdBannerSetEnable", "()V", {}}},
        {"AdBannerSetDisable",
         [] { Native_AdBannerSetDisable(); },
         {ACTIVITY, "Native_AdBannerSetDisable", "()V", {}}},
        {"AdInterstitialShow",
         [] { Native_AdInterstitialShow(); },
         {ACTIVITY, "Native_AdInterstitialShow", "()V", {}}},
        {"AdWallShow", [] { Native_AdWallShow(); }, {ACTIVITY, "Native_AdWallShow", "()V", {}}},
        {"AdCanGetInsentive",
         [] { Native_AdCanGetInsentive(); },
         {ACTIVITY, "Native_AdCanGetInsentive", "()Z", {}}},
        {"AdMovieIsPlaying",
         [] { Native_AdMovieIsPlaying(); },
         {ACTIVITY, "Native_AdMovieIsPlaying", "()Z", {}}},
        {"AdInsentiveShow",
         [] { Native_AdInsentiveShow({}, {}, {}); },
         {ACTIVITY, "Native_AdInsentiveShow", "()V", {}}},
        {"CheckApplicationInstalled",
         [] { Native_CheckApplicationInstalled("jp.example"); },
         {ACTIVITY, "Native_CheckApplicationInstalled", signature(S, "Z"), {"jp.example"}}},
        {"OpenInstalledApplication",
         [] { Native_OpenInstalledApplication("jp.example"); },
         {ACTIVITY, "Native_OpenInstalledApplication", signature(S, "V"), {"jp.example"}}},
        {"ShowIndicator",
         [] { Native_ShowIndicator("送信中…"); },
         {ACTIVITY, "Native_ShowIndicator", signature(S, "V"), {"送信中…"}}},
        {"HideIndicator",
         [] { Native_HideIndicator(); },
         {ACTIVITY, "Native_HideIndicator", "()V", {}}},
        {"SleepableMode",
         [] { Native_SleepableMode(); },
         {ACTIVITY, "Native_SleepableMode", "()V", {}}},
        {"KeepScreenMode",
         [] { Native_KeepScreenMode(); },
         {ACTIVITY, "Native_KeepScreenMode", "()V", {}}},
        {"Analytics",
         [] { Native_Analytics("LIVE", "start", "ライブ", 3); },
         {ACTIVITY,
          "Native_Analytics",
          signature(strings(3) + "I", "V"),
          {"LIVE", "start", "ライブ", 3}}},
        {"ErrorReport",
         [] { Native_ErrorReport("story", "missing 12"); },
         {ACTIVITY,
          "Native_Analytics",
          signature(strings(3) + "I", "V"),
          {"ERROR", "story", "missing 12", 1}}},
        {"IsDebug", [] { Native_IsDebug(); }, {ACTIVITY, "Native_IsDebug", "()Z", {}}},
        {"Print",
         [] { Native_Print("line"); },
         {ACTIVITY, "Native_Print", signature(S, "V"), {"line"}}},
        {"AlertView 1",
         [none] { Native_AlertView("", "m", "OK", none); },
         {ALERT, "Native_AlertView", signature(strings(3), "V"), {"", "m", "OK"}}},
        {"AlertView 2",
         [noneWithIndex] { Native_AlertView("", "m", "a", "b", noneWithIndex); },
         {ALERT, "Native_AlertView", signature(strings(4), "V"), {"", "m", "a", "b"}}},
        {"AlertView 3",
         [noneWithIndex] { Native_AlertView("", "m", "a", "b", "c", noneWithIndex); },
         {ALERT, "Native_AlertView", signature(strings(5), "V"), {"", "m", "a", "b", "c"}}},
        {"AlertView 4",
         [noneWithIndex] { Native_AlertView("", "m", "a", "b", "c", "d", noneWithIndex); },
         {ALERT, "Native_AlertView", signature(strings(6), "V"), {"", "m", "a", "b", "c", "d"}}},
        {"InitPronounce",
         [] { Native_InitPronounce(); },
         {HTTP, "Native_InitPronounce", "()Z", {}}},
        {"HasPronounceLoaded",
         [] { Native_HasPronounceLoaded(); },
         {HTTP, "Native_HasPronounceLoaded", "()Z", {}}},
        {"GetIntPronounce",
         [] { Native_GetIntPronounce("acr", 60); },
         {HTTP, "Native_GetIntPronounce", signature(std::string(S) + "I", "I"), {"acr", 60}}},
        {"GetFloatPronounce",
         [] { Native_GetFloatPronounce("rfr", 0.1f); },
         {HTTP, "Native_GetFloatPronounce", signature(std::string(S) + "F", "F"), {"rfr", 0.1f}}},
        {"GetDoublePronounce",
         [] { Native_GetDoublePronounce("rfr", 0.1); },
         {HTTP, "Native_GetDoublePronounce", signature(std::string(S) + "D", "D"), {"rfr", 0.1}}},
        {"GetBoolPronounce",
         [] { Native_GetBoolPronounce("atit", true); },
         {HTTP, "Native_GetBoolPronounce", signature(std::string(S) + "Z", "Z"), {"atit", true}}},
        {"GetStringPronounce",
         [] { Native_GetStringPronounce("admsg", ""); },
         {HTTP, "Native_GetStringPronounce", signature(strings(2), S), {"admsg", ""}}},
        {"IsInSubmit",
         [] { Native_IsInSubmit(); },
         {HTTP, "Native_GetIntPronounce", signature(std::string(S) + "I", "I"), {"sub", 1}}},
        {"TwitterPost",
         [none] { Native_TwitterPost("t", "i.png", "", none, none, none, none); },
         {TWITTER, "Native_TwitterPost", signature(strings(3), "V"), {"t", "i.png", ""}}},
        {"OpenStore", [] { Native_OpenStore(); }, {STORE, "Native_OpenStore", "()V", {}}},
        {"OpenStore(id)",
         [] { Native_OpenStore("jp.example"); },
         {STORE, "Native_OpenStore", signature(S, "V"), {"jp.example"}}},
        {"CheckStorePageExists",
         [] { Native_CheckStorePageExists(); },
         {STORE, "Native_CheckStorePageExists", "()Z", {}}},
        {"CheckStorePageExists(id)",
         [] { Native_CheckStorePageExists("jp.example"); },
         {STORE, "Native_CheckStorePageExists", signature(S, "Z"), {"jp.example"}}},
        {"ReviewPromptShow",
         [] { Native_ReviewPromptShow("t", "m", "r", "l", "n"); },
         {STORE, "Native_ReviewPromptShow", signature(strings(5), "V"), {"t", "m", "r", "l", "n"}}},
        {"ReviewHasDone",
         [] { Native_ReviewHasDone(); },
         {STORE, "Native_ReviewHasDone", "()Z", {}}},
        {"ReviewHasRejected",
         [] { Native_ReviewHasRejected(); },
         {STORE, "Native_ReviewHasRejected", "()Z", {}}},
        {"ReviewHasNotYet",
         [] { Native_ReviewHasNotYet(); },
         {STORE, "Native_ReviewHasNotYet", "()Z", {}}},
        {"OpenWebPage",
         [] { Native_OpenWebPage("https://example.jp/"); },
         {WEB, "Native_OpenWebPage", signature(S, "V"), {"https://example.jp/"}}},
        {"OpenWebView",
         [] { Native_OpenWebView("https://example.jp/"); },
         {WEB, "Native_OpenWebView", signature(S, "V"), {"https://example.jp/"}}},
        {"CloseWebView", [] { Native_CloseWebView(); }, {WEB, "Native_CloseWebView", "()V", {}}},
    };
    // A set, because some methods are called by more than one case; the signature is part of the
    // entry so that overloads stay apart.
    std::set<std::tuple<std::string, std::string, std::string>> called;
    for (const CallCase& call : cases) {
        host->clearCalls();
        call.operation();
        // Compared with a list of one, so a second call fails the case as much as a missing or
        // different one.
        EXPECT_EQ(host->calls(), std::vector<RecordedCall>{call.expected}) << call.name;
        // The expected call is noted even when the check above failed, so the comparison at the
        // end speaks of the table alone.
        called.emplace(call.expected.classPath, call.expected.method, call.expected.signature);
    }
    // The table the Android project is written from holds exactly the methods called.
    std::set<std::tuple<std::string, std::string, std::string>> listed;
    for (const platform::HostMethod& method : platform::hostMethods()) {
        listed.emplace(method.classPath, method.name, method.signature);
    }
    // A method in the table without a case above fails here, and so does a case whose method the
    // table lacks.
    EXPECT_EQ(listed, called);
}

TEST_F(NativeHostCallsTest, OperationsWithoutAHostCallMakeNone) {
    const NativeCallback none;
    Native_IsAndroid();
    Native_IsIos();
    Native_IsAlertOn();
    // Facebook posting takes the same arguments as Twitter posting but reaches no host method.
    Native_FacebookPost("t", "i.png", "", none, none, none, none);
    Native_CheckPollingAll();
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(NativeHostCallsTest, AnswersOfTheHostAreReturned) {
    host->answer(ACTIVITY, "Native_AdCanGetInsentive", "()Z", true);
    // The answers differ from the defaults passed below, so a result cannot be the default by
    // chance: 0 against 60, false against true.
    host->answer(HTTP, "Native_GetIntPronounce", signature(std::string(S) + "I", "I"), 0);
    host->answer(HTTP, "Native_GetFloatPronounce", signature(std::string(S) + "F", "F"), 6.5f);
    host->answer(HTTP, "Native_GetDoublePronounce", signature(std::string(S) + "D", "D"), 0.3);
    host->answer(HTTP, "Native_GetBoolPronounce", signature(std::string(S) + "Z", "Z"), false);
    host->answer(HTTP, "Native_GetStringPronounce", signature(strings(2), S), "おしらせ🎤");

    EXPECT_TRUE(Native_AdCanGetInsentive());
    EXPECT_EQ(Native_GetIntPronounce("acr", 60), 0);
    // Reads the same host method as the line above, with the key sub, and the answer 0 counts as
    // false.
    EXPECT_FALSE(Native_IsInSubmit());
    EXPECT_FLOAT_EQ(Native_GetFloatPronounce("rfsm", 6.0f), 6.5f);
    EXPECT_DOUBLE_EQ(Native_GetDoublePronounce("rfr", 0.1), 0.3);
    EXPECT_FALSE(Native_GetBoolPronounce("atit", true));
    EXPECT_EQ(Native_GetStringPronounce("admsg", ""), "おしらせ🎤");
}

// A host that answers a value of another type than the method's is treated as not having it.
TEST_F(NativeHostCallsTest, AnAnswerOfTheWrongTypeGivesTheDefault) {
    // A double for a method returning int is not rounded: the caller's 60 comes back instead of 2.
    host->answer(HTTP, "Native_GetIntPronounce", signature(std::string(S) + "I", "I"), 2.5);
    // Nor is an int 1 taken as true.
    host->answer(ACTIVITY, "Native_IsDebug", "()Z", 1);
    EXPECT_EQ(Native_GetIntPronounce("acr", 60), 60);
    EXPECT_FALSE(Native_IsDebug());
}

}  // namespace
