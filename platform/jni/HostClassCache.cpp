/*
 * Keeps one global reference per host class in a map; both functions hold the same mutex while
 * they touch it.
 */
#include "platform/jni/HostClassCache.h"

#include <map>
#include <mutex>

#include "platform/HostCalls.h"

namespace platform {

namespace {

// Filled once, while the library loads; read from the game's thread afterwards.
std::mutex g_lock;
std::map<std::string, jclass>& classes() {
    static std::map<std::string, jclass> cached;
    return cached;
}

}  // namespace

void cacheHostClasses(JNIEnv* env) {
    const std::lock_guard<std::mutex> hold(g_lock);
    for (const char* path : {MAIN_ACTIVITY_CLASS, ALERT_UTILS_CLASS, HTTP_UTILS_CLASS,
                             TWITTER_UTILS_CLASS, STORE_UTILS_CLASS, WEB_VIEW_UTILS_CLASS}) {
        // A repeated call keeps the reference already stored; overwriting it would leak the old
        // global reference.
        if (classes().count(path) != 0) {
            continue;
        }
        const jclass local = env->FindClass(path);
        if (!local) {
            // A failed FindClass leaves a Java exception pending, which must be cleared before the
            // next lookup.
            env->ExceptionClear();
            continue;
        }
        // A local reference ends with its native call and thread, so the map needs a global one.
        classes()[path] = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
}

jclass cachedHostClass(const std::string& classPath) {
    const std::lock_guard<std::mutex> hold(g_lock);
    const auto found = classes().find(classPath);
    return found == classes().end() ? nullptr : found->second;
}

}  // namespace platform
