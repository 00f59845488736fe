// The voices of the single-level scenes: a praise voice after a find and a
// wrong-tap voice after a wrong tap, each picked by the game's random source
// from a table in which some entries are silent.
//
//   single_level::playPraiseVoice();   // arc4random() % 11
#pragma once

#include <array>

namespace single_level {

// Null entries play nothing.
extern const std::array<const char*, 11> kPraiseVoices;
extern const std::array<const char*, 9> kWrongTapVoices;

void playPraiseVoice();
void playWrongTapVoice();

}  // namespace single_level
