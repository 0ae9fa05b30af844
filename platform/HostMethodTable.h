#pragma once

// Every method of the phone's host that the bridge calls, and every native method through which
// the host answers: the one list the Android project, its page (docs/android.md) and the tests
// are checked against, so that none of them can drift from the others.

#include <span>
#include <string>

#include "platform/NativeExports.h"

namespace platform {

// A static method of a host class: class path, name and JNI signature.
struct HostMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

// A `private static native` method of a host class and the export of the library it binds to.
struct HostCallback {
    const char* classPath;
    const char* name;
    const char* signature;
    const char* exportName;
    // The export itself, so that the table cannot name one the library lacks.
    const void* exported;
};

std::span<const HostMethod> hostMethods();
std::span<const HostCallback> hostCallbacks();

// "public static boolean Native_X(String, int)": a JNI signature as the Java declaration.
std::string javaDeclaration(const std::string& modifiers, const std::string& name,
                            const std::string& signature);
// The two tables of docs/android.md: the host's methods (one row per name, each overload on a
// line of its own) and the native callbacks.
std::string hostTablesMarkdown();

}  // namespace platform
