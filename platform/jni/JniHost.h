#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace platform {

// The host on the other side of JNI: every call looks up a static method of a Java class and
// calls it on the calling thread, which is attached to the Java VM first if it is not yet (and
// detached again when it ends). Java exceptions never come back: they are written to stderr and
// cleared, and the call answers false, 0 or an empty string.
class JniHost final : public Host {
  public:
    explicit JniHost(JavaVM* vm) : vm_(vm) {}

    std::optional<HostValue> callStatic(const std::string& classPath, const std::string& method,
                                        const std::string& signature,
                                        const std::vector<HostValue>& args) override;

  private:
    JNIEnv* attachCurrentThread() const;

    JavaVM* const vm_;
};

}  // namespace platform
