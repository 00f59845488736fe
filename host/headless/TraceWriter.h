// Writes the trace as JSON lines: every event, one object per line, in the
// order they happen, through the stream's buffer. Attached while it lives.
//
//   std::ofstream file("trace.jsonl");
//   TraceWriter writer(file);
//   ... run ...
//   writer.detach();  // stop recording and flush; false if writing failed
#pragma once

#include <ostream>

#include "engine/core/Trace.h"

namespace headless {

class TraceWriter {
public:
    explicit TraceWriter(std::ostream& out);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Stops recording and flushes; false when the stream failed at any point.
    bool detach();

private:
    std::ostream& out_;
    int sinkId_ = 0;
};

// One event as its trace line, without the newline (text that is not UTF-8 is replaced, never fatal).
std::string traceLine(const engine::Json& event);

}  // namespace headless
