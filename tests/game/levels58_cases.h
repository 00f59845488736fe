// The single-level scenes of levels 5 to 8 among the level cases.
#pragma once

#include <vector>

#include "level_cases.h"

namespace levels58_test {

using namespace level_test;

inline const std::vector<LevelCase>& levelCases() {
    static const std::vector<LevelCase> cases(allLevelCases().begin() + 4, allLevelCases().begin() + 8);
    return cases;
}

}  // namespace levels58_test
