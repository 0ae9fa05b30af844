/*
 * Holds the bridge's two fixed tables, one of host methods called from here and one of native
 * methods the host calls back, and renders them as text. The tables are handed out as spans,
 * without copying. For the page, hostTablesMarkdown() walks both tables and passes each signature
 * to javaDeclaration(), which reads it from left to right with javaType(), one type per call. The
 * order of the entries is the order of the rows, and it also decides which rows count as
 * overloads.
 */
#include "platform/HostMethodTable.h"

#include <array>
#include <cstddef>

#include "platform/HostCalls.h"

namespace platform {

namespace {

// JNI signatures shared by many entries: parameter types in parentheses, then the return type,
// with V for void and Z for boolean. Longer ones are written out in their entry.
constexpr const char* VOID = "()V";
constexpr const char* BOOLEAN = "()Z";
constexpr const char* STRING = "(Ljava/lang/String;)V";
constexpr const char* STRING_BOOLEAN = "(Ljava/lang/String;)Z";

// The array's size is deduced from the entries, so adding one needs no count to be changed.
// Overloads of one name must stay next to each other, because hostTablesMarkdown() recognises an
// overload only by comparing an entry with the one before it.
constexpr std::array METHODS{
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_AdRegister", VOID},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_AdBannerShow", VOID},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_AdBannerHide", VOID},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_AdBannerChangeToSelfAd", VOID},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_AdBannerSetEnable", VOID},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_AdBannerSetDisable", VOID},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_AdInterstitialShow", VOID},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_AdWallShow", VOID},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_AdCanGetInsentive", BOOLEAN},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_AdInsentiveShow", VOID},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_AdMovieIsPlaying", BOOLEAN},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_CheckApplicationInstalled", STRING_BOOLEAN},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_OpenInstalledApplication", STRING},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_ShowIndicator", STRING},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_HideIndicator", VOID},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_SleepableMode", VOID},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_KeepScreenMode", VOID},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_Analytics",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_IsDebug", BOOLEAN},
    HostMethod{MAIN_ACTIVITY_CLASS, "Native_Print", STRING},
    HostMethod{ALERT_UTILS_CLASS, "Native_AlertView",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    HostMethod{ALERT_UTILS_CLASS, "Native_AlertView",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    HostMethod{ALERT_UTILS_CLASS, "Native_AlertView",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
               "Ljava/lang/String;)V"},
    HostMethod{ALERT_UTILS_CLASS, "Native_AlertView",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
               "Ljava/lang/String;Ljava/lang/String;)V"},
    HostMethod{HTTP_UTILS_CLASS, "Native_InitPronounce", BOOLEAN},
    HostMethod{HTTP_UTILS_CLASS, "Native_HasPronounceLoaded", BOOLEAN},
    HostMethod{HTTP_UTILS_CLASS, "Native_GetIntPronounce", "(Ljava/lang/String;I)I"},
    HostMethod{HTTP_UTILS_CLASS, "Native_GetFloatPronounce", "(Ljava/lang/String;F)F"},
    HostMethod{HTTP_UTILS_CLASS, "Native_GetDoublePronounce", "(Ljava/lang/String;D)D"},
    HostMethod{HTTP_UTILS_CLASS, "Native_GetBoolPronounce", "(Ljava/lang/String;Z)Z"},
    HostMethod{HTTP_UTILS_CLASS, "Native_GetStringPronounce",
               "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
    HostMethod{TWITTER_UTILS_CLASS, "Native_TwitterPost",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    HostMethod{STORE_UTILS_CLASS, "Native_OpenStore", VOID},
    HostMethod{STORE_UTILS_CLASS, "Native_OpenStore", STRING},
    HostMethod{STORE_UTILS_CLASS, "Native_CheckStorePageExists", BOOLEAN},
    HostMethod{STORE_UTILS_CLASS, "Native_CheckStorePageExists", STRING_BOOLEAN},
    HostMethod{STORE_UTILS_CLASS, "Native_ReviewPromptShow",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
               "Ljava/lang/String;)V"},
    HostMethod{STORE_UTILS_CLASS, "Native_ReviewHasDone", BOOLEAN},
    HostMethod{STORE_UTILS_CLASS, "Native_ReviewHasRejected", BOOLEAN},
    HostMethod{STORE_UTILS_CLASS, "Native_ReviewHasNotYet", BOOLEAN},
    HostMethod{WEB_VIEW_UTILS_CLASS, "Native_OpenWebPage", STRING},
    HostMethod{WEB_VIEW_UTILS_CLASS, "Native_OpenWebView", STRING},
    HostMethod{WEB_VIEW_UTILS_CLASS, "Native_CloseWebView", VOID},
};

// Const rather than constexpr, since a reinterpret_cast is not allowed in a constant expression.
// Taking each function's address makes the build depend on the export being there, but the name
// beside it is plain text and must be kept equal by hand. By the JNI naming rule it is Java_, the
// class path with its slashes turned into underscores, another underscore and the method name.
const std::array CALLBACKS{
    HostCallback{MAIN_ACTIVITY_CLASS, "incentiveCallbackJni", "(I)V",
                 "Java_varnek_lomat_pomerune_MainActivity_incentiveCallbackJni",
                 reinterpret_cast<const void*>(
                     &Java_varnek_lomat_pomerune_MainActivity_incentiveCallbackJni)},
    HostCallback{MAIN_ACTIVITY_CLASS, "incentiveClosedCallbackJni", VOID,
                 "Java_varnek_lomat_pomerune_MainActivity_incentiveClosedCallbackJni",
                 reinterpret_cast<const void*>(
                     &Java_varnek_lomat_pomerune_MainActivity_incentiveClosedCallbackJni)},
    HostCallback{MAIN_ACTIVITY_CLASS, "incentiveFailureCallbackJni", VOID,
                 "Java_varnek_lomat_pomerune_MainActivity_incentiveFailureCallbackJni",
                 reinterpret_cast<const void*>(
                     &Java_varnek_lomat_pomerune_MainActivity_incentiveFailureCallbackJni)},
    HostCallback{
        ALERT_UTILS_CLASS, "alert0CallbackJni", VOID,
        "Java_varnek_lomat_util_AlertUtils_alert0CallbackJni",
        reinterpret_cast<const void*>(&Java_varnek_lomat_util_AlertUtils_alert0CallbackJni)},
    HostCallback{
        ALERT_UTILS_CLASS, "alertCallbackJni", "(I)V",
        "Java_varnek_lomat_util_AlertUtils_alertCallbackJni",
        reinterpret_cast<const void*>(&Java_varnek_lomat_util_AlertUtils_alertCallbackJni)},
    HostCallback{TWITTER_UTILS_CLASS, "shareSuccessCallbackJni", VOID,
                 "Java_varnek_lomat_util_TwitterUtils_shareSuccessCallbackJni",
                 reinterpret_cast<const void*>(
                     &Java_varnek_lomat_util_TwitterUtils_shareSuccessCallbackJni)},
    HostCallback{TWITTER_UTILS_CLASS, "shareFailureCallbackJni", VOID,
                 "Java_varnek_lomat_util_TwitterUtils_shareFailureCallbackJni",
                 reinterpret_cast<const void*>(
                     &Java_varnek_lomat_util_TwitterUtils_shareFailureCallbackJni)},
    HostCallback{
        TWITTER_UTILS_CLASS, "shareCancelCallbackJni", VOID,
        "Java_varnek_lomat_util_TwitterUtils_shareCancelCallbackJni",
        reinterpret_cast<const void*>(&Java_varnek_lomat_util_TwitterUtils_shareCancelCallbackJni)},
    HostCallback{
        TWITTER_UTILS_CLASS, "shareAlwaysCallbackJni", VOID,
        "Java_varnek_lomat_util_TwitterUtils_shareAlwaysCallbackJni",
        reinterpret_cast<const void*>(&Java_varnek_lomat_util_TwitterUtils_shareAlwaysCallbackJni)},
};

// The Java type of the JNI type at `at`, which moves past it.
std::string javaType(const std::string& signature, std::size_t& at) {
    // The type letter is consumed here, so in every case `at` already stands on the character
    // after it.
    switch (signature[at++]) {
        case 'V':
            return "void";
        case 'Z':
            return "boolean";
        case 'I':
            return "int";
        case 'F':
            return "float";
        case 'D':
            return "double";
        case 'J':
            return "long";
        case 'L': {
            // A class type runs up to its semicolon. In "(Ljava/lang/String;)V" `at` is 2 and the
            // semicolon is at 18, so the name is the 16 characters "java/lang/String" and `at`
            // moves on to 19, the closing parenthesis.
            const std::size_t end = signature.find(';', at);
            std::string name = signature.substr(at, end - at);
            at = end + 1;
            // Keeps what follows the last slash, "String" in the example. Without a slash rfind()
            // gives npos, and adding 1 wraps it to 0, which keeps the whole name.
            return name.substr(name.rfind('/') + 1);
        }
        // Any other letter, an array's bracket included, becomes a question mark and uses up one
        // character; no signature in the tables above gets here.
        default:
            return "?";
    }
}

// Shortens a class path for the page, so "varnek/lomat/util/AlertUtils" becomes "AlertUtils"; a
// path without a slash is returned whole.
std::string simpleClassName(const char* classPath) {
    const std::string path = classPath;
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::span<const HostMethod> hostMethods() {
    return METHODS;
}

std::span<const HostCallback> hostCallbacks() {
    return CALLBACKS;
}

std::string javaDeclaration(const std::string& modifiers, const std::string& name,
                            const std::string& signature) {
    // Starts behind the opening parenthesis.
    std::size_t at = 1;
    std::string parameters;
    while (at < signature.size() && signature[at] != ')') {
        // javaType() advances `at` past the whole type, which is what moves this loop forward.
        parameters += (parameters.empty() ? "" : ", ") + javaType(signature, at);
    }
    // Steps over the closing parenthesis to reach the return type.
    ++at;
    const std::string result = javaType(signature, at);
    return modifiers + " " + result + " " + name + "(" + parameters + ")";
}

std::string hostTablesMarkdown() {
    std::string text =
        "| class | method | Java declaration | JNI signature |\n| --- | --- | --- | --- |\n";
    for (std::size_t index = 0; index < METHODS.size(); ++index) {
        const HostMethod& method = METHODS[index];
        // Names are compared by their text but class paths by pointer, which works because the
        // entries of a class all use the same constant from HostCalls.h. An entry with its own
        // literal for the path might not be seen as an overload. The index test keeps the first
        // entry from looking at the one before it.
        const bool overload = index > 0 && std::string(METHODS[index - 1].name) == method.name &&
                              METHODS[index - 1].classPath == method.classPath;
        // An overload leaves its class and method cells empty and shows only its declaration and
        // signature. Of the four Native_AlertView entries, the first fills all four cells and the
        // other three fill the last two.
        text += "| " + (overload ? std::string() : simpleClassName(method.classPath)) + " | " +
                (overload ? std::string() : "`" + std::string(method.name) + "`") + " | `" +
                javaDeclaration("public static", method.name, method.signature) + "` | `" +
                method.signature + "` |\n";
    }
    // The leading line break leaves an empty line after the last row, which ends the first
    // Markdown table so that the second is not read as more rows of it.
    text += "\n| class | native method | export of libmain.so |\n| --- | --- | --- |\n";
    for (const HostCallback& callback : CALLBACKS) {
        // Each callback fills its whole row, with no grouping by name as above, and the modifiers
        // are those the host class declares the method with.
        text += "| " + simpleClassName(callback.classPath) + " | `" +
                javaDeclaration("private static native", callback.name, callback.signature) +
                "` | `" + callback.exportName + "` |\n";
    }
    return text;
}

}  // namespace platform
