/*
 * Plays the host's part on the desktop. The constructor fills a table of handlers keyed by class
 * path, method and signature, and callStatic looks a call up there and runs it. Results that a
 * phone would deliver later go back through the exported entry points of NativeExports.h, so the
 * game's polling finds them like any others. A video reports from update once it has ended, an
 * alert when the player presses a button, and a post before its call returns. The handlers share
 * the settings, the notices and the queue of alerts.
 */
#include "platform/desktop/DesktopHost.h"

#include <cstddef>
#include <utility>

#include "platform/HostCalls.h"
#include "platform/NativeExports.h"

namespace platform {

namespace {

// Settings of the desktop host itself, read from the same settings.json as the game's.
constexpr const char* VIDEO_OUTCOME_KEY = "desktop.video";
// Compared exactly: any other text under the outcome key, or none, ends the video with a reward.
constexpr const char* VIDEO_FAILURE = "failure";
constexpr const char* VIDEO_SECONDS_KEY = "desktop.video_seconds";
constexpr double DEFAULT_VIDEO_SECONDS = 3.0;
constexpr const char* INSTALLED_APPS_KEY = "desktop.installed";
constexpr const char* DEBUG_KEY = "desktop.debug";
constexpr const char* INTERSTITIAL_NOTICE_KEY = "desktop.interstitial_notice";
constexpr const char* INTERSTITIAL_NOTICE = "全画面広告（デスクトップ版）";

constexpr const char* VOID_CALL = "()V";
constexpr const char* BOOL_QUERY = "()Z";
constexpr const char* STRING_CALL = "(Ljava/lang/String;)V";
constexpr const char* STRING_QUERY = "(Ljava/lang/String;)Z";

constexpr int REWARD_AMOUNT = 1;
// Positions among the prompt's buttons, not among the call's arguments: the buttons start at
// argument 2, so 0 is argument 2 and 2 is argument 4. Position 1, "later", needs no name because
// it changes no answer.
constexpr std::size_t REVIEW_BUTTON = 0;
constexpr std::size_t REVIEW_NEVER_BUTTON = 2;

// A missing argument or one that is not a string reads as empty text, so handlers need no checks
// of their own.
std::string textArgument(const std::vector<HostValue>& args, std::size_t index) {
    const std::string* text =
        index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
    return text ? *text : std::string();
}

// The type of the fallback picks the type looked for, and get_if converts nothing. A float
// argument is found with 0.0f; with 0.0 the search would be for a double, and the fallback would
// come back instead of the value.
template <typename T>
T argumentOr(const std::vector<HostValue>& args, std::size_t index, T fallback) {
    const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
    return value ? *value : fallback;
}

// The signature of an alert with that many buttons: title, message and one string each.
std::string alertSignature(std::size_t buttons) {
    // Must spell the signatures of NativeCallbacks.cpp to the letter, since the lookup compares
    // whole strings. One button gives three String parameters in all, four buttons give six.
    std::string signature = "(Ljava/lang/String;Ljava/lang/String;";
    for (std::size_t button = 0; button < buttons; ++button) {
        signature += "Ljava/lang/String;";
    }
    return signature + ")V";
}

// The answer of a void method: an optional that holds an empty value. Returning nullopt instead
// would read as a method the host does not have.
std::optional<HostValue> done() {
    return HostValue{};
}

}  // namespace

// Members are initialized in the order the class declares them, so log_ has to come before
// errorLog_, and errorLog_ before settings_ and analytics_, which copy it. Without an error log,
// errors go to the ordinary one; the copy is taken from log_ because the parameter log has already
// been moved from.
DesktopHost::DesktopHost(const std::filesystem::path& dataDirectory, HostLog log, HostLog errorLog)
    : log_(std::move(log)),
      errorLog_(errorLog ? std::move(errorLog) : log_),
      settings_(dataDirectory / DesktopSettings::FILE_NAME, errorLog_),
      analytics_(dataDirectory / AnalyticsLog::FILE_NAME, errorLog_),
      posts_(dataDirectory / PostArchive::FOLDER_NAME) {
    // The handlers registered here capture this, so they are valid only while the host stays at
    // the same address.
    registerActivityMethods();
    registerAlertMethods();
    registerSettingsMethods();
    registerPostMethods();
    registerStoreAndWebMethods();
}

std::optional<HostValue> DesktopHost::callStatic(const std::string& classPath,
                                                 const std::string& method,
                                                 const std::string& signature,
                                                 const std::vector<HostValue>& args) {
    // All three parts have to match. The signature tells overloads apart, such as Native_OpenStore
    // with and without a string.
    const auto found = handlers_.find(MethodKey{classPath, method, signature});
    if (found == handlers_.end()) {
        return std::nullopt;
    }
    return found->second(args);
}

// Moves the notices and the running video forward by one frame. The video yields an outcome only
// in the frame where it ends; in other frames there is nothing to report.
void DesktopHost::update(float dt) {
    notices_.update(dt);
    const std::optional<RewardedVideoStandIn::Outcome> outcome = video_.update(dt);
    if (!outcome) {
        return;
    }
    if (*outcome == RewardedVideoStandIn::Outcome::Failure) {
        log_("rewarded video: failed");
        // A failed video raises the failure event alone, with neither a reward nor a closing. The
        // null arguments stand where a Java host would pass its environment and receiver.
        Java_varnek_lomat_pomerune_MainActivity_incentiveFailureCallbackJni(nullptr, nullptr);
        return;
    }
    log_("rewarded video: watched");
    // A watched video raises two events. Native_CheckAdCallback polls the reward before the
    // closing, so the game has its reward by the time the closed callback runs.
    Java_varnek_lomat_pomerune_MainActivity_incentiveCallbackJni(nullptr, nullptr, REWARD_AMOUNT);
    Java_varnek_lomat_pomerune_MainActivity_incentiveClosedCallbackJni(nullptr, nullptr);
}

void DesktopHost::setAssetResolver(AssetResolver resolver) {
    assetResolver_ = std::move(resolver);
}

// Registering the same class, method and signature again replaces the earlier handler.
void DesktopHost::on(const char* classPath, const char* method, const std::string& signature,
                     Handler handler) {
    handlers_[MethodKey{classPath, method, signature}] = std::move(handler);
}

// For what the player should see as well as the log; handlers that call log_ directly leave no
// notice on the screen.
void DesktopHost::tell(const std::string& notice) {
    log_(notice);
    notices_.add(notice);
}

void DesktopHost::registerActivityMethods() {
    // The inner lambda copies the line because it stays in the table long after this function has
    // returned; a reference to the parameter would dangle.
    const auto logOnly = [this](const char* method, std::string line) {
        on(MAIN_ACTIVITY_CLASS, method, VOID_CALL, [this, line](const Arguments&) {
            log_(line);
            return done();
        });
    };
    logOnly("Native_AdRegister", "advertising registered");
    logOnly("Native_AdBannerShow", "banner shown");
    logOnly("Native_AdBannerHide", "banner hidden");
    logOnly("Native_AdBannerChangeToSelfAd", "banner shows our own advertisement");
    logOnly("Native_AdBannerSetEnable", "banner enabled");
    logOnly("Native_AdBannerSetDisable", "banner disabled");
    logOnly("Native_HideIndicator", "busy indicator hidden");
    logOnly("Native_SleepableMode", "the screen may sleep");
    logOnly("Native_KeepScreenMode", "the screen stays on");

    on(MAIN_ACTIVITY_CLASS, "Native_AdInterstitialShow", VOID_CALL, [this](const Arguments&) {
        // Off unless the setting asks for it: by default an interstitial only leaves a line in the
        // log.
        if (settings_.getBool(INTERSTITIAL_NOTICE_KEY, false)) {
            tell(INTERSTITIAL_NOTICE);
        } else {
            log_(std::string("full-screen advertisement: ") + INTERSTITIAL_NOTICE);
        }
        return done();
    });
    on(MAIN_ACTIVITY_CLASS, "Native_AdWallShow", VOID_CALL, [this](const Arguments&) {
        tell("おすすめアプリ一覧（デスクトップ版）");
        return done();
    });
    on(MAIN_ACTIVITY_CLASS, "Native_AdCanGetInsentive", BOOL_QUERY,
       [](const Arguments&) { return std::optional<HostValue>(true); });
    // The stand-in is drawn by the game's own frame loop, unlike a phone's movie, which runs in
    // a screen of its own. Reporting it as playing would keep the loop paused after a return to
    // the foreground, and the stand-in, stopped with it, would never end.
    on(MAIN_ACTIVITY_CLASS, "Native_AdMovieIsPlaying", BOOL_QUERY,
       [](const Arguments&) { return std::optional<HostValue>(false); });
    // Length and outcome are both settled here, from the settings as they are when the video
    // starts. No event is raised yet; that waits until update sees the video end.
    on(MAIN_ACTIVITY_CLASS, "Native_AdInsentiveShow", VOID_CALL, [this](const Arguments&) {
        const bool fails = settings_.getString(VIDEO_OUTCOME_KEY, "") == VIDEO_FAILURE;
        video_.start(
            settings_.getDouble(VIDEO_SECONDS_KEY, DEFAULT_VIDEO_SECONDS),
            fails ? RewardedVideoStandIn::Outcome::Failure : RewardedVideoStandIn::Outcome::Reward);
        log_("rewarded video: started");
        return done();
    });
    on(MAIN_ACTIVITY_CLASS, "Native_CheckApplicationInstalled", STRING_QUERY,
       [this](const Arguments& args) {
           const std::string packageId = textArgument(args, 0);
           bool installed = false;
           // Installed means listed in the settings under exactly this id; an absent or empty list
           // makes every application count as missing.
           for (const std::string& installedId : settings_.getStringList(INSTALLED_APPS_KEY)) {
               installed = installed || installedId == packageId;
           }
           return std::optional<HostValue>(installed);
       });
    on(MAIN_ACTIVITY_CLASS, "Native_OpenInstalledApplication", STRING_CALL,
       [this](const Arguments& args) {
           tell("アプリを開く: " + textArgument(args, 0));
           return done();
       });
    on(MAIN_ACTIVITY_CLASS, "Native_ShowIndicator", STRING_CALL, [this](const Arguments& args) {
        const std::string message = textArgument(args, 0);
        tell(message.empty() ? std::string("通信中…") : message);
        return done();
    });
    on(MAIN_ACTIVITY_CLASS, "Native_Analytics",
       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", [this](const Arguments& args) {
           // The value is looked for as an int and is recorded as 0 when the argument is absent or
           // of another type.
           analytics_.append(textArgument(args, 0), textArgument(args, 1), textArgument(args, 2),
                             argumentOr(args, 3, 0));
           return done();
       });
    on(MAIN_ACTIVITY_CLASS, "Native_IsDebug", BOOL_QUERY, [this](const Arguments&) {
        return std::optional<HostValue>(settings_.getBool(DEBUG_KEY, false));
    });
    on(MAIN_ACTIVITY_CLASS, "Native_Print", STRING_CALL, [this](const Arguments& args) {
        log_(textArgument(args, 0));
        return done();
    });
}

