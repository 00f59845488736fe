/*
 * Plays one randomly picked voice from a praise table or a wrong-tap table. Null entries are
 * silent outcomes, so not every find or wrong tap speaks.
 */
#include "levels/SingleLevelVoices.h"

#include "engine/core/Random.h"
#include "engine/services/AudioEngine.h"

namespace single_level {

const std::array<const char*, 11> kPraiseVoices = {
    "amazing.mp3",       "awesome.mp3",         "keep going.mp3",      nullptr,
    "keep it up.mp3",    "lovely.mp3",          "o great.mp3",         "super fast.mp3",
    "thats awesome.mp3", "very inteligent.mp3", "you going great.mp3",
};

const std::array<const char*, 9> kWrongTapVoices = {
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

namespace {

template <size_t N>
void playOneOf(const std::array<const char*, N>& voices) {
    // N comes from the table, so the index stays in range if entries are added. With 11 praise
    // entries, a draw of 14 gives 14 % 11 = 3, the null entry, and nothing plays.
    const char* voice = voices[arc4random() % N];
    if (voice) engine::AudioEngine::shared().playEffect(voice);
}

}  // namespace

void playPraiseVoice() { playOneOf(kPraiseVoices); }
void playWrongTapVoice() { playOneOf(kWrongTapVoices); }

}  // namespace single_level
