// What the command line tells the game about its device before it starts:
// the resource and writable folders, the device language the host reports,
// and stored settings to pre-set. The game's start-up reads these through
// the app factory (see HostApp.h).
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace headless {

// One pre-set stored setting: a bool ("true" / "false") or an int.
struct StoreSetting {
    std::string key;
    std::variant<bool, int> value;
    bool operator==(const StoreSetting&) const = default;
};

struct HostSettings {
    std::optional<std::string> resourceDir;  // --resources
    std::optional<std::string> dataDir;      // --data-dir
    std::optional<std::string> language;     // --language: the device language code
    std::vector<StoreSetting> store;         // --store, in command-line order (a later key wins)
};

}  // namespace headless
