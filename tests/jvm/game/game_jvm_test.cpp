// The shared library loaded by a Java program: the host's GameDriver runs
// under `java -Xcheck:jni` on the library, in a scratch working folder (the
// store file lands there), with a full host, a bare one and a throwing one.
// The test reads the driver's standard output (the host's calls, "HOST ...",
// between its "STEP ..." lines) and standard error (the library's log and
// the JVM's reports).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string, so a run that left no output shows up later
// as one without steps.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// What one run of the driver left behind, with the output already sorted by step. The status stays
// -1 unless the command exited normally.
struct DriverRun {
    int status = -1;
    std::string out, err;
    std::vector<std::string> steps;                         // in order
    std::map<std::string, std::vector<std::string>> calls;  // the host calls before each step, by step
    std::vector<std::string> callsAfterLastStep;

    // A plain search in standard error; callers end the text with "\n" where it has to reach the
    // end of the line.
    bool logged(const std::string& text) const { return err.find(text) != std::string::npos; }
};

// Runs GameDriver in a Java process of its own, with the given class path choosing the host, waits
// for it to end and then sorts its output. Nothing is asserted here: a failed start comes back as
// a status and empty lists for expectCleanRun to judge.
DriverRun runDriver(const std::string& classes) {
    // mkdtemp writes the final name over the six X, so the pattern has to be a string that can be
    // changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "vq-jvm-XXXXXX").string();
    const std::string dir = ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    std::string env;
    // The java program is not built with the sanitizer, so a library that is needs the sanitizer's
    // runtime loaded ahead of everything else, which LD_PRELOAD does.
    if (std::string(VQ_ASAN_RUNTIME).size())
        env = "LD_PRELOAD='" VQ_ASAN_RUNTIME "' ASAN_OPTIONS='" VQ_JVM_ASAN_OPTIONS "' ";
    // The cd comes first so that the relative out.txt and err.txt, like the store file, land in
    // the scratch folder. The VQ_ names are string literals that the compiler joins to their
    // neighbours, and the single quotes keep paths with spaces whole.
    const std::string command = "cd '" + dir + "' && " + env + "'" VQ_JAVA "' -Xcheck:jni -Dvq.language=fr -cp '" +
                                classes +
                                "' " VQ_JAVA_PACKAGE_DOTTED ".GameDriver '" VQ_LIBRARY "' > out.txt 2> err.txt";
    DriverRun run;
    int status = std::system(command.c_str());
    // system returns a wait status, not the exit code: a program that exits with 1 usually gives
    // 256 here, which WEXITSTATUS turns back into 1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(dir + "/out.txt");
    run.err = readFile(dir + "/err.txt");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);

    std::istringstream lines(run.out);
    std::string line;
    std::vector<std::string> pending;
    while (std::getline(lines, line)) {
        // Both prefixes are five characters long, so substr(5) leaves the bare call or step name.
        if (line.rfind("HOST ", 0) == 0) pending.push_back(line.substr(5));
        if (line.rfind("STEP ", 0) == 0) {
            run.steps.push_back(line.substr(5));
            // Calls belong to the step line that follows them, because the driver prints a step
            // once it is over. HOST a, HOST b, STEP started gives calls["started"] = {a, b}. A
            // step without calls still gets an entry, with an empty list, so it can be told from
            // one that was never reached.
            run.calls[line.substr(5)] = std::move(pending);
            // A vector that has been moved from may hold anything, so it is emptied before it
            // collects again.
            pending.clear();
        }
    }
    run.callsAfterLastStep = pending;
    return run;
}

using Calls = std::vector<std::string>;