void DesktopHost::registerAlertMethods() {
    // One handler body serves all four signatures, because the number of buttons follows from the
    // arguments: three arguments are a title, a message and one button, six are four buttons.
    for (std::size_t buttons = 1; buttons <= 4; ++buttons) {
        on(ALERT_UTILS_CLASS, "Native_AlertView", alertSignature(buttons),
           [this](const Arguments& args) {
               DesktopAlert alert{textArgument(args, 0), textArgument(args, 1), {}};
               for (std::size_t index = 2; index < args.size(); ++index) {
                   alert.buttons.push_back(textArgument(args, index));
               }
               // Has to be read before the alert is moved into the queue, which may leave its
               // button list empty.
               const bool singleButton = alert.buttons.size() == 1;
               // The game keeps the callback of a one-button alert apart from that of an alert
               // with several, and each has its own event. Raising the wrong one would find an
               // empty slot and leave the waiting callback unrun. The index counts from 0, so the
               // second of three buttons reports 1.
               alerts_.showGameAlert(std::move(alert), [singleButton](int index) {
                   if (singleButton) {
                       Java_varnek_lomat_util_AlertUtils_alert0CallbackJni(nullptr, nullptr);
                   } else {
                       Java_varnek_lomat_util_AlertUtils_alertCallbackJni(nullptr, nullptr, index);
                   }
               });
               return done();
           });
    }
}

