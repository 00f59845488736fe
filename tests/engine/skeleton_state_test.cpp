// The track rules of the animation state, as a table of small scripts.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/assets/SkeletonJson.h"
#include "engine/core/Trace.h"
#include "engine/scene/AnimationState.h"
#include "skeleton_fixture.h"

using namespace engine;

namespace {

// Builds the fixture skeleton anew on each call. It is handed out as shared const data because
// several animation states can play from it.
std::shared_ptr<const SkeletonData> heroData() {
    return std::make_shared<SkeletonData>(
        loadSkeletonData(skeleton_fixture::kJson, parseAtlas(skeleton_fixture::kAtlas), 1.0f, "hero.json"));
}

// Script commands, separated by ';':
//   set T NAME loop|once      add T NAME loop|once DELAY      empty T DELAY
//   clear T                   clearall                        scale S
//   wait FRAMES               expect T NAME|- [SECONDS]       queue T NAME,NAME|-
void runScript(AnimationState& state, const std::string& script) {
    std::stringstream commands(script);
    std::string command;
    // Splits the script at each ';'. The space left at the start of a command is skipped when its
    // first word is read.
    while (std::getline(commands, command, ';')) {
        // A new stream for each command, so a read that fails at the end of one command does not
        // stop the next from being read.
        std::istringstream in(command);
        std::string op, name, mode;
        int track = 0;
        in >> op;
        SCOPED_TRACE(command);
        if (op == "set") {
            in >> track >> name >> mode;
            // Only the word "loop" loops; anything else plays once.
            state.setAnimation(track, name, mode == "loop");
        } else if (op == "add") {
            float delay = 0;
            in >> track >> name >> mode >> delay;
            state.addAnimation(track, name, mode == "loop", delay);
        } else if (op == "empty") {
            float delay = 0;
            in >> track >> delay;
            state.addEmptyAnimation(track, delay);
        } else if (op == "clear") {
            in >> track;
            state.clearTrack(track);
        } else if (op == "clearall") {
            state.clearTracks();
        } else if (op == "scale") {
            float s = 1;
            in >> s;
            state.setTimeScale(s);
        } else if (op == "wait") {
            int frames = 0;
            in >> frames;
            // Steps one frame at a time, as a running scene would, so a change of entry happens on
            // a definite frame. The step is given in ticks, not seconds.
            for (int i = 0; i < frames; ++i) state.update(kTicksPerFrame);
        } else if (op == "expect") {
            // Without a time in the script the stream is already at its end, the read leaves -1 in
            // place, and the time is not checked.
            double seconds = -1;
            in >> track >> name >> seconds;
            auto cur = state.current(track);
            if (name == "-") {
                // The message after << is built only when the check fails, and then the track does
                // have an entry to name.
                EXPECT_FALSE(cur.has_value()) << "playing " << cur->name;
            } else {
                // An ASSERT returns from this function only: the rest of this script is skipped
                // and the caller goes on with the next case. It works only in a function that
                // returns void.
                ASSERT_TRUE(cur.has_value());
                EXPECT_EQ(cur->name, name);
                if (seconds >= 0) { EXPECT_NEAR(cur->time, seconds, 1e-4); }
            }
        } else if (op == "queue") {
            in >> track >> name;
            std::string names;
            // Joins the waiting entries with commas in playing order. An empty entry is written as
            // "empty", and an empty queue is compared as "-".
            for (const TrackEntryInfo& e : state.queued(track))
                names += (names.empty() ? "" : ",") + (e.empty ? std::string("empty") : e.name);
            EXPECT_EQ(names.empty() ? "-" : names, name);
        } else if (!op.empty()) {
            // A blank command, as after a closing ';', is passed over; a misspelt one fails
            // instead of quietly testing nothing.
            FAIL() << "unknown command " << op;
        }
    }
}

// One row of the table: the rule as a label for failures, and the script that shows it. Waits are
// in frames, so 59 and then 1 test both sides of a 1.0 s end. For example, wave looped for 90
// frames is at 1.5 s; its pass ends at 2.0 s, so a jump queued then starts 30 frames later.
struct TrackCase {
    const char* name;
    const char* script;
};

// wave lasts 1.0 s, jump 0.5 s, blink 0.1 s; a frame is 1/60 s.
const TrackCase kTrackCases[] = {
    {"set replaces the entry and drops the queue",
     "set 0 wave loop; add 0 jump once 0; wait 30; set 0 jump once; expect 0 jump 0; queue 0 -"},
    {"queue on an idle track starts at once",
     "add 0 jump once 0; expect 0 jump 0; queue 0 -; wait 6; expect 0 jump 0.1"},
    {"queue behind a one-shot starts when it has played its duration",
     "set 0 wave once; add 0 jump once 0; queue 0 jump; wait 59; expect 0 wave 0.98333; wait 1; expect 0 jump 0"},
    {"queue behind a finished one-shot starts on the next step from its start",
     "set 0 jump once; wait 60; expect 0 jump 1.0; add 0 wave once 0; wait 1; expect 0 wave 0.016667"},
    {"queue behind a looping entry waits for its current pass",
     "set 0 wave loop; wait 90; add 0 jump once 0; wait 29; expect 0 wave 1.98333; wait 1; expect 0 jump 0"},
    {"at a pass boundary the new pass is the current one",
     "set 0 wave loop; wait 60; add 0 jump once 0; wait 59; expect 0 wave; wait 1; expect 0 jump 0"},
    {"queue behind a queued looping entry takes its first pass",
     "set 0 jump once; add 0 wave loop 0; add 0 jump once 0; wait 30; expect 0 wave 0; queue 0 jump; wait 60; "
     "expect 0 jump 0"},
    {"a positive delay counts from the start of the entry before it",
     "set 0 wave loop; wait 30; add 0 jump once 0.75; wait 14; expect 0 wave 0.73333; wait 1; expect 0 jump 0"},
    {"a positive delay already past starts the entry on the next step",
     "set 0 wave loop; wait 60; add 0 jump once 0.25; wait 1; expect 0 jump 0.016667"},
    {"a positive delay on an idle track counts from the call",
     "add 0 jump once 0.5; expect 0 -; queue 0 jump; wait 29; expect 0 -; wait 1; expect 0 jump 0"},
    {"an empty entry behind a loop empties the track after the pass",
     "set 0 wave loop; empty 0 0; wait 59; expect 0 wave; queue 0 empty; wait 1; expect 0 -; queue 0 -"},
    {"an entry behind an empty entry follows it at once",
     "set 0 jump once; empty 0 0; add 0 wave loop 0; wait 30; expect 0 wave 0; queue 0 -"},
    {"clear then empty entry leaves the track empty",
     "set 0 wave loop; wait 10; clear 0; empty 0 0; expect 0 -; queue 0 -; wait 10; expect 0 -"},
    {"clear then queue starts the new entry at once",
     "set 0 wave loop; add 0 jump once 0; wait 10; clear 0; queue 0 -; add 0 jump loop 0; expect 0 jump 0"},
    {"a finished one-shot stays current", "set 0 jump once; wait 120; expect 0 jump 2.0; queue 0 -"},
    {"a looping entry keeps counting its time", "set 0 wave loop; wait 150; expect 0 wave 2.5"},
    {"time scale stretches every track",
     "scale 0.8; set 0 wave once; set 1 jump once; add 0 jump once 0; wait 74; expect 0 wave 0.98667; "
     "expect 1 jump 0.98667; wait 1; expect 0 jump 0"},
    {"a 0.1 s one-shot ends on the sixth frame",
     "set 0 blink once; add 0 jump once 0; wait 5; expect 0 blink; "
     "wait 1; expect 0 jump 0"},
    {"tracks are independent",
     "set 0 wave loop; set 1 jump once; add 1 wave once 0; clear 1; expect 0 wave 0; expect 1 -; queue 1 -"},
    {"clearall empties every track", "set 0 wave loop; set 3 jump once; clearall; expect 0 -; expect 3 -"},
    {"an unknown name changes nothing",
     "set 0 wave loop; add 0 jump once 0; set 0 nope once; add 0 nope once 0; expect 0 wave 0; queue 0 jump"},
};

}  // namespace

