/*
 * Drives the process-wide AudioEngine with a recording back end installed, and checks it through
 * the engine's own queries, the back end's state and the events a TraceRecorder collects. The
 * fixture points the resource root at a scratch folder, so a name counts as found or missing by
 * what is in that folder. Sound lengths are set per file on the back end and run out when a test
 * advances the clock. The engine outlives each test, so the tests compare effect ids with each
 * other and not with fixed numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Paths.h"
#include "engine/core/Ticks.h"
#include "engine/core/Trace.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/RecordingAudioBackend.h"
#include "services_fixtures.h"

using namespace engine;
using services_test::ScratchFolder;

namespace {

// A resource root with a few (empty) sound files and a fresh recording back end.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is process-wide state, so it is saved before being replaced and put back in
        // TearDown for the tests that follow.
        oldRoot_ = Paths::resourceRoot();
        Paths::setResourceRoot(resources_.path());
        for (const char* name : {"tap.mp3", "snore.mp3", "clap loop.mp3", "music.mp3"})
            services_test::writeFile(resources_.file(name), "");
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. From then
        // on the engine owns the object, so backend_ must not be used once a test installs another
        // back end.
        auto backend = std::make_unique<RecordingAudioBackend>();
        backend_ = backend.get();
        audio().setBackend(std::move(backend));
    }
    void TearDown() override {
        // Runs while resources_ still exists: the fixture's members are destroyed only after
        // TearDown returns.
        audio().setBackend(nullptr);
        Paths::setResourceRoot(oldRoot_);
    }
    static AudioEngine& audio() { return AudioEngine::shared(); }

    ScratchFolder resources_;
    std::string oldRoot_;
    RecordingAudioBackend* backend_ = nullptr;
};

}  // namespace

TEST_F(AudioTest, EffectIdsAreNeverZeroAndNeverReusedAcrossStopsAndBackEnds) {
    TraceRecorder rec;
    std::set<EffectId> seen;
    for (int round = 0; round < 3; ++round) {
        for (const char* file : {"tap.mp3", "snore.mp3", "no such sound.mp3"}) {
            // Round 1 is the one that asks for looping. The third name has no file, so the ids of
            // missing sounds are checked for reuse along with the others.
            EffectId id = audio().playEffect(file, round == 1);
            EXPECT_NE(id, 0u);
            EXPECT_TRUE(seen.insert(id).second) << "id " << id << " handed out twice";
        }
        audio().stopAllEffects();
        // The new back end shows that the id counter belongs to the engine and does not restart
        // with the back end.
        audio().setBackend(std::make_unique<RecordingAudioBackend>());
    }
    auto effects = rec.ofKind("effect");
    // Three rounds of three calls give nine events. Index 3 is therefore the first call of round
    // 1: tap.mp3 with loop set.
    ASSERT_EQ(effects.size(), 9u);
    EXPECT_EQ(effects[3]["file"], "tap.mp3");
    EXPECT_EQ(effects[3]["loop"], true);
    EXPECT_TRUE(seen.count(effects[3]["id"].get<EffectId>()));
}

TEST_F(AudioTest, MissingSoundPlaysNothingIsLoggedOnceAndStillGetsAFreshId) {
    TraceRecorder rec;
    EffectId a = audio().playEffect("voice that is not there.mp3");
    EffectId b = audio().playEffect("voice that is not there.mp3");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_FALSE(audio().isEffectPlaying(a));
    auto effects = rec.ofKind("effect");
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]["missing"], true);
    // Log entries are searched for the file name instead of being counted, so an unrelated log
    // line cannot upset the result.
    int mentions = 0;
    for (const Json& e : rec.ofKind("log"))
        if (e["text"].get<std::string>().find("voice that is not there.mp3") != std::string::npos) ++mentions;
    EXPECT_EQ(mentions, 1);
}

TEST_F(AudioTest, AbsoluteOrClimbingNamesPlayNothingLikeAMissingFile) {
    // A real file outside the resource root (a sibling folder of it), reached only by the refused names.
    ScratchFolder outside;
    services_test::writeFile(outside.file("elsewhere.mp3"), "");
    // Both scratch folders need the same parent for this to work. If the outside folder is /tmp/x,
    // sibling is "x/elsewhere.mp3", and "../x/elsewhere.mp3" reaches the file from the resource
    // root.
    const std::string sibling = std::filesystem::path(outside.path()).filename().string() + "/elsewhere.mp3";
    struct Case {
        const char* name;
        std::string file;
    };
    // The last case steps into sub and then up twice, ending one level above the root. It catches
    // a check that looks only at how the name begins.
    const Case cases[] = {
        {"absolute", outside.file("elsewhere.mp3")},
        {"climbing out of the root", "../" + sibling},
        {"climbing out after a step in", "sub/../../" + sibling},
    };
    for (const Case& c : cases) {
        // A recorder for each case keeps its events apart, so the counts below are exactly one.
        TraceRecorder rec;
        EffectId id = audio().playEffect(c.file);
        audio().playBackgroundMusic(c.file, true);
        EXPECT_FALSE(audio().isEffectPlaying(id)) << c.name;
        EXPECT_FALSE(backend_->music()) << c.name;
        auto effects = rec.ofKind("effect");
        auto music = rec.ofKind("music");
        ASSERT_EQ(effects.size(), 1u) << c.name;
        ASSERT_EQ(music.size(), 1u) << c.name;
        EXPECT_EQ(effects[0]["missing"], true) << c.name;
        EXPECT_EQ(music[0]["missing"], true) << c.name;
        EXPECT_FALSE(rec.ofKind("log").empty()) << c.name;
    }

    // A name that folds to one inside the root still plays.
    EffectId id = audio().playEffect("sub/../tap.mp3");
    // The fixture makes no folder called sub, so the name has to be folded as text before the file
    // is looked up.
    EXPECT_TRUE(audio().isEffectPlaying(id));
}

TEST_F(AudioTest, StoppingZeroUnknownOrFinishedIdsLeavesOtherSoundsAloneButIsTraced) {
    backend_->setDuration("tap.mp3", ticksFromSeconds(0.5));
    EffectId loop = audio().playEffect("clap loop.mp3", true);
    EffectId shortOne = audio().playEffect("tap.mp3");
    EffectId playing = audio().playEffect("snore.mp3");
    // The clock moves by exactly the length of tap.mp3, so an effect is over at its end tick and
    // not one later. The loop and snore.mp3 go on.
    Clock::advance(ticksFromSeconds(0.5));
    ASSERT_FALSE(audio().isEffectPlaying(shortOne));  // finished on the virtual clock
    ASSERT_TRUE(audio().isEffectPlaying(playing));

    struct Case {
        const char* name;
        EffectId id;
        Json file;  // expected in the trace
        bool stopsIt;
    };
    // The order matters: "playing" stops the sound that "already stopped" then names again. An id
    // that was handed out keeps its file name in the trace after the sound ends, while zero and
    // unknown ids give null.
    const Case cases[] = {
        {"zero", 0, nullptr, false},
        {"unknown", playing + 1000, nullptr, false},
        {"finished", shortOne, "tap.mp3", false},
        {"playing", playing, "snore.mp3", true},
        {"already stopped", playing, "snore.mp3", false},
    };
    for (const Case& c : cases) {
        TraceRecorder rec;
        // Read before the stop, so that stopsIt means a change from playing to silent and not just
        // silence afterwards.
        bool wasPlaying = audio().isEffectPlaying(c.id);
        audio().stopEffect(c.id);
        auto stops = rec.ofKind("effect_stop");
        ASSERT_EQ(stops.size(), 1u) << c.name;
        EXPECT_EQ(stops[0]["id"], c.id) << c.name;
        EXPECT_EQ(stops[0]["file"], c.file) << c.name;
        EXPECT_EQ(wasPlaying && !audio().isEffectPlaying(c.id), c.stopsIt) << c.name;
        EXPECT_TRUE(audio().isEffectPlaying(loop)) << c.name << " stopped the loop";
    }
}

TEST_F(AudioTest, StopAllStopsEveryEffectAndIdsGoOnCounting) {
    TraceRecorder rec;
    EffectId a = audio().playEffect("clap loop.mp3", true);
    EffectId b = audio().playEffect("snore.mp3");
    audio().stopAllEffects();
    EXPECT_FALSE(audio().isEffectPlaying(a));
    EXPECT_FALSE(audio().isEffectPlaying(b));
    EXPECT_EQ(rec.ofKind("stop_all_effects").size(), 1u);
    EffectId c = audio().playEffect("snore.mp3");
    // Stricter than being different: ids have to grow, even after everything was stopped.
    EXPECT_GT(c, b);
    EXPECT_TRUE(audio().isEffectPlaying(c));
}

TEST_F(AudioTest, MusicAndVolumesAreTracedWithTheirFields) {
    TraceRecorder rec;
    audio().playBackgroundMusic("music.mp3", true);
    EXPECT_EQ(backend_->music(), "music.mp3");
    EXPECT_TRUE(backend_->musicLoops());
    audio().setBackgroundMusicVolume(0.0f);
    audio().setEffectsVolume(1.0f);
    audio().stopBackgroundMusic();
    EXPECT_FALSE(backend_->music());
    audio().playBackgroundMusic("music.mp3", false);
    EXPECT_FALSE(backend_->musicLoops());

    // The whole event list is compared, so one extra event of any kind fails the size check. The
    // stop event carries the file and loop flag of the music it ended. Volumes of 0 and 1 are
    // exact in both float and double, which lets them be compared for equality.
    std::vector<std::pair<std::string, Json>> expected = {
        {"music", {{"file", "music.mp3"}, {"loop", true}}},
        {"music_volume", {{"value", 0.0}}},
        {"effect_volume", {{"value", 1.0}}},
        {"music_stop", {{"file", "music.mp3"}, {"loop", true}}},
        {"music", {{"file", "music.mp3"}, {"loop", false}}},
    };
    auto events = rec.events();
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i]["kind"], expected[i].first) << i;
        for (auto& [key, value] : expected[i].second.items()) EXPECT_EQ(events[i][key], value) << i << " " << key;
    }
    EXPECT_EQ(backend_->musicVolume(), 0.0f);
    EXPECT_EQ(audio().backgroundMusicVolume(), 0.0f);
}

TEST_F(AudioTest, TimeSpentPausedDoesNotCountTowardsAnEffectsLength) {
    backend_->setDuration("tap.mp3", ticksFromSeconds(1.0));
    EffectId id = audio().playEffect("tap.mp3");
    Clock::advance(ticksFromSeconds(0.6));
    audio().pauseAllEffects();
    Clock::advance(ticksFromSeconds(5.0));
    // A paused effect still counts as playing.
    EXPECT_TRUE(audio().isEffectPlaying(id));
    audio().resumeAllEffects();
    // Played time is 0.6 + 0.3 = 0.9 of 1.0 seconds here, and the next 0.1 completes it. The 5
    // seconds of pause add nothing.
    Clock::advance(ticksFromSeconds(0.3));
    EXPECT_TRUE(audio().isEffectPlaying(id));
    Clock::advance(ticksFromSeconds(0.1));
    EXPECT_FALSE(audio().isEffectPlaying(id));
}
