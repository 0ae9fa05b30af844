/*
 * Parses JNI method signatures and checks host values against them. parse walks a string_view from
 * the front, with takeFieldType cutting off one type at a time. A type the bridge cannot carry
 * still parses, as Unsupported, and is turned down later by accepts; only malformed text gives no
 * signature.
 */
#include "platform/jni/JniSignature.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Reads one field type from the front of text and removes it; no type when malformed.
std::optional<JniType> takeFieldType(std::string_view& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const char code = text.front();
    text.remove_prefix(1);
    switch (code) {
        case 'Z':
            return JniType::Boolean;
        case 'I':
            return JniType::Int;
        case 'F':
            return JniType::Float;
        case 'D':
            return JniType::Double;
        case 'B':
        case 'C':
        case 'S':
        case 'J':
            return JniType::Unsupported;
        case '[': {
            // The element type is read by recursion, so "[[I" is consumed whole and the next
            // parameter starts at the right place.
            if (!takeFieldType(text)) {
                return std::nullopt;
            }
            return JniType::Unsupported;
        }
        case 'L': {
            const std::size_t end = text.find(';');
            // The 'L' is already gone, so a semicolon at position 0 means an empty class name, as
            // in "L;".
            if (end == 0 || end == std::string_view::npos) {
                return std::nullopt;
            }
            const std::string_view className = text.substr(0, end);
            text.remove_prefix(end + 1);
            return className == "java/lang/String" ? JniType::String : JniType::Unsupported;
        }
        default:
            return std::nullopt;
    }
}

bool holds(const HostValue& value, JniType type) {
    switch (type) {
        case JniType::Boolean:
            return std::holds_alternative<bool>(value);
        case JniType::Int:
            return std::holds_alternative<int>(value);
        case JniType::Float:
            return std::holds_alternative<float>(value);
        case JniType::Double:
            return std::holds_alternative<double>(value);
        case JniType::String:
            return std::holds_alternative<std::string>(value);
        case JniType::Void:
        case JniType::Unsupported:
            // No argument can satisfy these, so a single unsupported parameter makes accepts
            // refuse the whole call.
            return false;
    }
    return false;
}

}  // namespace

JniSignature::JniSignature(std::vector<JniType> parameters, JniType returnType)
    : parameters_(std::move(parameters)), returnType_(returnType) {}

std::optional<JniSignature> JniSignature::parse(std::string_view text) {
    if (text.empty() || text.front() != '(') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    std::vector<JniType> parameters;
    // For "(Ljava/lang/String;I)V" this collects String and Int and stops with ")V" left.
    while (!text.empty() && text.front() != ')') {
        const std::optional<JniType> parameter = takeFieldType(text);
        if (!parameter) {
            return std::nullopt;
        }
        parameters.push_back(*parameter);
    }
    // The text ran out before the closing parenthesis.
    if (text.empty()) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    // Void is handled here because takeFieldType rejects 'V', which keeps it from being a
    // parameter.
    if (text == "V") {
        return JniSignature(std::move(parameters), JniType::Void);
    }
    const std::optional<JniType> returnType = takeFieldType(text);
    // Text left after the return type is malformed, as in "()II".
    if (!returnType || !text.empty()) {
        return std::nullopt;
    }
    return JniSignature(std::move(parameters), *returnType);
}

bool JniSignature::accepts(const std::vector<HostValue>& args) const {
    // The sizes must be compared first: std::equal reads as many parameters as there are arguments
    // and would run past the end of a shorter list.
    return returnType_ != JniType::Unsupported && args.size() == parameters_.size() &&
           std::equal(args.begin(), args.end(), parameters_.begin(), holds);
}

}  // namespace platform
