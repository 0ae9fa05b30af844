/*
 * Prints a recorded host call as class path, method, signature and argument list. GoogleTest finds
 * PrintTo by argument-dependent lookup, so it has to stay in the namespace of RecordedCall.
 */
#pragma once

#include <ostream>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/RecordingHost.h"

namespace platform {

// Readable failure messages for recorded host calls.
inline void PrintTo(const RecordedCall& call, std::ostream* out) {
    *out << call.classPath << "." << call.method << " " << call.signature << " (";
    const char* separator = "";
    for (const HostValue& arg : call.args) {
        *out << separator;
        std::visit(
            [out](const auto& value) {
                using Value = std::decay_t<decltype(value)>;
                // std::monostate has no stream operator and needs its own branch. Quotes keep
                // empty text visible: an empty string and 5 print as ("", 5).
                if constexpr (std::is_same_v<Value, std::monostate>) {
                    *out << "void";
                } else if constexpr (std::is_same_v<Value, std::string>) {
                    *out << '"' << value << '"';
                } else {
                    *out << std::boolalpha << value;
                }
            },
            arg);
        separator = ", ";
    }
    *out << ")";
}

}  // namespace platform
