/*
 * Makes a static Java call out of a class path, a method name, a JNI signature and host values.
 * callStatic checks the values against the parsed signature, gets an environment for the calling
 * thread, finds the class and the method, converts the arguments and leaves the call itself to
 * callJava. No value comes back when a step before the call fails, while an exception thrown by
 * the Java method gives a zero value instead. Two scope objects clean up: LocalReferences at the
 * end of each call and the thread-local ThreadAttachment at the end of the thread.
 */
#include "platform/jni/JniHost.h"

#include <cstdio>
#include <string_view>
#include <variant>

#include "platform/jni/HostClassCache.h"
#include "platform/jni/JniSignature.h"
#include "platform/jni/Utf16.h"

namespace platform {

namespace {

constexpr jint REQUIRED_JNI_VERSION = JNI_VERSION_1_6;

void logProblem(const std::string& description, std::string_view problem) {
    // A string_view need not end in a zero byte, so the length is passed as the precision.
    std::fprintf(stderr, "pomerune: host method %s: %.*s\n", description.c_str(),
                 static_cast<int>(problem.size()), problem.data());
}

// Detaches the thread from the VM when the thread ends, if this host attached it.
class ThreadAttachment {
  public:
    ThreadAttachment() = default;
    ThreadAttachment(const ThreadAttachment&) = delete;
    ThreadAttachment& operator=(const ThreadAttachment&) = delete;
    ~ThreadAttachment() {
        // The pointer stays null on threads that were attached before this host saw them, so those
        // are left attached.
        if (vm_) {
            vm_->DetachCurrentThread();
        }
    }

    void remember(JavaVM* vm) { vm_ = vm; }

  private:
    JavaVM* vm_ = nullptr;
};

// One per thread, so its destructor runs on the very thread that has to be detached;
// DetachCurrentThread works on no other.
thread_local ThreadAttachment t_attachment;

// Deletes every local reference made during one call, however the call ends.
class LocalReferences {
  public:
    explicit LocalReferences(JNIEnv* env) : env_(env) {}
    LocalReferences(const LocalReferences&) = delete;
    LocalReferences& operator=(const LocalReferences&) = delete;
    ~LocalReferences() {
        // A natively attached thread does not return to Java after each call, so without this its
        // local references would pile up until it detaches.
        for (const jobject reference : references_) {
            env_->DeleteLocalRef(reference);
        }
    }

    template <typename Reference>
    Reference keep(Reference reference) {
        // Null passes through unrecorded, so callers can wrap a JNI call directly and test the
        // result afterwards.
        if (reference) {
            references_.push_back(reference);
        }
        return reference;
    }

  private:
    JNIEnv* const env_;
    std::vector<jobject> references_;
};

// Writes a pending Java exception to stderr and clears it; tells whether there was one.
bool clearException(JNIEnv* env, const std::string& description) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    logProblem(description, "threw an exception");
    // Must come before ExceptionClear, as it prints the exception that is still pending.
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

jstring newJavaString(JNIEnv* env, const std::string& utf8) {
    const std::u16string utf16 = utf8ToUtf16(utf8);
    static_assert(sizeof(char16_t) == sizeof(jchar));
    // The length counts UTF-16 units, not bytes, and is passed explicitly, so a zero character
    // inside the text does not cut it short.
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                          static_cast<jsize>(utf16.size()));
}

std::string fromJavaString(JNIEnv* env, jstring string) {
    if (!string) {
        return {};
    }
    // GetStringLength counts UTF-16 units as well, so the buffer is exactly as long as the region
    // copied into it.
    std::u16string utf16(static_cast<std::size_t>(env->GetStringLength(string)), u'\0');
    env->GetStringRegion(string, 0, static_cast<jsize>(utf16.size()),
                         reinterpret_cast<jchar*>(utf16.data()));
    return utf16ToUtf8(utf16);
}

// The arguments as JNI values; no values when a Java string could not be made.
std::optional<std::vector<jvalue>> toJavaArguments(JNIEnv* env, LocalReferences& locals,
                                                   const std::vector<HostValue>& args) {
    // A jvalue is a union without a type tag: the member written below must be the one the
    // signature names for that position. JniSignature::accepts has made sure of that before this
    // runs.
    std::vector<jvalue> values(args.size());
    for (std::size_t index = 0; index < args.size(); ++index) {
        jvalue& value = values[index];
        const HostValue& arg = args[index];
        if (const bool* flag = std::get_if<bool>(&arg)) {
            value.z = *flag ? JNI_TRUE : JNI_FALSE;
        } else if (const int* number = std::get_if<int>(&arg)) {
            value.i = *number;
        } else if (const float* real = std::get_if<float>(&arg)) {
            value.f = *real;
        } else if (const double* wide = std::get_if<double>(&arg)) {
            value.d = *wide;
        } else if (const std::string* text = std::get_if<std::string>(&arg)) {
            value.l = locals.keep(newJavaString(env, *text));
            // NewString answers null with an exception pending; callStatic clears it and gives up
            // the call.
            if (!value.l) {
                return std::nullopt;
            }
        }
    }
    return values;
}

// Calls the method and turns its answer into a host value; a thrown exception answers the
// type's zero.
HostValue callJava(JNIEnv* env, LocalReferences& locals, jclass hostClass, jmethodID methodId,
                   JniType returnType, const jvalue* args, const std::string& description) {
    switch (returnType) {
        case JniType::Boolean: {
            const jboolean answer = env->CallStaticBooleanMethodA(hostClass, methodId, args);
            // clearException stands first so that it runs whatever the answer was; behind the && a
            // false answer would skip it and leave the exception pending.
            return !clearException(env, description) && answer == JNI_TRUE;
        }
        case JniType::Int: {
            const jint answer = env->CallStaticIntMethodA(hostClass, methodId, args);
            return clearException(env, description) ? 0 : static_cast<int>(answer);
        }
        case JniType::Float: {
            const jfloat answer = env->CallStaticFloatMethodA(hostClass, methodId, args);
            return clearException(env, description) ? 0.0f : static_cast<float>(answer);
        }
        case JniType::Double: {
            const jdouble answer = env->CallStaticDoubleMethodA(hostClass, methodId, args);
            return clearException(env, description) ? 0.0 : static_cast<double>(answer);
        }
        case JniType::String: {
            // After an exception the reference is null, which keep ignores.
            const jobject answer =
                locals.keep(env->CallStaticObjectMethodA(hostClass, methodId, args));
            if (clearException(env, description)) {
                return std::string();
            }
            // The cast holds because the method was looked up by a signature whose return type is
            // java/lang/String. A null string becomes an empty one.
            return fromJavaString(env, static_cast<jstring>(answer));
        }
        case JniType::Void:
        case JniType::Unsupported:  // refused before the lookup
            break;
    }
    env->CallStaticVoidMethodA(hostClass, methodId, args);
    clearException(env, description);
    return std::monostate();
}

}  // namespace

