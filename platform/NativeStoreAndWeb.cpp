// Store pages, the review prompt and web pages of the host.

#include "platform/HostCalls.h"
#include "platform/Native.h"

using platform::callHost;
using platform::callHostOr;
using platform::STORE_UTILS_CLASS;
using platform::WEB_VIEW_UTILS_CLASS;

namespace {

// An unanswered question reads as false, so the callers below cannot tell a no from a missing host
// method.
bool askStore(const char* method) {
    return callHostOr(false, STORE_UTILS_CLASS, method, "()Z");
}

}  // namespace

// Both overloads use the same host method name; only the signature tells them apart, so each needs
// its own entry in a host that looks methods up by signature.
void Native_OpenStore() {
    callHost(STORE_UTILS_CLASS, "Native_OpenStore", "()V");
}

void Native_OpenStore(const std::string& packageId) {
    callHost(STORE_UTILS_CLASS, "Native_OpenStore", "(Ljava/lang/String;)V", {packageId});
}

bool Native_CheckStorePageExists() {
    return askStore("Native_CheckStorePageExists");
}

bool Native_CheckStorePageExists(const std::string& packageId) {
    return callHostOr(false, STORE_UTILS_CLASS, "Native_CheckStorePageExists",
                      "(Ljava/lang/String;)Z", {packageId});
}

// Returns before the player has chosen; the choice is read later through the three
// Native_ReviewHas queries. The order of the labels matters, since the desktop host judges the
// answer by position: 0 review, 1 later, 2 never.
void Native_ReviewPromptShow(const std::string& title, const std::string& message,
                             const std::string& reviewButton, const std::string& laterButton,
                             const std::string& neverButton) {
    callHost(STORE_UTILS_CLASS, "Native_ReviewPromptShow",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
             "Ljava/lang/String;)V",
             {title, message, reviewButton, laterButton, neverButton});
}

bool Native_ReviewHasDone() {
    return askStore("Native_ReviewHasDone");
}

bool Native_ReviewHasRejected() {
    return askStore("Native_ReviewHasRejected");
}

// Asked of the host rather than worked out from the other two: when the host does not answer, all
// three are false, and that must not pass for "not yet".
bool Native_ReviewHasNotYet() {
    return askStore("Native_ReviewHasNotYet");
}

void Native_OpenWebPage(const std::string& url) {
    callHost(WEB_VIEW_UTILS_CLASS, "Native_OpenWebPage", "(Ljava/lang/String;)V", {url});
}

void Native_OpenWebView(const std::string& url) {
    callHost(WEB_VIEW_UTILS_CLASS, "Native_OpenWebView", "(Ljava/lang/String;)V", {url});
}

void Native_CloseWebView() {
    callHost(WEB_VIEW_UTILS_CLASS, "Native_CloseWebView", "()V");
}
