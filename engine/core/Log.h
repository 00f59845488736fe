// Diagnostics: the debug log (printf-style lines) and the Android-style log
// (priority and tag). Both go to the trace as "log" events and, when enabled,
// to standard error. Thread-safe.
#pragma once

#include <mutex>
#include <set>
#include <string>

namespace engine {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void androidLog(LogPriority priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Logs `text` only the first time it is asked for this run (missing files and the like).
void logOnce(const std::string& text);
// The texts logOnce has logged, under their lock: the engine owner's slot.
struct LoggedOnce {
    std::mutex mutex;
    std::set<std::string> texts;
};
LoggedOnce& loggedOnce();
void setLogToStderr(bool on);

}  // namespace engine
