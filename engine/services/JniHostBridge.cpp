#include "engine/services/JniHostBridge.h"

#include "engine/core/Log.h"
#include "engine/services/JniHelper.h"

namespace engine {
namespace {

constexpr std::string_view kStringParameter = "Ljava/lang/String;";

// What a descriptor asks for, in the shapes this bridge can call.
struct CallShape {
    bool takesString = false;
    char result = 'V';  // the descriptor's return type letter ('L' also for arrays)
};

std::optional<CallShape> shapeOf(const std::string& signature) {
    size_t close = signature.find(')');
    if (signature.empty() || signature[0] != '(' || close == std::string::npos || close + 1 >= signature.size())
        return std::nullopt;
    std::string_view parameters = std::string_view(signature).substr(1, close - 1);
    CallShape shape;
    if (parameters == kStringParameter)
        shape.takesString = true;
    else if (!parameters.empty())
        return std::nullopt;
    shape.result = signature[close + 1] == '[' ? 'L' : signature[close + 1];
    if (std::string_view("VLZBCSIJFD").find(shape.result) == std::string_view::npos) return std::nullopt;
    return shape;
}

// Calls the method by its result type, dropping the result. True when Java threw.
bool callIgnoringResult(JNIEnv* env, jclass cls, jmethodID id, char result, jstring arg, bool takesString) {
    jvalue args[1];
    args[0].l = arg;
    const jvalue* a = takesString ? args : nullptr;
    switch (result) {
        case 'V': env->CallStaticVoidMethodA(cls, id, a); break;
        case 'L': {
            jobject out = env->CallStaticObjectMethodA(cls, id, a);
            if (out) env->DeleteLocalRef(out);
            break;
        }
        case 'Z': env->CallStaticBooleanMethodA(cls, id, a); break;
        case 'B': env->CallStaticByteMethodA(cls, id, a); break;
        case 'C': env->CallStaticCharMethodA(cls, id, a); break;
        case 'S': env->CallStaticShortMethodA(cls, id, a); break;
        case 'I': env->CallStaticIntMethodA(cls, id, a); break;
        case 'J': env->CallStaticLongMethodA(cls, id, a); break;
        case 'F': env->CallStaticFloatMethodA(cls, id, a); break;
        case 'D': env->CallStaticDoubleMethodA(cls, id, a); break;
    }
    return env->ExceptionCheck();
}

}  // namespace

JniHostBridge& JniHostBridge::shared() {
    static JniHostBridge bridge;
    return bridge;
}

bool JniHostBridge::callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                               const std::optional<std::string>& arg) {
    std::optional<CallShape> shape = shapeOf(signature);
    if (!shape || (arg && !shape->takesString)) {
        log("JNI: cannot call %s.%s%s with %s", classPath.c_str(), method.c_str(), signature.c_str(),
            arg ? "a string" : "no argument");
        traceHostCall(classPath, method, signature, arg, false);
        return false;
    }
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, classPath, method, signature)) {
        traceHostCall(classPath, method, signature, arg, false);
        return false;
    }
    JNIEnv* env = info.env;
    jstring text = arg ? JniHelper::newString(env, *arg) : nullptr;
    bool threw = callIgnoringResult(env, info.classID, info.methodID, shape->result, text, shape->takesString);
    JniHelper::clearPendingException(env, classPath + "." + method);
    if (text) env->DeleteLocalRef(text);
    env->DeleteLocalRef(info.classID);
    traceHostCall(classPath, method, signature, arg, true, threw ? Json{{"exception", true}} : Json::object());
    return true;
}

std::optional<std::string> JniHostBridge::callStaticString(const std::string& classPath, const std::string& method,
                                                           const std::string& signature) {
    if (signature != "()Ljava/lang/String;") {
        log("JNI: %s.%s%s does not return a String", classPath.c_str(), method.c_str(), signature.c_str());
        traceHostCall(classPath, method, signature, std::nullopt, false);
        return std::nullopt;
    }
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, classPath, method, signature)) {
        traceHostCall(classPath, method, signature, std::nullopt, false);
        return std::nullopt;
    }
    JNIEnv* env = info.env;
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(info.classID, info.methodID));
    bool threw = JniHelper::clearPendingException(env, classPath + "." + method);
    std::optional<std::string> result;
    if (text && !threw) result = JniHelper::toString(env, text);
    if (text) env->DeleteLocalRef(text);
    env->DeleteLocalRef(info.classID);
    Json extra = {{"result", result ? Json(*result) : Json(nullptr)}};
    if (threw) extra["exception"] = true;
    traceHostCall(classPath, method, signature, std::nullopt, true, extra);
    return result;
}

}  // namespace engine

