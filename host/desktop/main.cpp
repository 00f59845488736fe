// velloquins-desktop: the game in a window, the mouse as the finger, Escape
// or Backspace as the back key. See Program.h and DesktopHost.h.
#include <iostream>

#include "host/desktop/Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return desktop::runProgram(args, std::cerr);
}
