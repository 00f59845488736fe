// The one service every outside effect of the library passes through: sounds,
// host calls, logs, message boxes, stored settings, files, scene changes.
// Hosts and tests attach sinks; each event is a JSON object with "kind" and
// "t" (virtual seconds, to the millisecond) plus the event's own fields.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

class Trace {
public:
    using Sink = std::function<void(const Json&)>;

    static Trace& shared();

    // Records one effect. Safe from any thread; sinks run under the trace's lock.
    void emit(std::string_view kind, Json fields = Json::object());
    int addSink(Sink sink);
    void removeSink(int id);

private:
    std::mutex mutex_;
    std::vector<std::pair<int, Sink>> sinks_;
    int nextId_ = 1;
};

// Collects the trace while it lives; for tests.
class TraceRecorder {
public:
    TraceRecorder();
    ~TraceRecorder();
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    std::vector<Json> events() const;
    std::vector<Json> ofKind(std::string_view kind) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Json> events_;
    int sinkId_;
};

}  // namespace engine