TEST(SkeletonState, TrackRules) {
    auto data = heroData();
    // Without data no name would be known and each script would fail for the wrong reason, so this
    // is checked first.
    ASSERT_FALSE(data->empty());
    // With a time scale of 0.8, 74 frames make 74 / 60 x 0.8 = 0.98667 s and the 75th reaches 1.0
    // s. An entry whose delay has already passed starts at 0 on the next step and takes that whole
    // step, so it shows 1 / 60 = 0.016667 s.
    for (const TrackCase& c : kTrackCases) {
        SCOPED_TRACE(c.name);
        // Each case has its own state, so no track, queue or time scale is carried over. The data
        // is shared between them.
        AnimationState state(data);
        runScript(state, c.script);
    }
}

TEST(SkeletonState, UnknownNameIsLogged) {
    auto data = heroData();
    AnimationState state(data);
    TraceRecorder trace;
    // An unknown name is reported through the return value and the log, both when set and when
    // queued.
    EXPECT_FALSE(state.setAnimation(0, "nope", true));
    EXPECT_FALSE(state.addAnimation(0, "nope2", false, 0));
    EXPECT_TRUE(state.setAnimation(0, "wave", true));
    auto logs = trace.ofKind("log");
    // Exactly two messages: the valid call for "wave" must add none.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0]["text"].get<std::string>().find("\"nope\""), std::string::npos);
    EXPECT_NE(logs[1]["text"].get<std::string>().find("\"nope2\""), std::string::npos);
}

// A delay of 0 is turned into a real time when the entry is queued, worked out from the entry
// before it. This checks the times stored for a whole chain.
TEST(SkeletonState, QueueReportsDelaysAndLoops) {
    auto data = heroData();
    AnimationState state(data);
    state.setAnimation(0, "wave", true);
    state.addAnimation(0, "jump", false, 0);
    // 0.2f widened to a double is about 0.200000003, which the exact comparison with 0.2 below
    // would refuse. The state has to round the delay to its own time steps, not just widen it.
    state.addEmptyAnimation(0, 0.2f);
    state.addAnimation(0, "wave", true, 0);
    auto q = state.queued(0);
    // Four entries were given but three are waiting: the first wave is already current and is not
    // part of the queue.
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].name, "jump");
    EXPECT_FALSE(q[0].loop);
    // Wave has just started, so its current pass ends 1.0 s from the start of wave.
    EXPECT_DOUBLE_EQ(q[0].delay, 1.0);  // the end of the wave pass
    EXPECT_TRUE(q[1].empty);
    EXPECT_DOUBLE_EQ(q[1].delay, 0.2);  // from the start of jump
    EXPECT_EQ(q[2].name, "wave");
    EXPECT_TRUE(q[2].loop);
    EXPECT_DOUBLE_EQ(q[2].delay, 0.0);  // an empty entry has no length
}
