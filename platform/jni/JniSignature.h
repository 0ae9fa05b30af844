#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Host.h"

namespace platform {

// The kinds of value a host method may take or answer across the bridge. Every other JNI type
// (byte, char, short, long, arrays, objects other than String) is Unsupported.
enum class JniType { Void, Boolean, Int, Float, Double, String, Unsupported };

// A parsed JNI method signature such as "(Ljava/lang/String;I)V".
class JniSignature {
  public:
    // No signature when the text is not a well-formed JNI method signature.
    static std::optional<JniSignature> parse(std::string_view text);

    const std::vector<JniType>& parameters() const { return parameters_; }
    JniType returnType() const { return returnType_; }

    // Whether a call with these arguments can be made: every type supported and every argument
    // of its parameter's type.
    bool accepts(const std::vector<HostValue>& args) const;

  private:
    JniSignature(std::vector<JniType> parameters, JniType returnType);

    std::vector<JniType> parameters_;
    JniType returnType_;
};

}  // namespace platform
