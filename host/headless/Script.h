// A headless-host script: one event per line, `#` starts a comment, blank
// lines are skipped; points are in design units, times in seconds.
//
//   wait 3.5          advance the clock (whole frames of 1/60 s)
//   tap 511 654       touch down and up at a design point in one frame
//   down X Y / move X Y / up X Y
//   back              the device back key
//   background / foreground / gl-lost
//   host NAME [ARG]   a callback from the host (ScaleMyView, isAdColonyAdAvailable,
//                     AdColonyVideoShown, saveShareCallback)
//   random 3 7 1      the next values of the game's random source
//   dump              the node tree into the trace
//   screenshot FILE   the frame as a picture
//
// The whole script is parsed before anything runs, so a bad line stops the
// run with nothing done.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace headless {

enum class CommandKind {
    Wait,
    Tap,
    Down,
    Move,
    Up,
    Back,
    Background,
    Foreground,
    Host,
    GlLost,
    Random,
    Dump,
    Screenshot
};

struct Command {
    CommandKind kind = CommandKind::Dump;
    int line = 0;                    // 1-based line in the script
    double seconds = 0;              // wait
    engine::Vec2 point;              // tap, down, move, up
    std::string name;                // host: the callback; screenshot: the file
    std::optional<std::string> arg;  // host: the callback's argument, if any
    std::vector<uint32_t> values;    // random
};

struct Script {
    std::vector<Command> commands;
};

struct ScriptResult {
    Script script;
    int errorLine = 0;  // 0 when the error is not on a line (an unreadable file)
    std::string error;  // "SOURCE:LINE: what is wrong"; empty when the script is good
    bool ok() const { return error.empty(); }
};

// `sourceName` prefixes error messages (the file name).
ScriptResult parseScript(std::string_view text, const std::string& sourceName);
ScriptResult loadScript(const std::string& path);

// The host callbacks a script may name.
bool isHostCallback(std::string_view name);

}  // namespace headless
