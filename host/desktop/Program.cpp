/*
 * Turns the command line into a running window, stopping with a message on `err` at the first step
 * that fails. Arguments and the resource folder are checked before anything is made on disk, and
 * the data folder is there before DesktopHost opens. Once the host is open, its run() decides the
 * exit code.
 */
#include "host/desktop/Program.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Options.h"

namespace desktop {

int runProgram(const std::vector<std::string>& args, std::ostream& err) {
    namespace fs = std::filesystem;
    OptionsResult parsed = parseOptions(args, processEnvironment());
    if (!parsed.ok()) {
        err << "velloquins-desktop: " << parsed.error << '\n' << kUsage << '\n';
        return kExitUsage;
    }
    const Options& options = parsed.options;
    std::error_code ec;
    if (!fs::is_directory(options.resourceDir, ec)) {
        err << "velloquins-desktop: no resource folder '" << options.resourceDir
            << "' (build the resources target, or pass --resources DIR)\n";
        return kExitUsage;
    }
    fs::create_directories(options.dataDir, ec);
    // Looks at the outcome, so a folder just made and one that was already there both pass.
    if (!fs::is_directory(options.dataDir, ec)) {
        err << "velloquins-desktop: cannot make the data folder '" << options.dataDir << "'\n";
        return kExitFailure;
    }
    engine::setLogToStderr(true);
    std::string error;
    std::unique_ptr<DesktopHost> host = DesktopHost::open(options, error);
    if (!host) {
        err << "velloquins-desktop: " << error << '\n';
        return kExitFailure;
    }
    return host->run();
}

}  // namespace desktop
