// The game as the Android app's native library (libmain.so). SDL's Android activity loads it,
// which runs JNI_OnLoad on the loading Java thread, and later calls SDL_main on a thread of SDL's
// own: the game thread, where every frame, touch and bridge call of the game runs.
#include <SDL.h>
#include <jni.h>

#include <memory>

#include "app/GameApplication.h"
#include "engine/app/RunApplication.h"
#include "engine/assets/FileUtils.h"
#include "platform/Host.h"
#include "platform/jni/HostClassCache.h"
#include "platform/jni/JniHost.h"

namespace {

constexpr jint JNI_VERSION = JNI_VERSION_1_6;
// Where SDL keeps the app's files (on Android its internal storage).
constexpr const char* ORGANISATION = "varnek.lomat";
constexpr const char* APPLICATION = "pomerune";

// Set once while the library loads, before SDL_main can run.
JavaVM* g_javaVm = nullptr;

}  // namespace

// The VM is kept for the game thread, which the JNI host attaches on its first call; the host
// classes are looked up here, where the app's class loader is at hand, for the same thread.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION) != JNI_OK) {
        return JNI_ERR;
    }
    g_javaVm = vm;
    platform::cacheHostClasses(static_cast<JNIEnv*>(env));
    return JNI_VERSION;
}

extern "C" int SDL_main(int, char*[]) {
    if (!g_javaVm) {
        return 1;
    }
    // Pictures, sounds and fonts are read from the APK's assets through SDL's streams.
    engine::FileUtils::getInstance().setPackageAssets(true);
    if (char* dataDir = SDL_GetPrefPath(ORGANISATION, APPLICATION)) {
        engine::FileUtils::getInstance().setWritablePath(dataDir);
        SDL_free(dataDir);
    }
    platform::setHost(std::make_shared<platform::JniHost>(g_javaVm));
    GameApplication application;
    const int status = engine::runApplication(application, engine::AppOptions{}, APPLICATION);
    platform::setHost(nullptr);
    return status;
}
