/*
 * Answers host calls from a table of handlers instead of a Java VM. Each lookup goes through
 * find(), which copies the handler out under the mutex and is traced whether or not it succeeds;
 * the handler then runs without the lock. The same mutex guards the table and the language, so a
 * handler may itself define, remove or call methods.
 */
#include "engine/services/InProcessHost.h"

#include "engine/services/DeviceLanguage.h"

namespace engine {

void InProcessHost::define(const std::string& classPath, const std::string& method, const std::string& signature,
                           Handler handler) {
    std::lock_guard lock(mutex_);
    // Defining the same key again replaces its handler. An empty handler still makes the method
    // count as found.
    methods_[Key{classPath, method, signature}] = std::move(handler);
}

void InProcessHost::remove(const std::string& classPath, const std::string& method, const std::string& signature) {
    std::lock_guard lock(mutex_);
    // An unknown key is ignored. The method offered through setLanguage is not in this table, so
    // it is withdrawn with setLanguage(nullopt), not here.
    methods_.erase(Key{classPath, method, signature});
}

void InProcessHost::setLanguage(std::optional<std::string> code) {
    std::lock_guard lock(mutex_);
    language_ = std::move(code);
}

bool InProcessHost::find(const Key& key, Handler& handler) const {
    std::lock_guard lock(mutex_);
    auto it = methods_.find(key);
    // The table comes first: a handler defined for the language method wins over the code from
    // setLanguage.
    if (it != methods_.end()) {
        handler = it->second;
        return true;
    }
    // The language method lives on whatever class DeviceLanguage was pointed at.
    if (language_ && key == Key{DeviceLanguage::hostClass(), DeviceLanguage::kMethod, DeviceLanguage::kSignature}) {
        // The code is copied into the handler, so a later setLanguage cannot change it while it
        // runs outside the lock.
        handler = [code = *language_](const std::optional<std::string>&) { return code; };
        return true;
    }
    return false;
}

bool InProcessHost::callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                               const std::optional<std::string>& arg) {
    Handler handler;
    bool found = find(Key{classPath, method, signature}, handler);
    // Traced before the handler runs, so host calls made by the handler appear after this one.
    traceHostCall(classPath, method, signature, arg, found);
    // The handler runs outside the lock: it may call back into the host.
    if (found && handler) handler(arg);
    return found;
}

std::optional<std::string> InProcessHost::callStaticString(const std::string& classPath, const std::string& method,
                                                           const std::string& signature) {
    Handler handler;
    bool found = find(Key{classPath, method, signature}, handler);
    // Here the handler runs before the trace, because the event carries its result; host calls it
    // makes are therefore traced first.
    std::optional<std::string> result = found && handler ? handler(std::nullopt) : std::nullopt;
    Json extra = Json::object();
    // A found method with no handler, or one whose handler returns nullopt, gets a null "result";
    // a method not found has no such field.
    if (found) extra["result"] = result ? Json(*result) : Json(nullptr);
    traceHostCall(classPath, method, signature, std::nullopt, found, extra);
    return result;
}

bool InProcessHost::callStaticWithArguments(const std::string& classPath, const std::string& method,
                                            const std::string& signature, const HostArguments& args) {
    Handler handler;
    bool found = find(Key{classPath, method, signature}, handler);
    // The handler sees only a sole String: for the arguments 3 and "a" it gets nullopt, while
    // "args" in the trace lists both.
    std::optional<std::string> arg = soleStringArgument(args);
    traceHostCall(classPath, method, signature, arg, found, {{"args", argumentsJson(args)}});
    if (found && handler) handler(arg);
    return found;
}

bool InProcessHost::callOnInstance(const std::string& classPath, const std::string& getter,
                                   const std::string& getterSignature, const std::string& method,
                                   const std::string& signature) {
    Handler getHandler, callHandler;
    bool gotten = find(Key{classPath, getter, getterSignature}, getHandler);
    traceHostCall(classPath, getter, getterSignature, std::nullopt, gotten);
    // Without the getter there is no object to call, so the second lookup is neither made nor
    // traced.
    if (!gotten) return false;
    if (getHandler) getHandler(std::nullopt);
    // The getter's result is not used: the method is looked up on the same class path. This
    // happens after the getter's handler has run, so a method which that handler defines or
    // removes counts for this call.
    bool found = find(Key{classPath, method, signature}, callHandler);
    traceHostCall(classPath, method, signature, std::nullopt, found, {{"instance", true}});
    if (found && callHandler) callHandler(std::nullopt);
    return found;
}

}  // namespace engine
