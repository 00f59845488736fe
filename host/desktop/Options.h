// The desktop host's command line:
//   velloquins-desktop [--resources DIR] [--data-dir DIR] [--screenshot-after SECONDS FILE]
// The resource folder defaults to the build tree's pack; the writable folder
// to $XDG_DATA_HOME/velloquins, else ~/.local/share/velloquins.
// `--screenshot-after` writes the frame drawn SECONDS after the start as a
// PNG and ends the program (exit 0 when the file was written).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// What the defaults are made from (the environment, the build).
struct Environment {
    std::optional<std::string> xdgDataHome;  // $XDG_DATA_HOME
    std::optional<std::string> home;         // $HOME
    std::string buildResources;              // the build tree's resource pack
};

struct ScreenshotAfter {
    double seconds = 0;
    std::string file;
};

struct Options {
    std::string resourceDir;
    std::string dataDir;
    std::optional<ScreenshotAfter> screenshot;
};

struct OptionsResult {
    Options options;
    std::string error;  // empty when the arguments are good
    bool ok() const { return error.empty(); }
};

// `args` without the program name.
OptionsResult parseOptions(const std::vector<std::string>& args, const Environment& env);
// The per-user data folder: $XDG_DATA_HOME/velloquins when that is an absolute
// path, else $HOME/.local/share/velloquins; nullopt when neither can be used.
std::optional<std::string> defaultDataDir(const Environment& env);
// The environment of this process, with the build's resource folder.
Environment processEnvironment();

inline constexpr const char* kUsage =
    "usage: velloquins-desktop [--resources DIR] [--data-dir DIR] [--screenshot-after SECONDS FILE]";

}  // namespace desktop
