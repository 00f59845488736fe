/*
 * Plays SoundAction on a node and checks when its sound starts and stops, using a recording audio
 * back end in place of real output. An action starts its effect when it begins and stops it when
 * its duration ends or it is stopped; both leave trace events that sounds() turns into short lines
 * for comparison. The fixture swaps the process-wide resource root and audio back end and puts the
 * root back afterwards. Actions whose id is needed later are held by keep(), because the node lets
 * go of them once they finish.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/core/Paths.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Engine.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/RecordingAudioBackend.h"
#include "ui/SoundAction.h"
#include "widget_harness.h"

using namespace engine;
using widget_test::frames;

namespace {

// A resource root holding (empty) sound files, a recording audio back end and a running scene.
class SoundActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the path is kept in a modifiable
        // string and read back afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-sound-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Each stream is a temporary that closes at the end of the statement, so the files are
        // complete before the root points at them.
        for (const char* name : {"snore.mp3", "eye.mp3"}) std::ofstream(root + "/" + name).put('\0');
        // Saved because the root is shared by the whole process and TearDown has to restore it.
        oldRoot = Paths::resourceRoot();
        Paths::setResourceRoot(root);
        auto recording = std::make_unique<RecordingAudioBackend>();
        // The audio engine takes ownership on the next line; this pointer only observes and is
        // dead once TearDown replaces the back end.
        backend = recording.get();
        AudioEngine::shared().setBackend(std::move(recording));
        Engine::shared().reset();
        Scene* scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        widget_test::start(scene);
    }
    // Scene and kept actions go first, while the back end is still in place. The directory is
    // removed last, after the root no longer points into it.
    void TearDown() override {
        Engine::shared().reset();
        kept.clear();
        AudioEngine::shared().setBackend(nullptr);
        Paths::setResourceRoot(oldRoot);
        std::filesystem::remove_all(root);
    }
    // The sound events traced so far: "play FILE ID" and "stop ID", in order.
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (const Json& e : trace.events()) {
            if (e["kind"] == "effect")
                out.push_back("play " + e["file"].get<std::string>() + " " + std::to_string(e["id"].get<unsigned>()) +
                              (e["loop"].get<bool>() ? " loop" : ""));
            else if (e["kind"] == "effect_stop") out.push_back("stop " + std::to_string(e["id"].get<unsigned>()));
        }
        return out;
    }

    // Keeps an action alive after it has run, so the test can still ask it for its id.
    SoundAction* keep(SoundAction* a) {
        kept.emplace_back(a);
        return a;
    }

    // Holds references until TearDown; a test reads getID() from these actions after the node has
    // dropped them.
    std::vector<RefPtr<SoundAction>> kept;
    std::string root, oldRoot;
    RecordingAudioBackend* backend = nullptr;
    Node* node = nullptr;
    // Records from the construction of the fixture, so sounds() covers the whole test unless it is
    // cleared on the way.
    TraceRecorder trace;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(SoundActionTest, InASequenceItPlaysAtItsStartAndStopsAtItsEnd) {
    SoundAction* sound = keep(SoundAction::create("snore.mp3", 2.0f));
    EXPECT_EQ(sound->getFileName(), "snore.mp3");
    EXPECT_FLOAT_EQ(sound->getDuration(), 2.0f);
    // The id stays 0 until the effect has been started.
    EXPECT_EQ(sound->getID(), 0u);
    bool after = false;
    node->runAction(Sequence::create({DelayTime::create(1.0f), sound, CallFunc::create([&] { after = true; })}));
    frames(59);
    EXPECT_TRUE(sounds().empty());
    frames(1);  // 1.0 s
    ASSERT_NE(sound->getID(), 0u);
    const std::string id = std::to_string(sound->getID());
    EXPECT_EQ(sounds(), Lines{"play snore.mp3 " + id});
    EXPECT_TRUE(backend->isEffectPlaying(sound->getID()));
    // Together with the first 60 frames this makes 179, one short of the 3.0 s at which the sound
    // ends.
    frames(119);
    EXPECT_FALSE(after);
    EXPECT_TRUE(backend->isEffectPlaying(sound->getID()));  // a longer sound is cut at the action's end
    frames(1);                                              // 3.0 s
    EXPECT_EQ(sounds(), (Lines{"play snore.mp3 " + id, "stop " + id}));
    EXPECT_FALSE(backend->isEffectPlaying(sound->getID()));
    EXPECT_TRUE(after);  // the sound's duration delayed what follows it
}

TEST_F(SoundActionTest, AShorterSoundEndsByItselfAndTheStopChangesNothingAudible) {
    backend->setDuration("eye.mp3", ticksFromSeconds(0.5));
    SoundAction* sound = keep(SoundAction::create("eye.mp3", 1.2f));
    node->runAction(sound);  // by itself on a node, as level 8 runs it
    // One frame past the 0.5 s set for the file, so the back end has ended the sound while the
    // action is still running.
    frames(31);
    EXPECT_FALSE(backend->isEffectPlaying(sound->getID()));
    // 31 + 41 = 72 frames, or 1.2 s. The stop is still sent, although the sound had already ended.
    frames(41);  // 1.2 s
    EXPECT_EQ(sounds(),
              (Lines{"play eye.mp3 " + std::to_string(sound->getID()), "stop " + std::to_string(sound->getID())}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(SoundActionTest, StoppingTheActionStopsItsSound) {
    SoundAction* alone = keep(SoundAction::create("snore.mp3", 5.0f));
    node->runAction(alone);
    // The inner sound action is not kept, so its id has to be taken from the trace.
    Action* inSequence = node->runAction(
        Sequence::create({SoundAction::create("eye.mp3", 5.0f), DelayTime::create(1)}));
    frames(30);
    node->stopAction(alone);
    EXPECT_FALSE(backend->isEffectPlaying(alone->getID()));
    node->stopAction(inSequence);
    const Lines got = sounds();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2], "stop " + std::to_string(alone->getID()));
    EXPECT_EQ(got[3].rfind("stop ", 0), 0u);
    // Compares what follows "stop " with the last word of the second play line, which is the id
    // that sound started with.
    EXPECT_EQ(got[3].substr(5), got[1].substr(got[1].rfind(' ') + 1));  // the sequence's sound stopped too
}

TEST_F(SoundActionTest, CloneAndReversePlayTheSameFileForTheSameTime) {
    SoundAction* original = SoundAction::create("snore.mp3", 0.5f);
    // Both copies are made before the first frame runs, so the original, which nobody keeps, is
    // not needed inside the loop.
    for (SoundAction* copy : {keep(original->clone()), keep(original->reverse())}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, original);
        EXPECT_EQ(copy->getFileName(), "snore.mp3");
        EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
        // Without this, the second copy would also see the play and stop of the first.
        trace.clear();
        node->runAction(copy);
        frames(30);
        const std::string id = std::to_string(copy->getID());
        EXPECT_EQ(sounds(), (Lines{"play snore.mp3 " + id, "stop " + id}));
    }
}

TEST_F(SoundActionTest, ASecondRunPlaysAgainUnderANewId) {
    SoundAction* sound = keep(SoundAction::create("snore.mp3", 0.25f));
    node->runAction(sound);
    frames(15);
    // Must be saved now, because running the action again overwrites its id.
    unsigned first = sound->getID();
    node->runAction(sound);
    // Compared before any frame has passed: the effect starts as soon as the action is run.
    EXPECT_NE(sound->getID(), first);
    frames(15);
    EXPECT_EQ(sounds(),
              (Lines{"play snore.mp3 " + std::to_string(first), "stop " + std::to_string(first),
                     "play snore.mp3 " + std::to_string(sound->getID()), "stop " + std::to_string(sound->getID())}));
}

TEST_F(SoundActionTest, FreeingTheSceneLeavesTheSoundPlaying) {
    SoundAction* sound = keep(SoundAction::create("snore.mp3", 5.0f));
    node->runAction(sound);
    frames(10);
    // Unlike stopAction, freeing the scene discards the action without stopping its sound, so the
    // trace holds the play event alone.
    Director::shared().reset();
    EXPECT_TRUE(backend->isEffectPlaying(sound->getID()));
    EXPECT_EQ(sounds().size(), 1u);
}
