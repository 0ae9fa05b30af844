# Finds the JDK: its jni.h for the bridge's entry points and the JNI host, its JVM and javac for
# the tests that run the host against a real Java VM. FindJNI does not know every JDK directory
# (Debian's among them), so without JAVA_HOME the JDK of the javac on the path is the one used.
include_guard(DIRECTORY)

if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    find_program(POMERUNE_JAVAC_ON_PATH javac)
    if(POMERUNE_JAVAC_ON_PATH)
        file(REAL_PATH ${POMERUNE_JAVAC_ON_PATH} javac_path)
        cmake_path(GET javac_path PARENT_PATH jdk_bin)
        cmake_path(GET jdk_bin PARENT_PATH jdk_home)
        set(JAVA_HOME ${jdk_home} CACHE PATH "The JDK the JNI host is built and tested with")
    endif()
endif()

find_package(JNI QUIET COMPONENTS JVM)
find_package(Java QUIET COMPONENTS Development)
