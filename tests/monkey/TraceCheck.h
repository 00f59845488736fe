// Checks every trace event as it comes: a JSON object with a known `kind`, a
// time `t` that never goes back, and the fields of its kind with the right
// types (the trace's contract); stored settings must hold values in range.
//
//   TraceCheck check;
//   check.take(event);               // from a trace sink
//   if (!check.error().empty()) ...
#pragma once

#include <string>

#include "engine/core/Trace.h"

namespace monkey {

// Whether a stored setting holds a value its key allows; unknown keys are out of range.
bool storedSettingInRange(const std::string& key, const engine::Json& value);

class TraceCheck {
public:
    // Checks one event; the first fault found is kept in error().
    void take(const engine::Json& event);
    const std::string& error() const { return error_; }
    size_t events() const { return events_; }

private:
    void fail(const engine::Json& event, const std::string& why);

    double lastT_ = 0;
    size_t events_ = 0;
    std::string error_;
};

}  // namespace monkey
