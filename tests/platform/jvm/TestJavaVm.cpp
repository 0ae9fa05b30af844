/*
 * Creates the Java VM on the first call and returns the same pointer from then on. The initializer
 * of the static runs once, even with several threads calling, so a failed creation stays null and
 * is not tried again.
 */
#include "tests/platform/jvm/TestJavaVm.h"

#include <string>
#include <vector>

JavaVM* testJavaVm() {
    static JavaVM* const vm = [] {
        std::string classPath = "-Djava.class.path=" POMERUNE_TEST_HOST_JAR;
        std::string bridge = "-Dpomerune.bridge=" POMERUNE_BRIDGE_LIBRARY;
        std::string checkJni = "-Xcheck:jni";
        std::string smallHeap = "-Xmx64m";
        std::string serialCollector = "-XX:+UseSerialGC";
        std::vector<JavaVMOption> options;
        for (std::string* option : {&classPath, &bridge, &checkJni, &smallHeap, &serialCollector}) {
            // The options point into the strings above, which therefore have to live until
            // JNI_CreateJavaVM returns.
            options.push_back(JavaVMOption{option->data(), nullptr});
        }
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_6;
        arguments.nOptions = static_cast<jint>(options.size());
        arguments.options = options.data();
        // An option the VM does not know makes the creation fail instead of being skipped.
        arguments.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        void* env = nullptr;
        return JNI_CreateJavaVM(&created, &env, &arguments) == JNI_OK ? created : nullptr;
    }();
    return vm;
}
