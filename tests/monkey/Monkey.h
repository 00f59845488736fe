// A seeded monkey that plays the whole game through the headless host, from
// the splash on: taps and drags all over each screen, the title's play
// button, page dots and picks on the level selection, the HUD column and the
// popup's buttons in levels, back keys, short and long waits, background and
// foreground, GL losses, host callbacks with good and bad arguments. It is
// biased to reach every level the level-scene table can build, and takes the
// road home when it is stuck. After every event it checks the trace, the
// globals, the live nodes and the memory (see Monkey.cpp).
//
//   monkey::Monkey m(7);
//   monkey::Result r = m.run(10000, nullptr);
//   if (!r.failure.empty()) ...   // r.failedAt is the event's number
//
// Given a script (a replay it wrote), it plays that instead of its own moves,
// with the same checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace monkey {

struct Result {
    size_t events = 0;
    double virtualSeconds = 0;
    std::set<std::string> scenes;              // the classes of the scenes that ran
    std::set<int> levels;                      // the levels played
    size_t peakNodes = 0;                      // in the running scene's tree
    size_t peakTextures = 0;                   // in the texture cache
    size_t peakRssKb = 0;                      // the process's
    std::vector<size_t> heapAtLevelSelection;  // heap bytes at each settled visit of the level selection
    std::string failure;                       // empty when every check held
    size_t failedAt = 0;                       // the event that failed (1-based)
};

class Monkey {
public:
    explicit Monkey(uint32_t seed);

    // Plays `events` events; each one is written to `replay` (a headless script) before it runs.
    // With a `script`, its events are played (up to `events`) in place of the monkey's own.
    Result run(size_t events, std::ostream* replay, std::istream* script = nullptr);

private:
    std::vector<std::string> nextMove();
    // The next lines of a script, up to the end of any touch begun in them; empty at its end.
    static std::vector<std::string> scriptMove(std::istream& script);
    std::vector<std::string> commonMove();
    std::vector<std::string> titleMove();
    std::vector<std::string> levelSelectionMove();
    std::vector<std::string> levelMove();
    std::vector<std::string> roadHome();

    int uniform(int lo, int hi);
    double uniformReal(double lo, double hi);
    bool chance(double p);
    std::string point(double x, double y) const;
    std::string randomPoint();
    int targetLevel();

    std::mt19937 random_;
    std::string scene_;          // the class of the latest scene
    double sceneSince_ = 0;      // virtual seconds when it started
    std::vector<int> playable_;  // the levels the table can build
    std::set<int> levelsPlayed_;
};

}  // namespace monkey
