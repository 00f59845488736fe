// Feeds arbitrary bytes to the headless host's script parser, which checks a
// whole script before anything runs: either an error with its line, or
// commands whose fields fit their kind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/headless/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    headless::ScriptResult result = headless::parseScript(text, "fuzz");
    if (!result.ok()) {
        if (result.error.rfind("fuzz:", 0) != 0) std::abort();  // an error names its source and line
        return 0;
    }
    for (const headless::Command& c : result.script.commands) {
        if (c.line < 1) std::abort();
        if (c.kind == headless::CommandKind::Wait && !(c.seconds >= 0)) std::abort();
    }
    return 0;
}
