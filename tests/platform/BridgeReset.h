#pragma once

#include <memory>

#include "platform/Host.h"
#include "platform/Native.h"
#include "platform/RecordingHost.h"

// The bridge keeps its pending callbacks for the whole process; this drops them all, discards any
// event not yet polled and leaves the bridge without a host, as at start-up.
inline void resetBridge() {
    const auto host = std::make_shared<platform::RecordingHost>();
    host->answer("varnek/lomat/util/AlertUtils", "Native_AlertView",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", std::monostate());
    platform::setHost(host);
    Native_AdInsentiveShow({}, {}, {});
    Native_AlertView("", "", "", NativeCallback());
    Native_TwitterPost("", "", "", {}, {}, {}, {});
    platform::setHost(nullptr);
}
