// What the command line tells the game about its device before it starts:
// the resource and writable folders, the device language the host reports,
// and stored settings to pre-set. The game's start-up reads these through
// the app factory (see HostApp.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/common/GameHost.h"

namespace headless {

using hosts::StoreSetting;

struct HostSettings {
    std::optional<std::string> resourceDir;  // --resources
    std::optional<std::string> dataDir;      // --data-dir
    std::optional<std::string> language;     // --language: the device language code
    std::vector<StoreSetting> store;         // --store, in command-line order (a later key wins)
};

}  // namespace headless
