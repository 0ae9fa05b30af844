#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace platform {

// The class paths of the host, as its class loader expects them.
inline constexpr const char* MAIN_ACTIVITY_CLASS = "varnek/lomat/pomerune/MainActivity";
inline constexpr const char* ALERT_UTILS_CLASS = "varnek/lomat/util/AlertUtils";
inline constexpr const char* HTTP_UTILS_CLASS = "varnek/lomat/util/HttpUtils";
inline constexpr const char* TWITTER_UTILS_CLASS = "varnek/lomat/util/TwitterUtils";
inline constexpr const char* STORE_UTILS_CLASS = "varnek/lomat/util/StoreUtils";
inline constexpr const char* WEB_VIEW_UTILS_CLASS = "varnek/lomat/util/WebViewUtils";

// Calls a static host method through the current host; no value when there is no host or the
// host cannot find the method.
std::optional<HostValue> callHost(const std::string& classPath, const std::string& method,
                                  const std::string& signature,
                                  const std::vector<HostValue>& args = {});

// Calls a host method that answers a T; the fallback when the method is missing or the host
// answers something other than a T.
template <typename T>
T callHostOr(const T& fallback, const std::string& classPath, const std::string& method,
             const std::string& signature, const std::vector<HostValue>& args = {}) {
    const std::optional<HostValue> answer = callHost(classPath, method, signature, args);
    if (!answer) {
        return fallback;
    }
    const T* value = std::get_if<T>(&*answer);
    return value ? *value : fallback;
}

}  // namespace platform
