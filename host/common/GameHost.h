// The game as both Linux hosts run it: the host's Java side stands in as an
// in-process host offering every class and method the game calls (so each
// call is found, and traced), reporting a device language (English when none
// is given); pre-set stored settings are written into the store file before
// start. It then calls the library's entry points as the Android host would:
// the library loaded and nativeInit on the first surface, nativeInit again
// after a lost GL context, the application's background and foreground
// steps, and the host's callbacks by name.
//
//   hosts::GameHost game({.language = "fr"});
//   game.start(1024, 768);      // the splash runs; call the director's main loop per frame
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/InProcessHost.h"

namespace hosts {

// One pre-set stored setting: a bool ("true" / "false") or an int.
struct StoreSetting {
    std::string key;
    std::variant<bool, int> value;
    bool operator==(const StoreSetting&) const = default;
};

struct GameHostSettings {
    std::optional<std::string> language;  // the device language code; absent: "en"
    std::vector<StoreSetting> store;      // written before start, in order (a later key wins)
};

class GameHost {
public:
    // Installs the in-process host and pre-sets the store (in the writable folder set now).
    explicit GameHost(const GameHostSettings& settings);
    // Takes the in-process host out again.
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // The library is loaded, then the GL surface created: `width` x `height` pixels.
    void start(int width, int height);
    void background();
    void foreground();
    // The GL surface is created again (the context was lost), at the size of the last start.
    void glLost();
    // `ScaleMyView` (with its text), `saveShareCallback`, `isAdColonyAdAvailable`,
    // `AdColonyVideoShown`; another name is logged and ignored.
    void hostCallback(const std::string& name, const std::optional<std::string>& arg);

    // The host's Java side: tests leave methods out of it to show the not-found paths.
    engine::InProcessHost& host() { return host_; }

private:
    engine::InProcessHost host_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace hosts
