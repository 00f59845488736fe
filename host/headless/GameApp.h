// The game behind HostApp: the host's Java side stands in as an in-process
// host offering every class and method the game calls (so each call is
// found, and traced), reporting the --language code as the device language
// (an English device without it); the --store settings are written into the
// store file before start. The app then calls the library's entry points as
// the Android host would: nativeInit on the first surface and again after a
// lost GL context, the application's background and foreground steps, and
// the host's callbacks by name.
#pragma once

#include <memory>

#include "engine/services/InProcessHost.h"
#include "host/headless/HostApp.h"

namespace headless {

class GameApp : public HostApp {
public:
    explicit GameApp(const HostSettings& settings);
    ~GameApp() override;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    void start(int width, int height) override;
    void background() override;
    void foreground() override;
    void glLost() override;
    // `ScaleMyView` (with its text), `saveShareCallback`, `isAdColonyAdAvailable`,
    // `AdColonyVideoShown`; another name is logged and ignored.
    void hostCallback(const std::string& name, const std::optional<std::string>& arg) override;

    // The host's Java side: tests leave methods out of it to show the not-found paths.
    engine::InProcessHost& host() { return host_; }

private:
    engine::InProcessHost host_;
    int width_ = 0;
    int height_ = 0;
};

std::unique_ptr<HostApp> makeGameApp(const HostSettings& settings);

}  // namespace headless