void DesktopHost::registerSettingsMethods() {
    on(HTTP_UTILS_CLASS, "Native_InitPronounce", BOOL_QUERY, [this](const Arguments&) {
        // There is nothing to fetch on the desktop, so asking is enough for the settings to count
        // as loaded. The reads below do not look at this flag.
        settingsRequested_ = true;
        return std::optional<HostValue>(true);
    });
    on(HTTP_UTILS_CLASS, "Native_HasPronounceLoaded", BOOL_QUERY,
       [this](const Arguments&) { return std::optional<HostValue>(settingsRequested_); });
    // The game's own default arrives as the second argument and is handed on as the fallback:
    // Native_IsInSubmit, for one, sends "sub" with 1. The other reads work the same way, each with
    // the type its signature names.
    on(HTTP_UTILS_CLASS, "Native_GetIntPronounce", "(Ljava/lang/String;I)I",
       [this](const Arguments& args) {
           return std::optional<HostValue>(
               settings_.getInt(textArgument(args, 0), argumentOr(args, 1, 0)));
       });
    on(HTTP_UTILS_CLASS, "Native_GetFloatPronounce", "(Ljava/lang/String;F)F",
       [this](const Arguments& args) {
           return std::optional<HostValue>(
               settings_.getFloat(textArgument(args, 0), argumentOr(args, 1, 0.0f)));
       });
    on(HTTP_UTILS_CLASS, "Native_GetDoublePronounce", "(Ljava/lang/String;D)D",
       [this](const Arguments& args) {
           return std::optional<HostValue>(
               settings_.getDouble(textArgument(args, 0), argumentOr(args, 1, 0.0)));
       });
    on(HTTP_UTILS_CLASS, "Native_GetBoolPronounce", "(Ljava/lang/String;Z)Z",
       [this](const Arguments& args) {
           return std::optional<HostValue>(
               settings_.getBool(textArgument(args, 0), argumentOr(args, 1, false)));
       });
    on(HTTP_UTILS_CLASS, "Native_GetStringPronounce",
       "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", [this](const Arguments& args) {
           return std::optional<HostValue>(
               settings_.getString(textArgument(args, 0), textArgument(args, 1)));
       });
}

