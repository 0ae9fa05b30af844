/*
 * Forwards each call to whichever host is current at that moment.
 */
#include "platform/HostCalls.h"

#include <memory>

namespace platform {

std::optional<HostValue> callHost(const std::string& classPath, const std::string& method,
                                  const std::string& signature,
                                  const std::vector<HostValue>& args) {
    // This copy keeps the host alive if setHost() replaces it during the call.
    const std::shared_ptr<Host> host = currentHost();
    if (!host) {
        return std::nullopt;
    }
    return host->callStatic(classPath, method, signature, args);
}

}  // namespace platform
