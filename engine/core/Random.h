// The random sources. `arc4random` is the game's: seedable, and scriptable
// in tests and scripts (a queue of values it returns first). Engine internals
// (particles) draw from `internalRandom`, a generator of their own, so a
// script's queued values reach only the game's calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace engine {

class RandomSource {
public:
    static RandomSource& game();
    static RandomSource& internal();

    uint32_t next();
    // A float in [0, 1).
    float nextUnit();
    // A float in [-1, 1).
    float nextSigned() { return nextUnit() * 2.0f - 1.0f; }
    void seed(uint64_t seed);
    void queue(const std::vector<uint32_t>& values);
    size_t queued() const { return queue_.size() - head_; }

private:
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
    std::vector<uint32_t> queue_;
    size_t head_ = 0;
};

}  // namespace engine

// The game's uniform random source. The C library declares one of its own
// (in <cstdlib>); this one has the same C declaration and hidden visibility,
// so every call inside our programs and library binds to the engine's.
extern "C" uint32_t arc4random(void) noexcept __attribute__((visibility("hidden")));
