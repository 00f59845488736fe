// The game behind HostApp: the shared game host (host/common/GameHost.h)
// with the --language code as the device language and the --store settings
// pre-set, its entry points called as the script's lifecycle events and host
// callbacks come.
#pragma once

#include <memory>

#include "host/common/GameHost.h"
#include "host/headless/HostApp.h"

namespace headless {

class GameApp : public HostApp {
public:
    explicit GameApp(const HostSettings& settings) : game_({.language = settings.language, .store = settings.store}) {}

    void start(int width, int height) override { game_.start(width, height); }
    void background() override { game_.background(); }
    void foreground() override { game_.foreground(); }
    void glLost() override { game_.glLost(); }
    void hostCallback(const std::string& name, const std::optional<std::string>& arg) override {
        game_.hostCallback(name, arg);
    }

    // The host's Java side: tests leave methods out of it to show the not-found paths.
    engine::InProcessHost& host() { return game_.host(); }

private:
    hosts::GameHost game_;
};

inline std::unique_ptr<HostApp> makeGameApp(const HostSettings& settings) {
    return std::make_unique<GameApp>(settings);
}

}  // namespace headless
