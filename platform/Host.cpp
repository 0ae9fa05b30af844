/*
 * Keeps the current host in a function-local static, built on first use whatever the static
 * initialisation order.
 */
#include "platform/Host.h"

#include <utility>

namespace platform {

namespace {

std::shared_ptr<Host>& hostSlot() {
    static std::shared_ptr<Host> host;
    return host;
}

}  // namespace

void setHost(std::shared_ptr<Host> host) {
    hostSlot() = std::move(host);
}

std::shared_ptr<Host> currentHost() {
    return hostSlot();
}

}  // namespace platform
