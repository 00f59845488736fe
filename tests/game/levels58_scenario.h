// Playing one of the level scenes of levels 5 to 8 in the real game (see level_scenario.h).
#pragma once

#include "level_scenario.h"
#include "levels58_cases.h"
