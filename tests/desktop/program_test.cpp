// The desktop program as a process: a real window under Xvfb written out by
// --screenshot-after, and the command-line errors that stop it first.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "desktop_fixture.h"

namespace {

// What is left of a finished command. The status stays -1 if the shell could not be started or did
// not exit normally.
struct Exit {
    int status = -1;
    std::string output;  // standard output and error
};

Exit runShell(const std::string& command) {
    Exit result;
    // The redirection lands on the last command of the line, so in "cd x && program" it is the
    // program's errors that join the output.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    // Reads until the pipe closes and only then collects the status; a child with much to say
    // would otherwise block on a full pipe. Appending by count keeps zero bytes too.
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Keeps spaces and shell characters literal. Precondition: s holds no single quote, which would
// end the quoting early.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

// A real X window (SDL's X11 driver, whatever an earlier test in this process set).
TEST(DesktopProgram, UnderXvfbTheWindowShowsTheGameAndTheShotEndsItCleanly) {
    test_files::TempDir dir("desktop_program");
    // Several levels that do not exist yet, so the directory check below shows that the program
    // creates the whole path.
    const std::string data = dir.path() + "/made/on/demand";
    // The cd makes the relative out.png land in the temporary folder. The two variables stand
    // before xvfb-run, which hands its environment on to the program; -a picks a free display
    // number.
    const Exit e = runShell("cd " + quoted(dir.path()) + " && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a " +
                            quoted(VQ_DESKTOP_PROGRAM) + " --resources " + quoted(VQ_RESOURCES_DIR) + " --data-dir " +
                            quoted(data) + " --screenshot-after 3 out.png");
    ASSERT_EQ(e.status, 0) << e.output;
    EXPECT_TRUE(std::filesystem::is_directory(data));
    std::optional<engine::Image> shot = desktop_test::readPng(dir.path() + "/out.png");
    ASSERT_TRUE(shot) << e.output;
    EXPECT_EQ(shot->width, 1024);
    EXPECT_EQ(shot->height, 768);
    // 10000 of the 786432 pixels is a little over 1 %, a low bar that a picture of one colour
    // still misses.
    EXPECT_GT(desktop_test::pixelsUnlikeTheFirst(*shot), 10000u) << "the frame is blank";
}

TEST(DesktopProgram, ABadCommandLineOrNoResourceFolderStopsWithExitCodeTwo) {
    test_files::TempDir dir("desktop_program");
    struct Case {
        std::string args;
        const char* message;
    };
    // The arguments go into the shell line as they are, to be split into words there; only the
    // path is quoted. No Xvfb is started, since these errors have to come before any window.
    const Case cases[] = {
        {"--fullscreen", "unknown argument '--fullscreen'"},
        {"--screenshot-after soon x.png", "'soon' is not a number of seconds"},
        {"--resources " + quoted(dir.path() + "/none"), "no resource folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Exit e = runShell(quoted(VQ_DESKTOP_PROGRAM) + " --data-dir " + quoted(dir.path()) + " " + c.args);
        EXPECT_EQ(e.status, 2);
        EXPECT_NE(e.output.find(c.message), std::string::npos) << e.output;
        EXPECT_NE(e.output.find("velloquins-desktop"), std::string::npos) << e.output;
    }
}
