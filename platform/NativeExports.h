#pragma once

// The entry points the host calls, on any of its threads, when a result it was asked for arrives.
// Each only records the event; the game thread runs the waiting callback at its next poll.
// The second argument is the receiving Java object or class, unused.

#include "platform/JniTypes.h"

extern "C" {

JNIEXPORT void JNICALL Java_varnek_lomat_pomerune_MainActivity_incentiveCallbackJni(
    JNIEnv* env, jobject receiver, jint amount);
JNIEXPORT void JNICALL
Java_varnek_lomat_pomerune_MainActivity_incentiveClosedCallbackJni(JNIEnv* env, jobject receiver);
JNIEXPORT void JNICALL
Java_varnek_lomat_pomerune_MainActivity_incentiveFailureCallbackJni(JNIEnv* env, jobject receiver);

JNIEXPORT void JNICALL Java_varnek_lomat_util_AlertUtils_alert0CallbackJni(JNIEnv* env,
                                                                           jobject receiver);
JNIEXPORT void JNICALL Java_varnek_lomat_util_AlertUtils_alertCallbackJni(JNIEnv* env,
                                                                          jobject receiver,
                                                                          jint index);

JNIEXPORT void JNICALL
Java_varnek_lomat_util_TwitterUtils_shareSuccessCallbackJni(JNIEnv* env, jobject receiver);
JNIEXPORT void JNICALL
Java_varnek_lomat_util_TwitterUtils_shareFailureCallbackJni(JNIEnv* env, jobject receiver);
JNIEXPORT void JNICALL Java_varnek_lomat_util_TwitterUtils_shareCancelCallbackJni(JNIEnv* env,
                                                                                  jobject receiver);
JNIEXPORT void JNICALL Java_varnek_lomat_util_TwitterUtils_shareAlwaysCallbackJni(JNIEnv* env,
                                                                                  jobject receiver);
}
