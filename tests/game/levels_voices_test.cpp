// The praise and wrong-tap voices of every level, entry by entry, with the
// game's random source scripted: the value a find draws picks its praise
// voice and the value a wrong tap draws picks its wrong-tap voice, and a
// silent entry plays no voice at all.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/core/Random.h"
#include "level_scenario.h"

using namespace engine;
using namespace level_test;

namespace {

const std::array<const char*, 11> kPraise = {
    "amazing.mp3",       "awesome.mp3",         "keep going.mp3",      nullptr,
    "keep it up.mp3",    "lovely.mp3",          "o great.mp3",         "super fast.mp3",
    "thats awesome.mp3", "very inteligent.mp3", "you going great.mp3",
};
const std::array<const char*, 9> kWrongTap = {
    "a ahhh.mp3",
    "aha.mp3",
    nullptr,
    nullptr,
    "keep trying.mp3",
    "not that.mp3",
    "try again.mp3",
    "ov its a wrong pick.mp3",
    "thats not the correct one.mp3",
};

// The voices among the effects started since the trace was last cleared.
std::vector<std::string> voicesPlayed(const LevelScenario& s) {
    std::set<std::string> voices;
    for (const char* v : kPraise)
        if (v) voices.insert(v);
    for (const char* v : kWrongTap)
        if (v) voices.insert(v);
    std::vector<std::string> out;
    for (const std::string& file : s.effects())
        if (voices.count(file)) out.push_back(file);
    return out;
}

std::vector<std::string> voiceOf(const char* entry) {
    return entry ? std::vector<std::string>{entry} : std::vector<std::string>{};
}

class VoicesTest : public ::testing::TestWithParam<LevelCase> {};

}  // namespace

// Finds in test order draw entries 0 to 9, one each (every pair tapped while the pairs before it
// are found, so it is the one found); a second play draws entry 10 for its first find.
TEST_P(VoicesTest, EachPraiseEntryPlaysItsVoiceAfterAFind) {
    const LevelCase& c = GetParam();
    for (uint32_t first : {0u, 10u}) {
        LevelScenario s(c);
        s.until(c.touchFrom);
        for (uint32_t entry = first; entry < kPraise.size() && s.found() < 10; ++entry) {
            int k = static_cast<int>(entry - first) + 1;
            SCOPED_TRACE("entry " + std::to_string(entry) + ", pair " + std::to_string(k));
            s.trace().clear();
            RandomSource::game().queue({entry + 11 * entry});  // the entry is the draw modulo 11
            s.tapPair(k, entry % 2 == 0);
            EXPECT_EQ(RandomSource::game().queued(), 0u) << "the find drew no voice";
            s.frames(1);
            ASSERT_EQ(s.found(), k);
            EXPECT_EQ(voicesPlayed(s), voiceOf(kPraise[entry]));
            if (first == 10) break;
        }
    }
}

TEST_P(VoicesTest, EachWrongTapEntryPlaysItsVoiceAfterAWrongTap) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(c.touchFrom);
    for (uint32_t entry = 0; entry < kWrongTap.size(); ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        s.trace().clear();
        RandomSource::game().queue({entry + 9 * entry});  // the entry is the draw modulo 9
        s.tap(c.nowhere);
        EXPECT_EQ(RandomSource::game().queued(), 0u) << "the wrong tap drew no voice";
        EXPECT_TRUE(s.played("wrong tap.mp3"));
        EXPECT_EQ(voicesPlayed(s), voiceOf(kWrongTap[entry]));
        s.frames(1);
    }
    EXPECT_EQ(s.found(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, VoicesTest, ::testing::ValuesIn(allLevelCases()), LevelName());
