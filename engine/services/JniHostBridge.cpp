/*
 * Calls Java methods through JNI from a class path, a method name and a descriptor, and traces
 * each attempt whether or not it reached Java. The static calls first check the descriptor, then
 * look the method up, make the call, clear a Java exception, delete the local references and
 * trace. The boolean results mean that the method was found and called: one that threw still
 * counts as true, and the exception shows only in the trace. The bridge holds no state of its own;
 * the environment and class reference come from each lookup.
 */
#include "engine/services/JniHostBridge.h"

#include "engine/core/Log.h"
#include "engine/services/JniHelper.h"

namespace engine {
namespace {

constexpr std::string_view kStringParameter = "Ljava/lang/String;";
// 'T' is not a JNI type letter, so it cannot clash with the descriptor letters stored beside it.
constexpr char kString = 'T';  // a String parameter, in CallShape::parameters

// What a descriptor asks for, in the shapes this bridge can call: parameters
// of type boolean ('Z'), int ('I') and String (kString), any result.
struct CallShape {
    std::vector<char> parameters;
    char result = 'V';  // the descriptor's return type letter ('L' also for arrays)
};

// Returns nullopt for a malformed descriptor and for parameter types the bridge cannot pass, such
// as long, arrays or other classes, so callers refuse the call before touching JNI.
std::optional<CallShape> shapeOf(const std::string& signature) {
    size_t close = signature.find(')');
    // The last test demands a character after ')', which keeps the reads of signature[close + 1]
    // below in range; "()" is refused here.
    if (signature.empty() || signature[0] != '(' || close == std::string::npos || close + 1 >= signature.size())
        return std::nullopt;
    CallShape shape;
    // Just the text between the parentheses: for "(I)V", close is 2 and this is "I"; for "()V" it
    // is empty and the loop is skipped.
    std::string_view rest = std::string_view(signature).substr(1, close - 1);
    // Each pass removes one whole parameter or gives up, so the loop ends.
    while (!rest.empty()) {
        if (rest.starts_with(kStringParameter)) {
            shape.parameters.push_back(kString);
            rest.remove_prefix(kStringParameter.size());
        } else if (rest[0] == 'Z' || rest[0] == 'I') {
            shape.parameters.push_back(rest[0]);
            rest.remove_prefix(1);
        } else {
            return std::nullopt;
        }
    }
    // JNI returns arrays as objects, so "()[I" gives 'L' and goes through the object call.
    shape.result = signature[close + 1] == '[' ? 'L' : signature[close + 1];
    // These ten letters are the cases of the switch in callIgnoringResult; a letter added here
    // needs a case there, or the call would be silently skipped.
    if (std::string_view("VLZBCSIJFD").find(shape.result) == std::string_view::npos) return std::nullopt;
    return shape;
}

// Whether `args` fit the parameters one by one.
bool argumentsFit(const CallShape& shape, const HostArguments& args) {
    // Equal counts come first, since the loop indexes both lists with the same i.
    if (args.size() != shape.parameters.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        char p = shape.parameters[i];
        // Types must match exactly: an int is not accepted for a boolean parameter, nor a bool for
        // an int.
        bool fits = (p == 'Z' && std::holds_alternative<bool>(args[i])) ||
                    (p == 'I' && std::holds_alternative<int>(args[i])) ||
                    (p == kString && std::holds_alternative<std::string>(args[i]));
        if (!fits) return false;
    }
    return true;
}

// Calls a static method by its result type, dropping the result. True when Java threw.
bool callIgnoringResult(JNIEnv* env, jclass cls, jmethodID id, char result, const jvalue* a) {
    // JNI requires the call function to match the method's return type, even though the value is
    // dropped.
    switch (result) {
        case 'V': env->CallStaticVoidMethodA(cls, id, a); break;
        case 'L': {
            jobject out = env->CallStaticObjectMethodA(cls, id, a);
            // A returned object is a new local reference; on a native thread that stays attached
            // it would otherwise pile up.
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
    // The exception is only reported here and stays pending; the caller must clear it before
    // making further ordinary JNI calls.
    return env->ExceptionCheck();
}

// The Java values of a call's arguments; the Strings are local references it deletes when it ends.
class JavaArguments {
public:
    JavaArguments(JNIEnv* env, const HostArguments& args) : env_(env) {
        for (const HostArgument& a : args) {
            // Zeroed first, because only one member of the union is set below.
            jvalue v{};
            if (const bool* b = std::get_if<bool>(&a)) v.z = *b ? JNI_TRUE : JNI_FALSE;
            if (const int* i = std::get_if<int>(&a)) v.i = *i;
            if (const auto* text = std::get_if<std::string>(&a)) {
                v.l = JniHelper::newString(env, *text);
                // Remembered apart from values_, since a jvalue does not tell whether it holds a
                // reference or a number.
                strings_.push_back(static_cast<jstring>(v.l));
            }
            values_.push_back(v);
        }
    }
    // Must run on the thread that built the object, because env_ and local references belong to
    // one thread.
    ~JavaArguments() {
        for (jstring s : strings_)
            if (s) env_->DeleteLocalRef(s);
    }
    // A copy would delete the same local references a second time.
    JavaArguments(const JavaArguments&) = delete;
    JavaArguments& operator=(const JavaArguments&) = delete;
    const jvalue* values() const { return values_.empty() ? nullptr : values_.data(); }

private:
    JNIEnv* env_;
    std::vector<jvalue> values_;
    std::vector<jstring> strings_;
};

// Looks the static method up and calls it with `args` (which fit `shape`); false when it is missing.
bool lookUpAndCall(const std::string& classPath, const std::string& method, const std::string& signature,
                   const CallShape& shape, const HostArguments& args, bool& threw) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, classPath, method, signature)) return false;
    JNIEnv* env = info.env;
    {
        JavaArguments java(env, args);
        threw = callIgnoringResult(env, info.classID, info.methodID, shape.result, java.values());
        JniHelper::clearPendingException(env, classPath + "." + method);
    }
    env->DeleteLocalRef(info.classID);
    return true;
}

}  // namespace