void DesktopHost::registerPostMethods() {
    on(TWITTER_UTILS_CLASS, "Native_TwitterPost",
       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", [this](const Arguments& args) {
           post(textArgument(args, 0), textArgument(args, 1));
           return done();
       });
}

// Saves the post and raises its events before returning. That works because Native_TwitterPost
// discards the old events and stores the new callbacks before it calls the host; in the other
// order these events would be lost. Each post ends in either success or failure, and in "always"
// both times.
void DesktopHost::post(const std::string& text, const std::string& image) {
    // A picture handed over by path is the game's own capture in the data directory, read without
    // following links; one found by its asset name comes from an asset folder, where art may
    // well be linked in.
    std::filesystem::path picture = image;
    LinkRule pictureLinks = LinkRule::NotFollowed;
    std::error_code ignored;
    // symlink_status looks at the name itself, so a link is seen as a link and not as its target.
    // It counts as given by path, which keeps it away from the asset resolver and under
    // NotFollowed. The error_code overload does not throw, and a name that is not there simply is
    // not a file.
    const std::filesystem::file_type given =
        std::filesystem::symlink_status(picture, ignored).type();
    const bool givenAsFile = given == std::filesystem::file_type::regular ||
                             given == std::filesystem::file_type::symlink;
    // Only a name that is no file here is tried as an asset. If the resolver finds nothing, the
    // name goes on unchanged and links are still not followed.
    if (!image.empty() && !givenAsFile && assetResolver_) {
        const std::string resolved = assetResolver_(image);
        if (!resolved.empty()) {
            picture = resolved;
            pictureLinks = LinkRule::Followed;
        }
    }
    // The game's capture, written beside posts/ for this post alone, goes into the post.
    const bool capture =
        givenAsFile && std::filesystem::equivalent(picture.parent_path(),
                                                   posts_.getFolder().parent_path(), ignored);
    // The picture is removed only if it lies directly in the folder that holds posts/: beside it a
    // capture goes, while a picture one folder deeper or elsewhere stays. equivalent compares the
    // folders themselves and not their spelling, and gives false on an error, so in doubt the
    // picture is kept.
    const PostArchive::Result result =
        posts_.save(text, picture, pictureLinks,
                    capture ? PostArchive::PictureAfter::Removed : PostArchive::PictureAfter::Kept);
    if (!result.saved) {
        errorLog_("post not saved: " + result.error);
        alerts_.showHostAlert({"", "投稿を保存できませんでした。", {"OK"}}, {});
        // Both events are raised in the same call; the next poll runs the failure callback first
        // and "always" last, since Native_CheckSNSCallback fixes that order.
        Java_varnek_lomat_util_TwitterUtils_shareFailureCallbackJni(nullptr, nullptr);
        Java_varnek_lomat_util_TwitterUtils_shareAlwaysCallbackJni(nullptr, nullptr);
        return;
    }
    log_("post saved: " + result.textFile.string());
    // The alert shows the path from posts/ on, while the log line above has it in full.
    const std::string savedAs =
        (std::filesystem::path(PostArchive::FOLDER_NAME) / result.textFile.filename()).string();
    alerts_.showHostAlert({"", "投稿を保存しました。\n" + savedAs, {"OK"}}, {});
    Java_varnek_lomat_util_TwitterUtils_shareSuccessCallbackJni(nullptr, nullptr);
    Java_varnek_lomat_util_TwitterUtils_shareAlwaysCallbackJni(nullptr, nullptr);
}