// What every host must give: a clean run to its end, no complaint of the JNI checks.
void expectCleanRun(const DriverRun& run) {
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // back() on an empty vector is undefined, so the helper stops here when the driver printed no
    // step.
    ASSERT_FALSE(run.steps.empty()) << run.out << run.err;
    EXPECT_EQ(run.steps.back(), "done") << run.out << run.err;
    EXPECT_EQ(run.out.find("WARNING"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("WARNING"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("FATAL"), std::string::npos) << run.err;
    // Nothing may reach the host after "done"; such calls would have no step to be listed under
    // and would otherwise go unnoticed.
    EXPECT_TRUE(run.callsAfterLastStep.empty());
}

// The end of the call is left off because the thread differs: callers add ",on main)" or ",on
// GLThread 2)". The wording must match the game's letter for letter, odd spelling included.
const char* const kAdAvailableBox = "EngineActivity.showMessageBox(AdColony ad Available,AdColony ad Available";
const char* const kVideoShownBox = "EngineActivity.showMessageBox(AdColony Video Compelte,AdColony Video Compelte";

// The video-ad callbacks, from a thread of the host's: stored at once, the box
// shown on the next frame, on the GL thread; after the surface is made again
// on a new GL thread, the old one is a host thread like any other.
void expectVideoAdCallbacks(const DriverRun& run) {
    // The empty lists matter as much as the full ones: they show that the report itself put no box
    // on the screen from the host's thread. The last entry expects both boxes in a single frame,
    // in the order the reports came in.
    const std::pair<const char*, Calls> segments[] = {
        {"ad available, stored true", {}},
        {"a frame after the ad report", {kAdAvailableBox + std::string(",on main)")}},
        {"video shown, stored false", {}},
        {"a frame after the video report", {kVideoShownBox + std::string(",on main)")}},
        {"video-ad reports after the new surface", {}},
        {"a frame on the new GL thread",
         {kAdAvailableBox + std::string(",on GLThread 2)"), kVideoShownBox + std::string(",on GLThread 2)")}},
    };
    for (const auto& [step, calls] : segments) {
        // Checked first because at() throws on a missing step, and the driver's output says more
        // than that exception would.
        ASSERT_EQ(run.calls.count(step), 1u) << step << "\n" << run.out;
        EXPECT_EQ(run.calls.at(step), calls) << step;
    }
}

// The banner-room and share callbacks, and what a second surface and the pause do: nothing in the host.
void expectOtherCallbacks(const DriverRun& run) {
    // The "\n" ties the match to the end of the log line, so extra text after the message would
    // fail.
    EXPECT_TRUE(run.logged("90 View Scale\n")) << run.err;
    EXPECT_TRUE(run.logged("Banner room report ignored, not a number: \"abc\"\n")) << run.err;
    // A null Java string must be reported like text that is not a number, and is shown without
    // quotes, unlike "abc".
    EXPECT_TRUE(run.logged("Banner room report ignored, not a number: null\n")) << run.err;
    EXPECT_TRUE(run.logged("Sharing Done\n")) << run.err;
    EXPECT_EQ(run.calls.at("callbacks"), Calls{});
    EXPECT_EQ(run.calls.at("surface again"), Calls{});
    EXPECT_EQ(run.calls.at("done"), Calls{});
}

}  // namespace

TEST(GameOnAJvm, TheFullHostSeesTheStartUpCallsInOrderAndTheCallbacksWork) {
    DriverRun run = runDriver(VQ_HOST_CLASSES);
    expectCleanRun(run);
    // The whole list is compared, so a step that is missing, repeated or out of order fails here
    // before the calls of single steps are looked at.
    EXPECT_EQ(run.steps,
              (std::vector<std::string>{
                  "loaded", "started", "frames", "ad available, stored true", "a frame after the ad report",
                  "video shown, stored false", "a frame after the video report", "callbacks", "surface again",
                  "video-ad reports after the new surface", "a frame on the new GL thread", "done"}));
    EXPECT_EQ(run.calls.at("loaded"), Calls{}) << "loading the library calls nothing";
    // The order counts as well as the calls: the tracker is set up first, and the language is
    // asked for before it is passed on.
    EXPECT_EQ(run.calls.at("started"), (Calls{
                                           "AnalyticsBridge.setTrackerWithTrackingId(" VQ_TRACKING_ID ")",
                                           "EngineActivity.getCurrentLanguage()",
                                           "GameActivity.call_multilang(10)",
                                           "GameActivity.hideMore()",
                                           "GameActivity.mainScreenFalse()",
                                       }));
    EXPECT_EQ(run.calls.at("frames"), (Calls{
                                          "AnalyticsBridge.sendScreen(Velloquins_Main_Screen)",
                                          "GameActivity.showMore()",
                                          "GameActivity.mainScreenTrue()",
                                          "EngineActivity.getCurrentLanguage()",
                                          "GameActivity.call_multilang(10)",
                                      }))
        << "the splash calls nothing more; the title screen's build tells the host it is up";
    expectVideoAdCallbacks(run);
    expectOtherCallbacks(run);
    // The id does reach the host, as the "started" calls show, but those go to standard output; it
    // must not turn up in the library's log.
    EXPECT_EQ(run.err.find(VQ_TRACKING_ID), std::string::npos) << "the tracking id was logged";
}

TEST(GameOnAJvm, ABareHostGivesEachFacadesNotFoundBehaviourAndNothingBreaks) {
    DriverRun run = runDriver(VQ_BARE_HOST_CLASSES);
    expectCleanRun(run);
    // Of the five start-up calls that the full host sees, this one has just the language query;
    // the others find no method and leave no HOST line.
    EXPECT_EQ(run.calls.at("started"), Calls{"EngineActivity.getCurrentLanguage()"});
    // The two facades differ on a missing method: GoogleAnalytics logs it, while demoClass stays
    // silent, which the next check holds it to.
    EXPECT_TRUE(run.logged("[GoogleAnalyticsJni] Failed to find static method of setTrackerWithTrackingId\n"))
        << run.err;
    EXPECT_EQ(run.err.find("Failed to find static method of call_multilang"), std::string::npos)
        << "demoClass reports nothing";
    // A failed JNI lookup leaves a Java exception pending. None of these words may appear in the
    // log, so the exception has to be cleared without its trace being printed.
    for (const char* printed : {"NoSuchMethodError", "NoClassDefFoundError", "Exception"})
        EXPECT_EQ(run.err.find(printed), std::string::npos) << "a missing method was printed: " << printed << "\n"
                                                            << run.err;
    expectVideoAdCallbacks(run);
    expectOtherCallbacks(run);
}

TEST(GameOnAJvm, AHostWhoseMethodsThrowHasEachExceptionClearedAndTheGameGoesOn) {
    DriverRun run = runDriver(VQ_THROWING_HOST_CLASSES);
    expectCleanRun(run);
    // The same five calls as with the full host: a method that throws is still reached, and one
    // exception does not keep the later calls from being made.
    EXPECT_EQ(run.calls.at("started"), (Calls{
                                           "AnalyticsBridge.setTrackerWithTrackingId(" VQ_TRACKING_ID ")",
                                           "EngineActivity.getCurrentLanguage()",
                                           "GameActivity.call_multilang(10)",
                                           "GameActivity.hideMore()",
                                           "GameActivity.mainScreenFalse()",
                                       }));
    for (const char* method : {"AnalyticsBridge.setTrackerWithTrackingId", "GameActivity.call_multilang",
                               "GameActivity.hideMore", "GameActivity.mainScreenFalse"}) {
        // The message has slashes in the package and before the class but a dot before the method,
        // so the name is put together from both forms.
        EXPECT_TRUE(
            run.logged("JNI: Java exception during " VQ_JAVA_PACKAGE "/" + std::string(method) + " (cleared)\n"))
            << method << "\n"
            << run.err;
    }
    EXPECT_EQ(run.err.find("Failed to find static method"), std::string::npos) << "a method that throws was found";
    expectVideoAdCallbacks(run);
    expectOtherCallbacks(run);
}

namespace {

// The JNI name of a native: "_" in the package is written "_1", "/" becomes "_".
std::string jniName(const std::string& cls, const std::string& method) {
    std::string name = "Java_";
    for (char c : std::string(VQ_JAVA_PACKAGE))
        name += c == '_' ? std::string("_1") : std::string(1, c == '/' ? '_' : c);
    return name + "_" + cls + "_" + method;
}

}  // namespace

TEST(GameOnAJvm, TheLibraryExportsOnlyJniOnLoadAndTheNativesUnderTheirJniNames) {
    std::set<std::string> exported;
    // -D lists the dynamic symbols, --defined-only leaves out those the library imports, and the
    // posix format puts the name first on the line, which the parsing below depends on.
    FILE* nm = ::popen("nm -D --defined-only --format=posix '" VQ_LIBRARY "'", "r");
    ASSERT_NE(nm, nullptr);
    char line[4096];
    while (std::fgets(line, sizeof line, nm)) {
        std::istringstream fields(line);
        std::string name, type;
        fields >> name >> type;
        if (!name.empty()) exported.insert(name);
    }
    // pclose waits for nm and returns its status, so a failed nm is reported as such and not as a
    // list of missing exports.
    ASSERT_EQ(::pclose(nm), 0);
    const std::set<std::string> expected = {
        "JNI_OnLoad",
        jniName("EngineRenderer", "nativeInit"),
        jniName("EngineRenderer", "nativeRender"),
        jniName("EngineRenderer", "nativeOnPause"),
        jniName("EngineRenderer", "nativeOnResume"),
        jniName("NativeBridge", "ScaleMyView"),
        jniName("NativeBridge", "saveShareCallback"),
        jniName("NativeBridge", "isAdColonyAdAvailable"),
        jniName("NativeBridge", "AdColonyVideoShown"),
    };
    // The sets must be equal, so an additional visible symbol fails the test just as a missing
    // native does. A new native has to be added to the list above.
    EXPECT_EQ(exported, expected);
}
