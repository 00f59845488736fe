/*
 * Tests the headless program from its command line to its exit code, trace and screenshots. Most
 * tests call runProgram in-process through the fixture, with string streams for output and a
 * factory that supplies a ProbeApp and keeps the settings it was given. The others launch the
 * built binary through the shell, which covers the real game, the working folder and the process's
 * exit status. Both kinds write their scripts into a temporary folder of the test's own and read
 * the trace back as JSON lines.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ProbeApp.h"
#include "engine/assets/Image.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Paths.h"
#include "engine/core/Trace.h"
#include "host/headless/Program.h"
#include "host/headless/Script.h"

using namespace headless;
using engine::Json;
namespace fs = std::filesystem;

namespace {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep tests that run at the same time out of each other's
        // folders.
        dir = fs::path(testing::TempDir()) /
              ("headless_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        // Clears what an interrupted run with the same name and id may have left, since several
        // tests check that a file does not exist.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string file(const std::string& name, const std::string& text) const {
        fs::path p = dir / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the program opens the script.
        std::ofstream(p) << text;
        return p.string();
    }

    // Runs the program in-process with a probe app; counts the apps made.
    int run(const std::vector<std::string>& args) {
        // Emptied on each call, so a test with several runs sees only the messages of the latest.
        // `settings` is not emptied and adds up over the runs.
        out.str("");
        err.str("");
        return runProgram(args, out, err, [this](const HostSettings& s) {
            // Called when the program makes its app, so an empty `settings` shows that it stopped
            // before that point.
            settings.push_back(s);
            return std::make_unique<ProbeApp>();
        });
    }

    fs::path dir;
    std::ostringstream out, err;
    std::vector<HostSettings> settings;
};

// Every line of `text` as a JSON object with a kind and a time; fails the test otherwise.
std::vector<Json> traceLines(const std::string& text) {
    std::vector<Json> events;
    std::istringstream in(text);
    std::string line;
    double last = 0;
    while (std::getline(in, line)) {
        // With exceptions turned off, a malformed line yields a value that is not an object; the
        // next check reports it and the loop goes on.
        Json e = Json::parse(line, nullptr, false);
        EXPECT_TRUE(e.is_object()) << line;
        if (!e.is_object()) continue;
        EXPECT_TRUE(e["kind"].is_string()) << line;
        EXPECT_TRUE(e["t"].is_number()) << line;
        if (e["t"].is_number()) {
            // Time may stand still between events but not run backwards.
            EXPECT_GE(e["t"].get<double>(), last) << line;
            last = e["t"].get<double>();
        }
        events.push_back(e);
    }
    return events;
}

// A file that cannot be opened reads as an empty string, so callers check that the events are not
// empty.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Exit {
    // Stays -1 when the shell could not be started or did not exit normally, which no expected
    // exit code matches.
    int status = -1;
    std::string out;
};

// Runs the program binary through the shell in `folder` (the test's own when empty);
// standard output captured.
Exit runBinary(const std::string& args, const fs::path& folder = {}) {
    // The quotes keep a path with spaces in one piece for the shell.
    std::string command = std::string("'") + VQ_HEADLESS_PROGRAM + "' " + args;
    if (!folder.empty()) command = "cd '" + folder.string() + "' && " + command;
    Exit result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    // Reads to the end of the output before pclose waits for the process, which could otherwise
    // block on a full pipe.
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

TEST_F(ProgramTest, SettingsReachTheAppAndTheFolders) {
    std::string script = file("a.script", "wait 0.1\n");
    fs::path trace = dir / "trace.jsonl";
    // The folder has to exist, because the program refuses a resource folder that is missing.
    fs::create_directories(dir / "res-dir");
    const std::string resources = (dir / "res-dir").string();
    int code = run({"--script", script, "--trace", trace.string(), "--resources", resources, "--data-dir", "data-dir",
                    "--language", "de", "--store", "IsFirstTime=true", "MyMultiLanguageID=4"});
    EXPECT_EQ(code, kExitOk) << err.str();
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].language, "de");
    // Store values are typed by their text: "true" arrives as a boolean and "4" as a number. One
    // --store takes both pairs.
    EXPECT_EQ(settings[0].store, (std::vector<StoreSetting>{{"IsFirstTime", true}, {"MyMultiLanguageID", 4}}));
    EXPECT_EQ(engine::Paths::resourceRoot(), resources);
    EXPECT_EQ(engine::Paths::writableFolder(), "data-dir");
    EXPECT_EQ(out.str(), "");  // the trace went to the file
    std::vector<Json> events = traceLines(readFile(trace));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0]["kind"], "scene");
    EXPECT_EQ(events[0]["class"], "ProbeLayer");
    EXPECT_EQ(events[0]["transition"], "none");
}

TEST_F(ProgramTest, TheTraceGoesToStandardOutputWithoutATraceFile) {
    std::string script = file("a.script", "wait 0.5\ndump\nscreenshot " + (dir / "x.png").string() + "\n");
    EXPECT_EQ(run({"--script", script}), kExitOk) << err.str();
    std::vector<Json> events = traceLines(out.str());
    // The two events are the first scene and the dumped tree.
    ASSERT_EQ(events.size(), 2u);  // the screenshot is the host's doing, not the library's: no event
    EXPECT_EQ(events[1]["kind"], "tree");
    EXPECT_EQ(events[1]["t"], 0.5);
    EXPECT_TRUE(fs::exists(dir / "x.png"));
}

TEST_F(ProgramTest, ABadScriptOrCommandLineStopsBeforeAnythingRuns) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    std::string bad = file("bad.script", "wait 1\ndump\n\ntap 5\nwait 2\n");
    std::string good = file("good.script", "wait 1\n");
    std::string trace = (dir / "trace.jsonl").string();
    const Case cases[] = {
        {{"--script", bad, "--trace", trace}, ":4: 'tap' needs a design point X Y"},
        {{"--script", (dir / "none.script").string(), "--trace", trace}, "cannot read script"},
        {{"--script", good, "--trace", trace, "--store", "music"}, "usage: velloquins-headless"},
        {{"--trace", trace}, "--script FILE is required"},
        {{"--script", good, "--trace", trace, "--resources", (dir / "no-such-folder").string()},
         "no resource folder '" + (dir / "no-such-folder").string() + "'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run(c.args), kExitUsage);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        // The trace file must not even be created: arguments and script are checked before it is
        // opened.
        EXPECT_FALSE(fs::exists(trace));
        EXPECT_EQ(out.str(), "");
    }
    // Checked once after the loop, because the list adds up over all the cases.
    EXPECT_TRUE(settings.empty());
}

TEST_F(ProgramTest, AnUnwritableTraceFails) {
    std::string script = file("a.script", "wait 1\n");
    // The command line itself is valid, so the code is the general failure and not the usage one.
    // The trace is opened before the app is made, hence the empty settings below.
    EXPECT_EQ(run({"--script", script, "--trace", (dir / "no-such-dir" / "t.jsonl").string()}), kExitFailure);
    EXPECT_NE(err.str().find("cannot write the trace"), std::string::npos) << err.str();
    EXPECT_TRUE(settings.empty());
}

TEST_F(ProgramTest, TheProgramWritesValidJsonLines) {
    std::string script = file("small.script",
                              "# a short run of the game\n"
                              "wait 0.5\n"
                              "tap 300 400\n"
                              "host ScaleMyView 90\n"
                              "wait 1\n"
                              "dump\n"
                              "screenshot shot.png\n");
    // Started in `dir`, so that the relative name shot.png in the script lands there.
    Exit e = runBinary("--script '" + script + "' --data-dir '" + dir.string() + "'", dir);
    ASSERT_EQ(e.status, 0) << e.out;
    std::vector<Json> events = traceLines(e.out);
    ASSERT_GT(events.size(), 5u) << e.out;
    // The game's call to its host comes at time 0, ahead of the first scene.
    EXPECT_EQ(events[0]["kind"], "host");
    EXPECT_EQ(events[0]["method"], "setTrackerWithTrackingId");
    EXPECT_EQ(events[0]["t"], 0.0);
    std::vector<Json> scenes, logs;
    for (const Json& j : events) {
        if (j["kind"] == "scene") scenes.push_back(j);
        if (j["kind"] == "log") logs.push_back(j);
    }
    // The splash screen gives way to the main screen by the end of the first wait, so the tap at
    // 0.5 s already meets the main screen.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], (Json{{"kind", "scene"}, {"t", 0.0}, {"class", "SplashScreen"}, {"transition", "none"}}));
    EXPECT_EQ(scenes[1], (Json{{"kind", "scene"}, {"t", 0.5}, {"class", "Main_Screen"}, {"transition", "none"}}));
    ASSERT_FALSE(logs.empty());
    // The answer to the script's host command, and the last thing logged in the run.
    EXPECT_EQ(logs.back()["text"], "90 View Scale");
    // Searching for "issing" finds both "Missing" and "missing".
    for (const Json& log : logs)
        EXPECT_EQ(log["text"].get<std::string>().find("issing"), std::string::npos)
            << "without --resources the build tree's pack is played: " << log.dump();
    EXPECT_EQ(events.back()["kind"], "tree");
    EXPECT_EQ(events.back()["t"], 1.517);       // 0.5 s, the tap's frame, then 1 s
    EXPECT_TRUE(fs::exists(dir / "shot.png"));  // relative to the working folder
}

TEST_F(ProgramTest, TheProgramPlaysTheDemoScriptWithItsScreenshots) {
    fs::path trace = dir / "demo.jsonl";
    Exit e = runBinary("--script '" VQ_DEMO_SCRIPT "' --trace '" + trace.string() + "' --data-dir '" + dir.string() +
                           "' --resources '" VQ_RESOURCES_DIR "'",
                       dir);
    // Nothing is expected on standard output, since --trace sends the events to a file.
    ASSERT_EQ(e.status, 0);
    EXPECT_EQ(e.out, "");
    std::vector<Json> events = traceLines(readFile(trace));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const Json& j) { return j["kind"] == "tree"; }), 1);
    // Every picture the script names is there, at the surface's size.
    ScriptResult demo = loadScript(VQ_DEMO_SCRIPT);
    ASSERT_TRUE(demo.ok()) << demo.error;
    int shots = 0;
    // The expected pictures come from the script itself, so adding or renaming a screenshot there
    // needs no change here.
    for (const Command& c : demo.script.commands) {
        if (c.kind != CommandKind::Screenshot) continue;
        ++shots;
        std::optional<engine::Bytes> png = engine::FileUtils::readFile((dir / c.name).string());
        ASSERT_TRUE(png) << c.name;
        std::optional<engine::Image> image = engine::decodePng(png->data(), png->size());
        ASSERT_TRUE(image) << c.name;
        EXPECT_EQ(image->width, kSurfaceWidth);
        EXPECT_EQ(image->height, kSurfaceHeight);
    }
    // Guards against a script without screenshots, for which the loop above would check nothing
    // and pass.
    EXPECT_GE(shots, 4);
}

TEST_F(ProgramTest, AScreenshotThatCannotBeWrittenMakesTheExitCodeOne) {
    // The folder "none" is not created, so the screenshot fails; the wait and the dump after it
    // show whether the run carries on.
    std::string script = file("a.script", "screenshot " + (dir / "none" / "x.png").string() + "\nwait 0.1\ndump\n");
    fs::path trace = dir / "trace.jsonl";
    EXPECT_EQ(run({"--script", script, "--trace", trace.string()}), kExitFailure);
    EXPECT_NE(err.str().find("1 screenshot(s) could not be written"), std::string::npos) << err.str();
    // The run went on to its end, and its trace was written.
    std::vector<Json> events = traceLines(readFile(trace));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["kind"], "tree");
}

TEST_F(ProgramTest, TheProgramExitsWithTwoOnABadScript) {
    // The second line uses an unknown command, so the script as a whole is refused and the valid
    // wait before it does not run either.
    std::string script = file("bad.script", "wait 1\nfly 2 3\n");
    fs::path trace = dir / "t.jsonl";
    // Sends the expected error message away from the test's own output; only the exit status and
    // the absent trace are checked.
    Exit e = runBinary("--script '" + script + "' --trace '" + trace.string() + "' 2>/dev/null");
    EXPECT_EQ(e.status, kExitUsage);
    EXPECT_FALSE(fs::exists(trace));
}
