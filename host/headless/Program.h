// The whole headless program, callable in-process: read the command line,
// parse the script (stopping with exit code 2 before anything runs if either
// is bad), set the folders, start the app on a 1024 x 768 surface, play the
// script, and write the trace (to --trace FILE, or `out`). A screenshot that
// could not be written does not stop the run, but the exit code is then 1.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/headless/HostApp.h"

namespace headless {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the trace or a screenshot could not be written
inline constexpr int kExitUsage = 2;    // a bad command line or script

inline constexpr int kSurfaceWidth = 1024;
inline constexpr int kSurfaceHeight = 768;

// `args` without the program name; messages go to `err`.
int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const AppFactory& makeApp);

}  // namespace headless
