#pragma once

#include <jni.h>

// The one Java VM of the test process, created on first use with the test host classes on its
// class path; none when it cannot be created. A process can create only one.
JavaVM* testJavaVm();
