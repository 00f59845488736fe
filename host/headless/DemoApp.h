// A stand-in for the game behind HostApp: an engine demo scene (a layer with
// a backdrop, a title and a few sprites running actions; a touch sends the
// star to the touch point, the back key logs). It lets the host run end to
// end before the game's entry points exist.
#pragma once

#include <memory>

#include "host/headless/HostApp.h"

namespace headless {

class DemoApp : public HostApp {
public:
    explicit DemoApp(HostSettings settings) : settings_(std::move(settings)) {}
    void start(int width, int height) override;
    void background() override;
    void foreground() override;
    void glLost() override;
    void hostCallback(const std::string& name, const std::optional<std::string>& arg) override;
    const HostSettings& settings() const { return settings_; }

private:
    HostSettings settings_;
};

std::unique_ptr<HostApp> makeDemoApp(const HostSettings& settings);

}  // namespace headless
