// The game's entry points as the headless host calls them: the GL surface
// created (start), the app sent to the background and brought back, the GL
// context lost and made again, and the callbacks of the host's Java side.
// GameApp implements it over the library's entry points.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/headless/HostSettings.h"

namespace headless {

class HostApp {
public:
    virtual ~HostApp() = default;
    // The GL surface is created for the first time, `width` x `height` pixels.
    virtual void start(int width, int height) = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    // The GL surface is created again after its context was lost.
    virtual void glLost() = 0;
    // A callback from the host (`ScaleMyView`, `saveShareCallback`, ...); `arg` absent when it carries none.
    virtual void hostCallback(const std::string& name, const std::optional<std::string>& arg) = 0;
};

// Makes the app from the command line's settings (device language, pre-set store).
using AppFactory = std::function<std::unique_ptr<HostApp>(const HostSettings&)>;

}  // namespace headless
