#pragma once

// The types of the Java_ entry points. With the JDK's headers at hand they come from jni.h, so the
// entry points are compiled against the real declarations; without them, opaque types of the same
// names and layout keep the entry points' ABI the same.
#if defined(POMERUNE_HAVE_JNI_H)
#include <jni.h>
#else
struct JNIEnv_;
typedef JNIEnv_ JNIEnv;
class _jobject;
typedef _jobject* jobject;
typedef int jint;
#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL
#endif
