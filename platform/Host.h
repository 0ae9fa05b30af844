#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A value crossing to or from the host: std::monostate stands for a method returning nothing.
using HostValue = std::variant<std::monostate, bool, int, float, double, std::string>;

// The other side of the bridge, reached the way JNI reaches Java: a static method is looked up by
// class path ("varnek/lomat/util/AlertUtils"), method name and JNI signature, then called.
class Host {
  public:
    virtual ~Host() = default;

    // The method's answer, or no value when the class or method cannot be found. A method that
    // fails inside the host answers false, 0 or an empty string, as its return type asks.
    virtual std::optional<HostValue> callStatic(const std::string& classPath,
                                                const std::string& method,
                                                const std::string& signature,
                                                const std::vector<HostValue>& args) = 0;
};

// The host every Native_ operation talks to; none until one is set, and then every operation
// answers its default. Game thread only.
void setHost(std::shared_ptr<Host> host);
std::shared_ptr<Host> currentHost();

}  // namespace platform