std::optional<HostValue> JniHost::callStatic(const std::string& classPath,
                                             const std::string& method,
                                             const std::string& signature,
                                             const std::vector<HostValue>& args) {
    const std::string description = classPath + "." + method + signature;
    const std::optional<JniSignature> parsed = JniSignature::parse(signature);
    // The CallStatic...MethodA functions do not check argument types, so a mismatch has to be
    // stopped here. This also comes before the thread is attached, so a refused call never touches
    // the VM.
    if (!parsed || !parsed->accepts(args)) {
        logProblem(description, "cannot be called with these arguments");
        return std::nullopt;
    }
    JNIEnv* const env = attachCurrentThread();
    if (!env) {
        logProblem(description, "this thread cannot be attached to the Java VM");
        return std::nullopt;
    }

    // Lives until callJava has returned, by which time a Java string answer has already been
    // copied into a std::string.
    LocalReferences locals(env);
    // The cached class is a global reference shared by later calls, so it must not go into locals,
    // which would pass it to DeleteLocalRef.
    jclass hostClass = cachedHostClass(classPath);
    if (!hostClass) {
        hostClass = locals.keep(env->FindClass(classPath.c_str()));
    }
    if (!hostClass) {
        env->ExceptionClear();
        return std::nullopt;
    }
    // The full signature takes part in the lookup, so an overload with other parameters or another
    // return type is not found.
    const jmethodID methodId = env->GetStaticMethodID(hostClass, method.c_str(), signature.c_str());
    if (!methodId) {
        env->ExceptionClear();
        return std::nullopt;
    }
    const std::optional<std::vector<jvalue>> javaArgs = toJavaArguments(env, locals, args);
    if (!javaArgs) {
        clearException(env, description);
        return std::nullopt;
    }
    return callJava(env, locals, hostClass, methodId, parsed->returnType(), javaArgs->data(),
                    description);
}

JNIEnv* JniHost::attachCurrentThread() const {
    void* env = nullptr;
    const jint state = vm_->GetEnv(&env, REQUIRED_JNI_VERSION);
    if (state == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    // Only a detached thread is worth attaching; any other state, such as an unsupported JNI
    // version, ends here.
    if (state != JNI_EDETACHED) {
        return nullptr;
    }
    JNIEnv* attached = nullptr;
    // Android's jni.h hands the environment back as JNIEnv**, the JDK's as void**.
#if defined(__ANDROID__)
    const jint result = vm_->AttachCurrentThread(&attached, nullptr);
#else
    const jint result = vm_->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr);
#endif
    if (result != JNI_OK) {
        return nullptr;
    }
    // Reached only when the attachment was made here, which is what entitles the thread-local
    // object to undo it.
    t_attachment.remember(vm_);
    return attached;
}

}  // namespace platform
