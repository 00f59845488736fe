// The monkey's trace check: the events the game writes pass, and each kind of
// fault it must catch is caught.
#include <gtest/gtest.h>

#include "TraceCheck.h"

using engine::Json;
using monkey::TraceCheck;

// Each row feeds its events to a checker and names the fault expected, so a new rule needs only a
// new row.
TEST(TraceCheck, PassesWellFormedEventsAndCatchesEachFault) {
    // Its time of 1.5 serves two rows: events at 2.0 may follow it, while one at 1.0 must fail as
    // going back.
    const Json good = {{"kind", "effect"}, {"t", 1.5}, {"file", "a.mp3"}, {"id", 3}, {"loop", false}};
    const struct {
        const char* name;
        std::vector<Json> events;
        // Only the start of the message, since the checker appends a colon and the dumped event.
        const char* caught;  // empty: no fault
    } rows[] = {
        {"good events",
         {good, {{"kind", "store_flush"}, {"t", 2.0}}, {{"kind", "log"}, {"t", 2.0}, {"text", "x"}}},
         ""},
        {"a setting in range", {{{"kind", "store"}, {"t", 0}, {"key", "MyMultiLanguageID"}, {"value", 10}}}, ""},
        {"not an object", {Json::array({1, 2})}, "not an object"},
        {"no kind", {{{"t", 1.0}}}, "no kind"},
        {"no time", {{{"kind", "log"}, {"text", "x"}}}, "no time"},
        {"time going back", {good, {{"kind", "log"}, {"t", 1.0}, {"text", "x"}}}, "time went back"},
        {"an unknown kind", {{{"kind", "sound"}, {"t", 0}}}, "unknown kind"},
        {"a field missing", {{{"kind", "scene"}, {"t", 0}, {"class", "Main_Screen"}}}, "bad field transition"},
        {"a field of the wrong type",
         {{{"kind", "host"}, {"t", 0}, {"class", "A"}, {"method", "m"}, {"sig", "()V"}, {"arg", 5}, {"found", true}}},
         "bad field arg"},
        {"a language id out of range",
         {{{"kind", "store"}, {"t", 0}, {"key", "MyMultiLanguageID"}, {"value", 11}}},
         "stored setting out of range"},
        {"a flag stored as a number",
         {{{"kind", "store"}, {"t", 0}, {"key", "IsFirstTime"}, {"value", 1}}},
         "stored setting out of range"},
        {"an unknown setting",
         {{{"kind", "store"}, {"t", 0}, {"key", "Coins"}, {"value", 3}}},
         "stored setting out of range"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new checker for each row keeps an earlier row's last time and first error from
        // deciding this one.
        TraceCheck check;
        for (const Json& e : row.events) check.take(e);
        // An empty prefix would match any message, so fault-free rows need an exact comparison.
        // For the others, rfind from position 0 can match only at the start: "no time" fits "no
        // time: {...}" but not the same words further in.
        if (std::string(row.caught).empty()) EXPECT_EQ(check.error(), "");
        else EXPECT_EQ(check.error().rfind(row.caught, 0), 0u) << check.error();
    }
}
