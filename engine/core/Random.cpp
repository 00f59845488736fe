/*
 * Yields queued values first, in order, then numbers computed from the seeded state; arc4random
 * draws from the game's source. Reading a queued value does not advance the state, so the
 * generated sequence resumes where it was.
 */
#include "engine/core/Random.h"

namespace engine {

uint32_t RandomSource::next() {
    if (head_ < queue_.size()) {
        uint32_t v = queue_[head_++];
        if (head_ == queue_.size()) {
            queue_.clear();
            head_ = 0;
        }
        return v;
    }
    // splitmix64: small, fast, identical on every platform.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and rounding
// never reaches 1.
float RandomSource::nextUnit() { return static_cast<float>(next() >> 8) / 16777216.0f; }

void RandomSource::seed(uint64_t seed) {
    state_ = seed;
    queue_.clear();
    head_ = 0;
}

void RandomSource::queue(const std::vector<uint32_t>& values) {
    queue_.insert(queue_.end(), values.begin(), values.end());
}

}  // namespace engine

extern "C" uint32_t arc4random(void) noexcept { return engine::RandomSource::game().next(); }
