// The JNI layer: keeps the Java VM, gives each thread its JNI environment
// (attached on first use, detached when the thread ends), looks up static and
// instance methods by class path, name and descriptor, and converts strings.
// Every lookup checks and clears a pending Java exception, so a missing class
// or method leaves the environment clean and just reports "not found" (it
// prints nothing: the caller decides whether a missing method is worth a line).
//
//   JniMethodInfo m;
//   if (JniHelper::getStaticMethodInfo(m, "org/example/app/GameActivity", "hideMore",
//   "()Lorg/example/app/GameActivity;")) {
//       jobject r = m.env->CallStaticObjectMethod(m.classID, m.methodID);
//       JniHelper::clearPendingException(m.env, "hideMore");
//       m.env->DeleteLocalRef(r);
//       m.env->DeleteLocalRef(m.classID);
//   }
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference: the caller deletes it
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* javaVM();
    // The calling thread's environment, attaching the thread when needed; null without a VM.
    static JNIEnv* env();

    // Looks up a static method; false (and no pending exception) when the class or method is missing.
    static bool getStaticMethodInfo(JniMethodInfo& info, const std::string& classPath, const std::string& method,
                                    const std::string& signature);
    // The same for an instance method.
    static bool getMethodInfo(JniMethodInfo& info, const std::string& classPath, const std::string& method,
                              const std::string& signature);

    // A new local Java string holding the UTF-8 text (null if the VM is out of memory).
    static jstring newString(JNIEnv* env, std::string_view utf8);
    // The text of a Java string as UTF-8 ("" for null).
    static std::string toString(JNIEnv* env, jstring text);

    // Describes and clears a pending Java exception; true when there was one.
    static bool clearPendingException(JNIEnv* env, const std::string& during);
    // Clears a pending exception without a word (a failed lookup is an
    // answer, not an error); true when there was one.
    static bool clearSilently(JNIEnv* env);
};

}  // namespace engine