void DesktopHost::registerStoreAndWebMethods() {
    // With no store to open, both forms only tell the player which page would have appeared.
    on(STORE_UTILS_CLASS, "Native_OpenStore", VOID_CALL, [this](const Arguments&) {
        tell("ストアページ（デスクトップ版）");
        return done();
    });
    on(STORE_UTILS_CLASS, "Native_OpenStore", STRING_CALL, [this](const Arguments& args) {
        tell("ストアページ: " + textArgument(args, 0));
        return done();
    });
    on(STORE_UTILS_CLASS, "Native_CheckStorePageExists", BOOL_QUERY,
       [](const Arguments&) { return std::optional<HostValue>(false); });
    on(STORE_UTILS_CLASS, "Native_CheckStorePageExists", STRING_QUERY,
       [](const Arguments&) { return std::optional<HostValue>(false); });
    on(STORE_UTILS_CLASS, "Native_ReviewPromptShow",
       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
       "Ljava/lang/String;)V",
       [this](const Arguments& args) {
           showReviewPrompt(args);
           return done();
       });
    // This and the next two queries compare the same field, so no two of them are true at once.
    // The review prompt raises no event; these queries are how the game learns the answer.
    on(STORE_UTILS_CLASS, "Native_ReviewHasDone", BOOL_QUERY, [this](const Arguments&) {
        return std::optional<HostValue>(reviewAnswer_ == ReviewAnswer::Done);
    });
    on(STORE_UTILS_CLASS, "Native_ReviewHasRejected", BOOL_QUERY, [this](const Arguments&) {
        return std::optional<HostValue>(reviewAnswer_ == ReviewAnswer::Rejected);
    });
    on(STORE_UTILS_CLASS, "Native_ReviewHasNotYet", BOOL_QUERY, [this](const Arguments&) {
        return std::optional<HostValue>(reviewAnswer_ == ReviewAnswer::NotYet);
    });

    on(WEB_VIEW_UTILS_CLASS, "Native_OpenWebPage", STRING_CALL, [this](const Arguments& args) {
        tell("ウェブページ: " + textArgument(args, 0));
        return done();
    });
    on(WEB_VIEW_UTILS_CLASS, "Native_OpenWebView", STRING_CALL, [this](const Arguments& args) {
        tell("ウェブビュー: " + textArgument(args, 0));
        return done();
    });
    on(WEB_VIEW_UTILS_CLASS, "Native_CloseWebView", VOID_CALL, [this](const Arguments&) {
        log_("web view closed");
        return done();
    });
}

// The prompt is an alert of the host's own, shown once until answered: review, later or never.
// "Later" leaves the question open; the other two settle it.
void DesktopHost::showReviewPrompt(const Arguments& args) {
    // A request made while the prompt is still waiting is dropped, along with its texts. Once any
    // button has been pressed, the next request shows the prompt again; an earlier answer does not
    // prevent that here.
    if (reviewPromptOpen_) {
        return;
    }
    reviewPromptOpen_ = true;
    DesktopAlert prompt{textArgument(args, 0),
                        textArgument(args, 1),
                        {textArgument(args, 2), textArgument(args, 3), textArgument(args, 4)}};
    // The prompt waits behind an open game alert, so this may run long after the call has
    // returned. It therefore captures only the host and none of the arguments.
    alerts_.showHostAlert(std::move(prompt), [this](int index) {
        // Cleared for every button, "later" included; otherwise the prompt could not be shown a
        // second time.
        reviewPromptOpen_ = false;
        const auto button = static_cast<std::size_t>(index);
        // Index 0 settles the question as done and 2 as rejected. Index 1 matches neither branch,
        // so reviewAnswer_ keeps the value it had.
        if (button == REVIEW_BUTTON) {
            reviewAnswer_ = ReviewAnswer::Done;
            tell("レビューページ（デスクトップ版）");
        } else if (button == REVIEW_NEVER_BUTTON) {
            reviewAnswer_ = ReviewAnswer::Rejected;
        }
    });
}

}  // namespace platform
