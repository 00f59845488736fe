/*
 * Plays generated tones through the shared AudioEngine on a real SdlAudioBackend with SDL's dummy
 * driver, so the tests need no sound card. The fixture writes WAV files into a scratch resource
 * root and hands the engine a fresh backend before a test, then takes both away again. The tests
 * follow effects only by the ids that playEffect returns, asking whether they still play. Playback
 * runs in real time, so waiting for an effect to end means polling against a time limit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "engine/core/Paths.h"
#include "engine/services/AudioEngine.h"
#include "engine/services_fixtures.h"
#include "host/desktop/SdlAudioBackend.h"

using namespace engine;
using services_test::ScratchFolder;

namespace {

// A mono 16-bit PCM WAV file of a sine tone.
std::string toneWav(double seconds, int rate = 22050) {
    // Cut down to whole samples: 0.05 s at 22050 Hz is 1102.5, so 1102 samples and 2204 bytes of
    // data.
    auto samples = static_cast<uint32_t>(seconds * rate);
    std::string out;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's own order:
    // 0x0102 as u16 gives 02 01.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](uint16_t v) {
        for (int i = 0; i < 2; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: of the 44 header bytes 36 are counted, plus
    // two bytes a sample.
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    // Length of the format fields that follow, up to "data".
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, 44100 at the default rate; then come the bytes per sample frame and the
    // bits per sample.
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    // The peak of 8000 is about a quarter of the 16-bit range, so nothing clips. Negative values
    // pass through int16_t first, which keeps their two's complement bits for u16.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
    return out;
}

// Waits (wall time, test only) until the effect stops playing.
bool waitUntilFinished(EffectId id, std::chrono::seconds limit) {
    // A steady clock, so that a change of the system time can neither cut the wait short nor
    // stretch it.
    auto until = std::chrono::steady_clock::now() + limit;
    while (AudioEngine::shared().isEffectPlaying(id)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class SdlAudioTest : public ::testing::Test {
protected:
    // The driver has to be chosen before the backend opens, because SDL reads the variable when it
    // starts its audio. The files are in place before a test plays them.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        oldRoot_ = Paths::resourceRoot();
        Paths::setResourceRoot(resources_.path());
        services_test::writeFile(resources_.file("short.wav"), toneWav(0.05));
        services_test::writeFile(resources_.file("long.wav"), toneWav(2.0));
        auto backend = SdlAudioBackend::open();
        // A fatal failure here skips the test body, but TearDown still runs, so the old resource
        // root is restored in that case too.
        ASSERT_NE(backend, nullptr) << "the dummy audio driver did not open";
        AudioEngine::shared().setBackend(std::move(backend));
    }
    void TearDown() override {
        // The engine is shared by the whole process, so a backend left in it would carry over into
        // the next test.
        AudioEngine::shared().setBackend(nullptr);
        Paths::setResourceRoot(oldRoot_);
    }

    ScratchFolder resources_;
    std::string oldRoot_;
};

}  // namespace

TEST_F(SdlAudioTest, AFinishedIdNeverStopsTheEffectThatTookItsChannel) {
    AudioEngine& audio = AudioEngine::shared();
    EffectId first = audio.playEffect("short.wav");
    EXPECT_TRUE(audio.isEffectPlaying(first));
    // The rest only means something once the channel is free, hence an assertion.
    ASSERT_TRUE(waitUntilFinished(first, std::chrono::seconds(5)));

    // The freed channel is the first free one, so the loop takes it.
    EffectId loop = audio.playEffect("long.wav", true);
    ASSERT_TRUE(audio.isEffectPlaying(loop));
    // Neither the id of the ended effect nor 0 may reach the loop, although the loop now plays
    // where the first effect did. An id therefore has to stand for one playing and not for a
    // channel.
    audio.stopEffect(first);
    audio.stopEffect(0);
    EXPECT_TRUE(audio.isEffectPlaying(loop));

    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(loop));  // paused, not stopped
    audio.resumeAllEffects();
    audio.stopEffect(loop);
    EXPECT_FALSE(audio.isEffectPlaying(loop));
}

TEST_F(SdlAudioTest, StopAllHaltsEveryChannelAndMissingFilesPlayNothing) {
    AudioEngine& audio = AudioEngine::shared();
    EffectId a = audio.playEffect("long.wav", true);
    EffectId b = audio.playEffect("long.wav");
    // A file that is not there still yields an id that can be asked about; it just never counts as
    // playing.
    EffectId missing = audio.playEffect("absent.wav");
    EXPECT_TRUE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(b));
    EXPECT_FALSE(audio.isEffectPlaying(missing));
    audio.setEffectsVolume(0.5f);
    // Both the loop and the single playing are two seconds long or endless, so neither can have
    // run out by itself by now.
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_FALSE(audio.isEffectPlaying(b));
}

TEST_F(SdlAudioTest, LoadsAnMp3Effect) {
    const std::string wav = resources_.file("voice.wav");
    services_test::writeFile(wav, toneWav(1.0));
    const std::string command = "lame --quiet '" + wav + "' '" + resources_.file("voice.mp3") + "' 2>/dev/null";
    // Any non-zero result skips the test, since the encoder is an optional tool of the machine;
    // the shell's own complaint goes to /dev/null.
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "lame is not installed";
    EffectId id = AudioEngine::shared().playEffect("voice.mp3");
    EXPECT_TRUE(AudioEngine::shared().isEffectPlaying(id));
    EXPECT_TRUE(waitUntilFinished(id, std::chrono::seconds(10)));
}
