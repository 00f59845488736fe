/*
 * Takes one script run from arguments to exit code. The arguments, script, resource folder and
 * trace file are checked before any engine state is touched. Then the folders are set, the shared
 * director is reset, and a TraceWriter, the app and a Runner live together in one block while the
 * script plays. Trace failures are reported ahead of failed screenshots.
 */
#include "host/headless/Program.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/runtime/Director.h"
#include "host/headless/CommandLine.h"
#include "host/headless/Runner.h"
#include "host/headless/Script.h"
#include "host/headless/TraceWriter.h"

namespace headless {

int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const AppFactory& makeApp) {
    CommandLineResult cl = parseCommandLine(args);
    if (!cl.ok()) {
        err << "velloquins-headless: " << cl.error << '\n' << kUsage << '\n';
        return kExitUsage;
    }
    const CommandLine& options = cl.commandLine;
    ScriptResult script = loadScript(options.scriptPath);
    if (!script.ok()) {
        err << "velloquins-headless: " << script.error << '\n';
        return kExitUsage;
    }

    // The build tree's pack unless told otherwise; a folder that is not there stops the run now.
    const std::string resources = options.settings.resourceDir.value_or(VQ_BUILD_RESOURCES);
    std::error_code ec;
    // With an error code passed in, a path that cannot be examined counts as no folder instead of
    // throwing.
    if (!std::filesystem::is_directory(resources, ec)) {
        err << "velloquins-headless: no resource folder '" << resources
            << "' (build the resources target, or pass --resources DIR)\n";
        return kExitUsage;
    }

    std::vector<char> buffer(1 << 16);  // outlives the stream that writes through it
    std::ofstream file;
    if (options.tracePath) {
        // Set before open, because a standard library may ignore a buffer given to a file that is
        // already open. 1 << 16 is 64 KiB.
        file.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        file.open(*options.tracePath, std::ios::binary | std::ios::trunc);
        if (!file) {
            err << "velloquins-headless: cannot write the trace to '" << *options.tracePath << "'\n";
            return kExitFailure;
        }
    }
    engine::Paths::setResourceRoot(resources);
    if (options.settings.dataDir) engine::Paths::setWritableFolder(*options.settings.dataDir);

    engine::Director& director = engine::Director::shared();
    director.reset();  // the clock counts from the surface's creation
    bool written = false;
    int failedShots = 0;
    {
        // Declared first and so destroyed last: the runner goes, then the app, while the writer
        // still exists.
        TraceWriter writer(options.tracePath ? static_cast<std::ostream&>(file) : out);
        std::unique_ptr<HostApp> app = makeApp(options.settings);
        Runner runner(*app);
        runner.start(kSurfaceWidth, kSurfaceHeight);
        runner.run(script.script);
        failedShots = runner.failedScreenshots();
        written = writer.detach();
        director.reset();
    }
    if (!written) {
        err << "velloquins-headless: writing the trace failed\n";
        return kExitFailure;
    }
    if (options.tracePath) {
        // The end of the trace may still sit in the buffer. close flushes it, so a full disk may
        // show up only here.
        file.close();
        if (!file) {
            err << "velloquins-headless: writing the trace failed\n";
            return kExitFailure;
        }
    }
    if (failedShots > 0) {
        err << "velloquins-headless: " << failedShots << " screenshot(s) could not be written (see the trace)\n";
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace headless
