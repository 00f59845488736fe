// The popup's share in the headless program with no screenshot in the run:
// the host makes its GL context for the render target, so the picture is
// written and only then is the host asked to share it.
#include "ScenarioSupport.h"

using namespace scenario;

// Fault: the headless host made its GL context only for a screenshot, so a
// share wrote nothing and never called the host.
TEST(ShareScenario, AShareInARunWithoutScreenshotsWritesThePictureThenCallsTheHost) {
    ScratchFolder dir;
    ProgramRun run = runProgram(dir, readFile(VQ_SCENARIO_SCRIPTS "/share.script"), "--data-dir '" + dir.path() + "'");
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> sharing;
    for (const Json& e : run.trace)
        if (e["kind"] == "file") sharing.push_back("file " + e["name"].get<std::string>());
        else if (e["kind"] == "host" && e["method"] == "SaveImageAndroidJNI") sharing.push_back(brief(e));
    EXPECT_EQ(sharing, (std::vector<std::string>{"file Image_Save.png",
                                                 "host NativeBridge.SaveImageAndroidJNI Image_Save.png"}));
    const std::string picture = readFile(dir.file("Image_Save.png"));
    ASSERT_GE(picture.size(), 3u);
    EXPECT_EQ(picture.substr(0, 3), "\xFF\xD8\xFF") << "JPEG data under the .png name";
}
