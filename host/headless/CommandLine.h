// The headless host's command line:
//   velloquins-headless --script FILE [--trace FILE] [--resources DIR]
//       [--data-dir DIR] [--language CODE] [--store KEY=VALUE ...]
// `--store` takes one or more KEY=VALUE pairs (VALUE `true`, `false` or an
// int) up to the next option, and may be repeated.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/headless/HostSettings.h"

namespace headless {

struct CommandLine {
    std::string scriptPath;
    std::optional<std::string> tracePath;  // absent: the trace goes to standard output
    HostSettings settings;
};

struct CommandLineResult {
    CommandLine commandLine;
    std::string error;  // empty when the arguments are good
    bool ok() const { return error.empty(); }
};

// `args` without the program name.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

inline constexpr const char* kUsage =
    "usage: velloquins-headless --script FILE [--trace FILE] [--resources DIR] [--data-dir DIR] "
    "[--language CODE] [--store KEY=VALUE ...]";

}  // namespace headless
