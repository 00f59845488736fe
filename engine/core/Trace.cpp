/*
 * Stamps each effect with its kind and time and hands it to the sinks in the order they were
 * added. TraceRecorder is one such sink, keeping copies under a lock of its own.
 */
#include "engine/core/Trace.h"

#include <cmath>

#include "engine/core/Ticks.h"

namespace engine {

void Trace::emit(std::string_view kind, Json fields) {
    Json event = Json::object();
    event["kind"] = std::string(kind);
    event["t"] = std::round(Clock::nowSeconds() * 1000.0) / 1000.0;
    // Copied last, so a field named "kind" or "t" replaces the standard one.
    for (auto& [key, value] : fields.items()) event[key] = value;
    std::lock_guard lock(mutex_);
    // The mutex is not recursive: a sink must not emit, add or remove sinks from inside its call.
    for (auto& [id, sink] : sinks_) sink(event);
}

int Trace::addSink(Sink sink) {
    std::lock_guard lock(mutex_);
    sinks_.emplace_back(nextId_, std::move(sink));
    return nextId_++;
}

void Trace::removeSink(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

TraceRecorder::TraceRecorder()
    : sinkId_(Trace::shared().addSink([this](const Json& e) {
          std::lock_guard lock(mutex_);
          events_.push_back(e);
      })) {}

// Removal takes the trace's lock, so it waits for an emit in progress on another thread; after it
// no sink call can reach this object.
TraceRecorder::~TraceRecorder() { Trace::shared().removeSink(sinkId_); }

std::vector<Json> TraceRecorder::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<Json> TraceRecorder::ofKind(std::string_view kind) const {
    std::lock_guard lock(mutex_);
    std::vector<Json> out;
    for (const Json& e : events_)
        if (e["kind"] == kind) out.push_back(e);
    return out;
}

void TraceRecorder::clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

}  // namespace engine
