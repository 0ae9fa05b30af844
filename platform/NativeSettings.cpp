// Remote settings, read from the host's HttpUtils. Every read hands its default to the host too,
// which answers it for a key it does not know.

#include "platform/HostCalls.h"
#include "platform/Native.h"

using platform::callHostOr;
using platform::HTTP_UTILS_CLASS;

bool Native_InitPronounce() {
    return callHostOr(false, HTTP_UTILS_CLASS, "Native_InitPronounce", "()Z");
}

bool Native_HasPronounceLoaded() {
    return callHostOr(false, HTTP_UTILS_CLASS, "Native_HasPronounceLoaded", "()Z");
}

int Native_GetIntPronounce(const std::string& key, int def) {
    return callHostOr(def, HTTP_UTILS_CLASS, "Native_GetIntPronounce", "(Ljava/lang/String;I)I",
                      {key, def});
}

float Native_GetFloatPronounce(const std::string& key, float def) {
    return callHostOr(def, HTTP_UTILS_CLASS, "Native_GetFloatPronounce", "(Ljava/lang/String;F)F",
                      {key, def});
}

double Native_GetDoublePronounce(const std::string& key, double def) {
    return callHostOr(def, HTTP_UTILS_CLASS, "Native_GetDoublePronounce", "(Ljava/lang/String;D)D",
                      {key, def});
}

bool Native_GetBoolPronounce(const std::string& key, bool def) {
    return callHostOr(def, HTTP_UTILS_CLASS, "Native_GetBoolPronounce", "(Ljava/lang/String;Z)Z",
                      {key, def});
}

std::string Native_GetStringPronounce(const std::string& key, const std::string& def) {
    return callHostOr(def, HTTP_UTILS_CLASS, "Native_GetStringPronounce",
                      "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", {key, def});
}

// The store review build is told apart by the setting "sub"; without a host it counts as one.
bool Native_IsInSubmit() {
    return Native_GetIntPronounce("sub", 1) == 1;
}
