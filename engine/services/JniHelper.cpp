#include "engine/services/JniHelper.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/services/Utf16.h"

namespace engine {
namespace {

std::atomic<JavaVM*> javaVm{nullptr};

// Detaches a thread this layer attached, when the thread ends.
struct AttachedThread {
    // Stays null on threads that were already attached when env() was called; those are not ours
    // to detach.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
// Being thread-local, it is destroyed on the ending thread itself, which is the one
// DetachCurrentThread acts on.
thread_local AttachedThread attachedThread;

bool lookUp(JniMethodInfo& info, const std::string& classPath, const std::string& method, const std::string& signature,
            bool isStatic) {
    info = JniMethodInfo{};
    JNIEnv* env = JniHelper::env();
    if (!env) return false;
    jclass cls = env->FindClass(classPath.c_str());
    if (JniHelper::clearSilently(env) || !cls) {
        if (cls) env->DeleteLocalRef(cls);
        return false;
    }
    jmethodID id = isStatic ? env->GetStaticMethodID(cls, method.c_str(), signature.c_str())
                            : env->GetMethodID(cls, method.c_str(), signature.c_str());
    if (JniHelper::clearSilently(env) || !id) {
        env->DeleteLocalRef(cls);
        return false;
    }
    info = JniMethodInfo{env, cls, id};
    return true;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { javaVm.store(vm); }

JavaVM* JniHelper::javaVM() { return javaVm.load(); }

JNIEnv* JniHelper::env() {
    JavaVM* vm = javaVm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    // Already attached, by Java or by an earlier call here. attachedThread is left as it is, so
    // only a thread attached below is detached at its end.
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) {
        log("JNI: GetEnv failed (%d)", static_cast<int>(status));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log("JNI: AttachCurrentThread failed");
        return nullptr;
    }
    attachedThread.vm = vm;
    return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const std::string& classPath, const std::string& method,
                                    const std::string& signature) {
    return lookUp(info, classPath, method, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const std::string& classPath, const std::string& method,
                              const std::string& signature) {
    return lookUp(info, classPath, method, signature, false);
}

jstring JniHelper::newString(JNIEnv* env, std::string_view utf8) {
    // Built from UTF-16: NewStringUTF wants modified UTF-8, which text outside the BMP is not.
    std::u16string units = utf8ToUtf16(utf8);
    // The cast below reads char16_t units as jchar, so both must have the same size.
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length counts UTF-16 units, not bytes or characters: one emoji outside the BMP is 4
    // bytes of UTF-8 but 2 units here.
    jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    clearPendingException(env, "NewString");
    return text;
}

std::string JniHelper::toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    jsize length = env->GetStringLength(text);
    // GetStringRegion copies into this buffer, so there are no borrowed characters to release
    // afterwards. The length is again in UTF-16 units.
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    clearPendingException(env, "GetStringRegion");
    return utf16ToUtf8(units);
}

// ExceptionDescribe needs the exception still pending, so it must come before ExceptionClear.
// `during` only names the step in the log.
bool JniHelper::clearPendingException(JNIEnv* env, const std::string& during) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();  // the Java stack trace, on standard error
    env->ExceptionClear();
    log("JNI: Java exception during %s (cleared)", during.c_str());
    return true;
}

bool JniHelper::clearSilently(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace engine
