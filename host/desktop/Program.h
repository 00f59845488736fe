// The whole desktop program: read the command line (exit code 2 when it is
// bad or the resource folder is missing), make the data folder if missing,
// open the window and run the game until the window closes (0), or until the
// --screenshot-after shot is written (0) or fails (1); 1 when the window or
// its GL context cannot be had.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace desktop {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// `args` without the program name; messages go to `err`.
int runProgram(const std::vector<std::string>& args, std::ostream& err);

}  // namespace desktop