JniHostBridge& JniHostBridge::shared() {
    static JniHostBridge bridge;
    return bridge;
}

// Handles two shapes: a single String parameter, or no parameters and no `arg`. Others that
// shapeOf accepts, such as "(I)V", are refused here and belong to callStaticWithArguments.
bool JniHostBridge::callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                               const std::optional<std::string>& arg) {
    std::optional<CallShape> shape = shapeOf(signature);
    const bool takesString = shape && shape->parameters == std::vector<char>{kString};
    // A missing `arg` is fine for a String parameter, which then receives null, but an `arg` for a
    // method without parameters is refused rather than dropped.
    if (!shape || !(takesString || (shape->parameters.empty() && !arg))) {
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
    jstring text = arg ? JniHelper::newString(env, *arg) : nullptr;  // a null String when absent
    jvalue values[1];
    values[0].l = text;
    // `threw` is taken from the call itself, before the next line clears the exception.
    bool threw = callIgnoringResult(env, info.classID, info.methodID, shape->result, takesString ? values : nullptr);
    JniHelper::clearPendingException(env, classPath + "." + method);
    if (text) env->DeleteLocalRef(text);
    env->DeleteLocalRef(info.classID);
    traceHostCall(classPath, method, signature, arg, true, threw ? Json{{"exception", true}} : Json::object());
    return true;
}

// Returns nullopt when the call could not be made, when Java threw and when Java returned null;
// the trace tells these cases apart.
std::optional<std::string> JniHostBridge::callStaticString(const std::string& classPath, const std::string& method,
                                                           const std::string& signature) {
    // The exact match is what makes the cast to jstring and the call without arguments below
    // valid.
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
    // Cleared before the text is read, as JNI forbids most calls while an exception is pending.
    bool threw = JniHelper::clearPendingException(env, classPath + "." + method);
    std::optional<std::string> result;
    if (text && !threw) result = JniHelper::toString(env, text);
    if (text) env->DeleteLocalRef(text);
    env->DeleteLocalRef(info.classID);
    // The trace carries an explicit null when there is no text, so "result" is present for each
    // call that was made.
    Json extra = {{"result", result ? Json(*result) : Json(nullptr)}};
    if (threw) extra["exception"] = true;
    traceHostCall(classPath, method, signature, std::nullopt, true, extra);
    return result;
}

bool JniHostBridge::callStaticWithArguments(const std::string& classPath, const std::string& method,
                                            const std::string& signature, const HostArguments& args) {
    // Built before the checks so that refused calls are traced with their arguments too.
    Json extra = {{"args", argumentsJson(args)}};
    std::optional<CallShape> shape = shapeOf(signature);
    if (!shape || !argumentsFit(*shape, args)) {
        log("JNI: cannot call %s.%s%s with these arguments", classPath.c_str(), method.c_str(), signature.c_str());
        traceHostCall(classPath, method, signature, soleStringArgument(args), false, extra);
        return false;
    }
    bool threw = false;
    bool found = lookUpAndCall(classPath, method, signature, *shape, args, threw);
    if (threw) extra["exception"] = true;
    traceHostCall(classPath, method, signature, soleStringArgument(args), found, extra);
    return found;
}

// Fetches an object from a static getter, then calls a void method without arguments on it. Getter
// and method are traced separately, the method marked "instance"; if the getter cannot be called,
// only the getter is traced.
bool JniHostBridge::callOnInstance(const std::string& classPath, const std::string& getter,
                                   const std::string& getterSignature, const std::string& method,
                                   const std::string& signature) {
    const Json instanceCall = {{"instance", true}};
    JniMethodInfo get;
    // The prefix "()L" admits getters that take nothing and return an object; "()V" or "()[I"
    // stops here.
    if (getterSignature.empty() || getterSignature.rfind("()L", 0) != 0 ||
        !JniHelper::getStaticMethodInfo(get, classPath, getter, getterSignature)) {
        traceHostCall(classPath, getter, getterSignature, std::nullopt, false);
        return false;
    }
    JNIEnv* env = get.env;
    jobject object = env->CallStaticObjectMethod(get.classID, get.methodID);
    bool threw = JniHelper::clearPendingException(env, classPath + "." + getter);
    env->DeleteLocalRef(get.classID);
    traceHostCall(classPath, getter, getterSignature, std::nullopt, true,
                  threw ? Json{{"exception", true}} : Json::object());
    // No object to call on: the getter's own trace above says it was called, and this one records
    // that the method was not.
    if (threw || !object) {
        if (object) env->DeleteLocalRef(object);
        traceHostCall(classPath, method, signature, std::nullopt, false, instanceCall);
        return false;
    }
    JniMethodInfo call;
    // Only "()V" is looked up, because CallVoidMethod below passes no arguments and expects no
    // result.
    bool found = signature == "()V" && JniHelper::getMethodInfo(call, classPath, method, signature);
    Json extra = instanceCall;
    if (found) {
        env->CallVoidMethod(object, call.methodID);
        if (JniHelper::clearPendingException(env, classPath + "." + method)) extra["exception"] = true;
        env->DeleteLocalRef(call.classID);
    }
    // Released whether or not the method was found, since the getter's reference is owned here.
    env->DeleteLocalRef(object);
    traceHostCall(classPath, method, signature, std::nullopt, found, extra);
    return found;
}

}  // namespace engine
