/*
 * Turns trace events into compact JSON lines on a stream through a sink on the shared trace, which
 * detach removes.
 */
#include "host/headless/TraceWriter.h"

namespace headless {

std::string traceLine(const engine::Json& event) {
    return event.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

TraceWriter::TraceWriter(std::ostream& out)
    : out_(out),
      sinkId_(
          engine::Trace::shared().addSink([this](const engine::Json& event) { out_ << traceLine(event) << '\n'; })) {}

TraceWriter::~TraceWriter() { detach(); }

bool TraceWriter::detach() {
    // Zero means already detached, so the destructor can follow an explicit detach without
    // removing the sink twice.
    if (sinkId_) {
        engine::Trace::shared().removeSink(sinkId_);
        sinkId_ = 0;
    }
    out_.flush();
    return static_cast<bool>(out_);
}

}  // namespace headless
