/*
 * Formats printf-style arguments into one string and sends it to the trace as a "log" event, and
 * to standard error when that is switched on. logOnce filters by exact text before handing over to
 * log.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/Trace.h"

namespace engine {
namespace {

std::atomic<bool> toStderr{false};

std::string formatArgs(const char* format, va_list args) {
    va_list copy;
    // Measuring the length uses up a va_list, so the first pass works on a copy and the second on
    // the original.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) return format;
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(n));
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatArgs(format, args);
    va_end(args);
    if (toStderr) std::fprintf(stderr, "%s\n", text.c_str());
    Trace::shared().emit("log", {{"text", text}});
}

void androidLog(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatArgs(format, args);
    va_end(args);
    if (toStderr) std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
    Trace::shared().emit("log", {{"text", text}, {"tag", tag}, {"priority", static_cast<int>(priority)}});
}

void logOnce(const std::string& text) {
    {
        LoggedOnce& seen = loggedOnce();
        std::lock_guard lock(seen.mutex);
        if (!seen.texts.insert(text).second) return;
    }
    // The lock on the seen texts is already released here, so trace sinks do not run under it. The
    // "%s" keeps a percent sign in the text from being read as a format.
    log("%s", text.c_str());
}

void setLogToStderr(bool on) { toStderr = on; }

}  // namespace engine
