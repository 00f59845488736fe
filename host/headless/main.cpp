// velloquins-headless: plays a script of events against the library and
// writes what it does as a JSON-lines trace. See Program.h and Script.h.
#include <iostream>

#include "host/headless/GameApp.h"
#include "host/headless/Program.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return headless::runProgram(args, std::cout, std::cerr, headless::makeGameApp);
}
