/*
 * Drives the Native_ functions and JniHost::callStatic against Java classes in a real VM and
 * checks both directions of the bridge. Calls go out through the host given to platform::setHost,
 * the Java side records them as text, and takeHostCalls fetches that text for comparison. Answers
 * from Java threads wait until Native_CheckPollingAll runs their callbacks, so a test that expects
 * them calls awaitHostAnswers first and polls afterwards. The VM and its record outlast a single
 * test, which is why the fixture drains both before each one. The last test works without the
 * fixture and compares the Java classes with the host table by plain JNI lookups.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/HostMethodTable.h"
#include "platform/Native.h"
#include "platform/jni/JniHost.h"
#include "tests/platform/BridgeReset.h"
#include "tests/platform/jvm/TestJavaVm.h"

namespace {

using platform::HostValue;
using platform::JniHost;

// Class names are written with slashes, the form JNI's FindClass takes.
constexpr const char* HOST_CALLS = "pomerune/test/HostCalls";
constexpr const char* ACTIVITY = "varnek/lomat/pomerune/MainActivity";

// The bridge over the test host classes of a real Java VM.
class JniHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(testJavaVm(), nullptr) << "the Java VM could not be created";
        // Made before the wait below, because awaitHostAnswers itself calls through this host.
        host = std::make_shared<JniHost>(testJavaVm());
        // Answers still on their way from an earlier test must not reach this one.
        awaitHostAnswers();
        // Has to follow the wait: an answer reported after the reset would still turn up at this
        // test's first poll.
        resetBridge();
        platform::setHost(host);
        // The result is dropped on purpose. Taking the record empties it of calls an earlier test
        // left unread.
        takeHostCalls();
    }
    // The host is set for the whole process, so it is unset here to keep later tests from calling
    // into this one's bridge.
    void TearDown() override { platform::setHost(nullptr); }

    // The calls the Java side recorded since the last look, one a line.
    std::string takeHostCalls() {
        const std::optional<HostValue> calls =
            host->callStatic(HOST_CALLS, "take", "()Ljava/lang/String;", {});
        // No value means the call itself failed. The marker text then appears in the failed
        // comparison and cannot be mistaken for an empty record.
        return calls ? std::get<std::string>(*calls) : "(HostCalls missing)";
    }

    // Returns once every answer the Java side started on its own threads has been reported.
    void awaitHostAnswers() { host->callStatic(HOST_CALLS, "awaitAnswers", "()V", {}); }

    // The name is captured by value because the argument may be a temporary that is gone when the
    // callback runs. The fixture is captured by pointer, so the callback must not outlive the
    // test.
    NativeCallback record(const std::string& name) {
        return [this, name] { log.push_back(name); };
    }
    NativeIntCallback recordWithValue(const std::string& name) {
        return [this, name](int value) { log.push_back(name + " " + std::to_string(value)); };
    }

    // Kept beside the pointer handed to platform::setHost, so tests can call Java methods
    // directly, such as failNextVideo, and try lookups that must fail.
    std::shared_ptr<JniHost> host;
    // Callback names in the order they ran. Tests compare the whole list, so a missing, doubled or
    // reordered callback fails them.
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// Pairs a call with the exact text the Java side must record for it: class, method and the
// arguments separated by a comma and a space. Where the call returns something, the operation
// checks that itself.
struct JavaCallCase {
    std::function<void()> operation;
    const char* recorded;
};

// Some functions end in a Java method of another name: Native_AdAllHide arrives as
// Native_AdBannerHide, and Native_ErrorReport as an analytics event ERROR with the value 1. The
// numeric settings answer something other than the default passed in, such as 61 for 60, so a
// bridge that merely handed back the default would fail.
TEST_F(JniHostTest, EveryOperationReachesItsJavaMethod) {
    const NativeCallback none;
    const std::vector<JavaCallCase> cases = {
        {[] { Native_AdRegister(); }, "MainActivity.Native_AdRegister()"},
        {[] { Native_AdBannerShow(); }, "MainActivity.Native_AdBannerShow()"},
        {[] { Native_AdBannerHide(); }, "MainActivity.Native_AdBannerHide()"},
        {[] { Native_AdAllHide(); }, "MainActivity.Native_AdBannerHide()"},
        {[] { Native_AdBannerChangeToSelfAd(); }, "MainActivity.Native_AdBannerChangeToSelfAd()"},
        {[] { Native_AdBannerSetEnable(); }, "MainActivity.Native_AdBannerSetEnable()"},
        {[] { Native_AdBannerSetDisable(); }, "MainActivity.Native_AdBannerSetDisable()"},
        {[] { Native_AdInterstitialShow(); }, "MainActivity.Native_AdInterstitialShow()"},
        {[] { Native_AdWallShow(); }, "MainActivity.Native_AdWallShow()"},
        {[] { EXPECT_TRUE(Native_AdCanGetInsentive()); },
         "MainActivity.Native_AdCanGetInsentive()"},
        {[] { EXPECT_TRUE(Native_CheckApplicationInstalled("jp.example.installed")); },
         "MainActivity.Native_CheckApplicationInstalled(jp.example.installed)"},
        {[] { Native_OpenInstalledApplication("jp.example"); },
         "MainActivity.Native_OpenInstalledApplication(jp.example)"},
        {[] { Native_ShowIndicator("送信中…"); }, "MainActivity.Native_ShowIndicator(送信中…)"},
        {[] { Native_HideIndicator(); }, "MainActivity.Native_HideIndicator()"},
        {[] { Native_SleepableMode(); }, "MainActivity.Native_SleepableMode()"},
        {[] { Native_KeepScreenMode(); }, "MainActivity.Native_KeepScreenMode()"},
        {[] { Native_Analytics("LIVE", "成功", "ライブ3", 7); },
         "MainActivity.Native_Analytics(LIVE, 成功, ライブ3, 7)"},
        {[] { Native_ErrorReport("story", "missing"); },
         "MainActivity.Native_Analytics(ERROR, story, missing, 1)"},
        {[] { EXPECT_TRUE(Native_IsDebug()); }, "MainActivity.Native_IsDebug()"},
        {[] { Native_Print("ライブ成功🎉"); }, "MainActivity.Native_Print(ライブ成功🎉)"},
        {[none] { Native_AlertView("", "セーブしました", "OK", none); },
         "AlertUtils.Native_AlertView(, セーブしました, OK)"},
        {[] { Native_AlertView("", "はじめから?", "いいえ", "はい", NativeIntCallback()); },
         "AlertUtils.Native_AlertView(, はじめから?, いいえ, はい)"},
        {[] { EXPECT_TRUE(Native_InitPronounce()); }, "HttpUtils.Native_InitPronounce()"},
        {[] { EXPECT_TRUE(Native_HasPronounceLoaded()); }, "HttpUtils.Native_HasPronounceLoaded()"},
        {[] { EXPECT_EQ(Native_GetIntPronounce("acr", 60), 61); },
         "HttpUtils.Native_GetIntPronounce(acr, 60)"},
        {[] { EXPECT_FLOAT_EQ(Native_GetFloatPronounce("rfr", 0.25f), 0.5f); },
         "HttpUtils.Native_GetFloatPronounce(rfr, 0.25)"},
        {[] { EXPECT_DOUBLE_EQ(Native_GetDoublePronounce("rfr", 0.125), 0.25); },
         "HttpUtils.Native_GetDoublePronounce(rfr, 0.125)"},
        {[] { EXPECT_FALSE(Native_GetBoolPronounce("atit", true)); },
         "HttpUtils.Native_GetBoolPronounce(atit, true)"},
        {[] { EXPECT_FALSE(Native_IsInSubmit()); }, "HttpUtils.Native_GetIntPronounce(sub, 1)"},
        {[] { Native_TwitterPost("ぽめるね", "screenshot_1.png", "", {}, {}, {}, {}); },
         "TwitterUtils.Native_TwitterPost(ぽめるね, screenshot_1.png, )"},
        {[] { Native_OpenStore(); }, "StoreUtils.Native_OpenStore()"},
        {[] { Native_OpenStore("jp.example"); }, "StoreUtils.Native_OpenStore(jp.example)"},
        {[] { EXPECT_TRUE(Native_CheckStorePageExists()); },
         "StoreUtils.Native_CheckStorePageExists()"},
        {[] { EXPECT_TRUE(Native_CheckStorePageExists("jp.example")); },
         "StoreUtils.Native_CheckStorePageExists(jp.example)"},
        {[] { Native_ReviewPromptShow("評価", "いかが?", "評価する", "あとで", "しない"); },
         "StoreUtils.Native_ReviewPromptShow(評価, いかが?, 評価する, あとで, しない)"},
        {[] { EXPECT_TRUE(Native_ReviewHasDone()); }, "StoreUtils.Native_ReviewHasDone()"},
        {[] { EXPECT_FALSE(Native_ReviewHasRejected()); }, "StoreUtils.Native_ReviewHasRejected()"},
        {[] { EXPECT_FALSE(Native_ReviewHasNotYet()); }, "StoreUtils.Native_ReviewHasNotYet()"},
        {[] { Native_OpenWebPage("https://example.jp/"); },
         "WebViewUtils.Native_OpenWebPage(https://example.jp/)"},
        {[] { Native_OpenWebView("https://example.jp/"); },
         "WebViewUtils.Native_OpenWebView(https://example.jp/)"},
        {[] { Native_CloseWebView(); }, "WebViewUtils.Native_CloseWebView()"},
    };
    for (const JavaCallCase& call : cases) {
        call.operation();
        // Taking the record after every operation empties it, so an extra call shows up in the
        // case that made it.
        EXPECT_EQ(takeHostCalls(), call.recorded);
    }
}

// The emoji matter because they lie outside the 16-bit range: Java holds them as surrogate pairs,
// and JNI's modified UTF-8 encodes them differently from standard UTF-8. The expected 5 equals the
// code points of the key, four kana and one emoji; counted in UTF-16 units it would be 6.
TEST_F(JniHostTest, JapaneseTextAndEmojiCrossBothWays) {
    EXPECT_EQ(Native_GetStringPronounce("ぽめるね🎤", ""), "ぽめるね🎤:5");
    EXPECT_EQ(Native_GetStringPronounce("def", "ゼニー😀がふえた"), "ゼニー😀がふえた");
    // Here the answer is the empty string and not the default passed in, unlike for the key
    // before.
    EXPECT_EQ(Native_GetStringPronounce("null", "default"), "");
}

TEST_F(JniHostTest, MissingClassesAndMethodsAnswerNothing) {
    EXPECT_EQ(host->callStatic("varnek/lomat/util/NoSuchUtils", "Native_Print",
                               "(Ljava/lang/String;)V", {std::string("x")}),
              std::nullopt);
    // The class does have a Native_Print, but one that takes a string. JNI looks a method up by
    // name and signature together, so asking for an int parameter finds nothing.
    EXPECT_EQ(host->callStatic(ACTIVITY, "Native_Print", "(I)V", {1}), std::nullopt);
    EXPECT_EQ(host->callStatic(ACTIVITY, "Native_NoSuchMethod", "()Z", {}), std::nullopt);

    // The Java classes lack the alert overloads with three and four buttons, so both calls fail at
    // the lookup and their callbacks must stay unused, even after the wait and the poll below.
    int answered = 0;
    Native_AlertView("", "m", "a", "b", "c", [&answered](int) { ++answered; });
    Native_AlertView("", "m", "a", "b", "c", "d", [&answered](int) { ++answered; });
    // An alert that could not open must not count as showing, since no answer would come to end
    // it.
    EXPECT_FALSE(Native_IsAlertOn());

    // The failed lookups left no exception behind: the VM still answers.
    Native_Print("still here");
    EXPECT_EQ(takeHostCalls(), "MainActivity.Native_Print(still here)");
    awaitHostAnswers();
    Native_CheckPollingAll();
    EXPECT_EQ(answered, 0);
}

// JNI does not check arguments against the signature, and a wrong one is undefined behaviour in
// the VM. The mismatch therefore has to be found before the call: an int for a string, a missing
// argument, and a signature that cannot be read.
TEST_F(JniHostTest, ArgumentsThatDoNotFitTheSignatureAreNotSent) {
    EXPECT_EQ(host->callStatic(ACTIVITY, "Native_Print", "(Ljava/lang/String;)V", {5}),
              std::nullopt);
    EXPECT_EQ(host->callStatic(ACTIVITY, "Native_Print", "(Ljava/lang/String;)V", {}),
              std::nullopt);
    // The string would fit, but the signature lacks its closing parenthesis and return type.
    EXPECT_EQ(host->callStatic(ACTIVITY, "Native_Print", "(Ljava/lang/String;", {"x"}),
              std::nullopt);
    EXPECT_EQ(takeHostCalls(), "");
}

// Covers a throwing method for bool, int, float, double and string results. The defaults passed in
// are all different from zero, so a result of zero, false or empty text shows that the default is
// not used after an exception.
TEST_F(JniHostTest, AnExceptionInTheHostIsLoggedClearedAndAnswersZero) {
    ::testing::internal::CaptureStderr();
    const bool playing = Native_AdMovieIsPlaying();
    const int number = Native_GetIntPronounce("throw", 7);
    const float real = Native_GetFloatPronounce("throw", 2.0f);
    const double wide = Native_GetDoublePronounce("throw", 2.0);
    const bool flag = Native_GetBoolPronounce("throw", true);
    const std::string text = Native_GetStringPronounce("throw", "default");
    const std::string logged = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(playing);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(real, 0.0f);
    EXPECT_EQ(wide, 0.0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(text, "");
    // The log must name the method with its signature; the two checks after it look for the
    // messages of the Java exceptions themselves.
    EXPECT_NE(logged.find("Native_AdMovieIsPlaying()Z: threw an exception"), std::string::npos)
        << logged;
    EXPECT_NE(logged.find("the video player is gone"), std::string::npos) << logged;
    EXPECT_NE(logged.find("no setting throw"), std::string::npos) << logged;

    // With an exception still pending, most JNI calls are not allowed, so a normal answer here
    // shows that it was cleared.
    EXPECT_TRUE(Native_AdCanGetInsentive());
}

// Plays three rounds with different outcomes. In the first two the post is requested last, yet its
// callbacks run first, then the alert's, then the video's, so the log does not follow the order of
// the requests.
TEST_F(JniHostTest, CallbacksFromJavaThreadsArriveAtTheNextPoll) {
    Native_AdInsentiveShow(recordWithValue("reward"), record("closed"), record("failure"));
    Native_AlertView("", "つづける?", "いいえ", "はい", recordWithValue("button"));
    Native_TwitterPost("ぽめるね", "screenshot_1.png", "", record("success"), record("failure"),
                       record("cancel"), record("always"));
    // Without this wait the poll could run before a Java thread has reported, and the log would
    // lack entries from time to time.
    awaitHostAnswers();
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"success", "always", "button 1", "reward 10", "closed"}));

    log.clear();
    // With the video set to fail, neither the reward nor the closed callback may run, just the
    // failure one.
    host->callStatic(ACTIVITY, "failNextVideo", "()V", {});
    Native_AdInsentiveShow(recordWithValue("reward"), record("closed"), record("video failure"));
    Native_AlertView("", "セーブしました", "OK", record("ok"));
    Native_TwitterPost("cancel", "", "", record("success"), record("failure"), record("cancel"),
                       record("always"));
    awaitHostAnswers();
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"cancel", "always", "ok", "video failure"}));

    log.clear();
    Native_TwitterPost("fail", "", "", record("success"), record("failure"), record("cancel"),
                       record("always"));
    awaitHostAnswers();
    Native_CheckPollingAll();
    // The second poll must add nothing: an answer is delivered once and then forgotten.
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"failure", "always"}));
}

// A JNIEnv belongs to one thread, and a thread started by C++ has none until it is attached to the
// VM. The bridge must do that by itself, as the worker makes no JNI call of its own.
TEST_F(JniHostTest, AThreadTheVmHasNotSeenIsAttachedForItsCalls) {
    std::thread worker([] { Native_Print("別スレッド"); });
    worker.join();
    EXPECT_EQ(takeHostCalls(), "MainActivity.Native_Print(別スレッド)");
}

// The stand-ins are written from the same table as the phone's page: each of its methods and
// callbacks is declared there with its exact signature, but for the alert overloads that the
// stand-ins leave out on purpose.
TEST(JavaStandInsTest, DeclareEveryMethodAndCallbackOfTheHostTable) {
    JavaVM* vm = testJavaVm();
    ASSERT_NE(vm, nullptr);
    JNIEnv* env = nullptr;
    // Attaching a thread that is already attached just yields its JNIEnv, so this works whether or
    // not other tests ran before.
    ASSERT_EQ(vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
    // Tells whether the class can be found and has a static method of exactly this name and
    // signature, return type included.
    const auto declares = [env](const char* classPath, const char* name, const char* signature) {
        const jclass type = env->FindClass(classPath);
        const bool found = type && env->GetStaticMethodID(type, name, signature);
        // A failed lookup leaves a Java error pending, which must be gone before the next
        // FindClass.
        env->ExceptionClear();
        // This thread does not return to Java between lookups, so nothing would free the local
        // references while the loops run.
        if (type) {
            env->DeleteLocalRef(type);
        }
        return found;
    };
    // The alerts of three and four buttons: title, message and more than two button texts.
    constexpr int ALERT_STRINGS_KEPT = 4;
    // Counts the string parameters of an alert. Title, message and two buttons make 4, which is
    // kept; a third button makes 5, which is left out.
    const auto leftOut = [](const platform::HostMethod& method) {
        const std::string signature = method.signature;
        int strings = 0;
        for (std::size_t at = signature.find("Ljava/lang/String;"); at != std::string::npos;
             at = signature.find("Ljava/lang/String;", at + 1)) {
            ++strings;
        }
        return std::string(method.name) == "Native_AlertView" && strings > ALERT_STRINGS_KEPT;
    };
    for (const platform::HostMethod& method : platform::hostMethods()) {
        // Compares for equality, so it fails both when a method is missing and when an alert
        // overload meant to be absent is declared after all.
        EXPECT_EQ(declares(method.classPath, method.name, method.signature), !leftOut(method))
            << method.classPath << "." << method.name << method.signature;
    }
    for (const platform::HostCallback& callback : platform::hostCallbacks()) {
        EXPECT_TRUE(declares(callback.classPath, callback.name, callback.signature))
            << callback.classPath << "." << callback.name << callback.signature;
    }
}

}  // namespace
