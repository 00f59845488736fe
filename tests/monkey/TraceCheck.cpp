/*
 * Events are judged one at a time against a table that maps each known kind to the fields it must
 * carry. Checks run from the outside in: object, kind, time, known kind, field types, then the
 * value of a stored setting. The first check to fail ends the work on that event. The time and
 * first error carry over between events, so one checker has to see a single trace in its order.
 */
#include "TraceCheck.h"

#include <map>
#include <vector>

namespace monkey {
namespace {

using engine::Json;

// StringOrNull and Any loosen only the value: the field itself must still be present, even when it
// holds null.
enum class Type { String, StringOrNull, Bool, Number, Array, Any };

struct Field {
    const char* name;
    Type type;
};

// The fields each kind must carry (more are allowed).
const std::map<std::string, std::vector<Field>>& kinds() {
    static const std::map<std::string, std::vector<Field>> table = {
        {"scene", {{"class", Type::String}, {"transition", Type::String}}},
        {"effect", {{"file", Type::String}, {"id", Type::Number}, {"loop", Type::Bool}}},
        {"effect_stop", {{"id", Type::Number}, {"file", Type::StringOrNull}}},
        {"stop_all_effects", {}},
        {"music", {{"file", Type::String}, {"loop", Type::Bool}}},
        {"music_stop", {}},
        {"music_volume", {{"value", Type::Number}}},
        {"effect_volume", {{"value", Type::Number}}},
        {"host",
         {{"class", Type::String},
          {"method", Type::String},
          {"sig", Type::String},
          {"arg", Type::StringOrNull},
          {"found", Type::Bool}}},
        {"log", {{"text", Type::String}}},
        {"messagebox", {{"title", Type::String}, {"text", Type::String}}},
        {"store", {{"key", Type::String}, {"value", Type::Any}}},
        {"store_flush", {}},
        {"file", {{"name", Type::String}, {"bytes", Type::Number}}},
        {"tree", {{"nodes", Type::Array}}},
    };
    return table;
}

bool fits(const Json& v, Type type) {
    switch (type) {
        case Type::String: return v.is_string();
        case Type::StringOrNull: return v.is_string() || v.is_null();
        case Type::Bool: return v.is_boolean();
        case Type::Number: return v.is_number();
        case Type::Array: return v.is_array();
        case Type::Any: return true;
    }
    return false;
}

}  // namespace

bool storedSettingInRange(const std::string& key, const Json& value) {
    if (key == "IsFirstTime" || key == "isAdColonyAdAvailable" || key == "IsLocalAppLanguage")
        return value.is_boolean();
    // The integer test refuses 3.0 as well as text; both ends, 0 and 10, are allowed.
    if (key == "MyMultiLanguageID") return value.is_number_integer() && value >= 0 && value <= 10;
    return false;
}

void TraceCheck::fail(const Json& event, const std::string& why) {
    // Later faults are dropped, since they may only follow from the first.
    if (error_.empty()) error_ = why + ": " + event.dump();
}

void TraceCheck::take(const Json& event) {
    ++events_;
    if (!event.is_object()) return fail(event, "not an object");
    auto kind = event.find("kind");
    auto t = event.find("t");
    if (kind == event.end() || !kind->is_string()) return fail(event, "no kind");
    if (t == event.end() || !t->is_number()) return fail(event, "no time");
    const double now = t->get<double>();
    // Equal times pass, as several events can share a moment. With the start at 0, a negative
    // first time fails.
    if (now < lastT_) return fail(event, "time went back");
    lastT_ = now;
    auto known = kinds().find(kind->get<std::string>());
    if (known == kinds().end()) return fail(event, "unknown kind");
    for (const Field& f : known->second) {
        auto field = event.find(f.name);
        if (field == event.end() || !fits(*field, f.type)) return fail(event, std::string("bad field ") + f.name);
    }
    // The loop above has proved both fields present, which matters because indexing a const object
    // with a missing key is undefined.
    if (*kind == "store" && !storedSettingInRange(event["key"], event["value"]))
        fail(event, "stored setting out of range");
}

}  // namespace monkey
