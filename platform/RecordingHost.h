#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Host.h"

namespace platform {

// One call as the host received it.
struct RecordedCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<HostValue> args;

    bool operator==(const RecordedCall&) const = default;
};

// A host for tests: remembers every call in order and answers the values it was given, per class,
// method and signature; every other method counts as missing.
class RecordingHost final : public Host {
  public:
    void answer(const std::string& classPath, const std::string& method,
                const std::string& signature, HostValue value);

    const std::vector<RecordedCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    std::optional<HostValue> callStatic(const std::string& classPath, const std::string& method,
                                        const std::string& signature,
                                        const std::vector<HostValue>& args) override;

  private:
    using MethodKey = std::tuple<std::string, std::string, std::string>;

    std::map<MethodKey, HostValue> answers_;
    std::vector<RecordedCall> calls_;
};

}  // namespace platform
