#pragma once

#include <jni.h>

#include <string>

namespace platform {

// The host's classes, looked up once on a thread that Java started (in JNI_OnLoad) and kept as
// global references. A thread the game starts itself and attaches to the VM finds classes through
// the system class loader only, which does not know the app's classes: the JNI host asks this
// cache first. Empty until filled; the desktop tests never fill it.

// Looks up the six host classes of the bridge with `env`; a class that is missing is left out.
void cacheHostClasses(JNIEnv* env);
// The cached class of that path; null when it was not cached.
jclass cachedHostClass(const std::string& classPath);

}  // namespace platform
