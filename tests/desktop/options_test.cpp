// The desktop host's command line and its default folders.
#include <gtest/gtest.h>

#include "host/desktop/Options.h"

using namespace desktop;

namespace {

// No XDG folder is set here, so the default data folder has to come from home: /home/kid gives
// /home/kid/.local/share/velloquins.
const Environment kEnv{.xdgDataHome = std::nullopt, .home = "/home/kid", .buildResources = "/build/resources"};

}  // namespace

TEST(DesktopOptions, DefaultsAndOverrides) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        Environment env;
        std::string resources, data;
        // Empty means that no screenshot may be set in the result; shotFile is then not compared.
        std::optional<double> shotSeconds;
        std::string shotFile;
    };
    // Both variables are set, so the expected /var/kid-data/velloquins shows which one takes
    // precedence.
    const Environment xdg{.xdgDataHome = "/var/kid-data", .home = "/home/kid", .buildResources = "/b/res"};
    // "data" is not an absolute path, so the result must be the same as if only home were set.
    const Environment relativeXdg{.xdgDataHome = "data", .home = "/home/kid", .buildResources = "/b/res"};
    const Environment xdgOnly{.xdgDataHome = "/x", .home = std::nullopt, .buildResources = "/b/res"};
    // Each row reads: name, arguments, environment, expected resource folder, expected data
    // folder, seconds, screenshot file.
    const Case cases[] = {
        {"nothing given", {}, kEnv, "/build/resources", "/home/kid/.local/share/velloquins", {}, ""},
        {"XDG_DATA_HOME wins", {}, xdg, "/b/res", "/var/kid-data/velloquins", {}, ""},
        {"a relative XDG_DATA_HOME is not used",
         {},
         relativeXdg,
         "/b/res",
         "/home/kid/.local/share/velloquins",
         {},
         ""},
        {"XDG_DATA_HOME without HOME", {}, xdgOnly, "/b/res", "/x/velloquins", {}, ""},
        {"both folders given", {"--data-dir", "d", "--resources", "r"}, kEnv, "r", "d", {}, ""},
        {"the later of a repeated option",
         {"--resources", "r1", "--resources", "r2"},
         kEnv,
         "r2",
         "/home/kid/.local/share/velloquins",
         {},
         ""},
        {"a screenshot after 3 s",
         {"--screenshot-after", "3", "out.png"},
         kEnv,
         "/build/resources",
         "/home/kid/.local/share/velloquins",
         3.0,
         "out.png"},
        {"a screenshot after 0.25 s among the folders",
         {"--resources", "r", "--screenshot-after", "0.25", "a b.png", "--data-dir", "d"},
         kEnv,
         "r",
         "d",
         0.25,
         "a b.png"},
        {"a screenshot at once",
         {"--screenshot-after", "0", "now.png"},
         kEnv,
         "/build/resources",
         "/home/kid/.local/share/velloquins",
         0.0,
         "now.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsResult r = parseOptions(c.args, c.env);
        // An assertion, not an expectation: the options mean nothing after an error, so the test
        // ends here and the rows after a failing one do not run.
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.resourceDir, c.resources);
        EXPECT_EQ(r.options.dataDir, c.data);
        // Both must be set or both empty before going on, since reading through an empty optional
        // below would be undefined.
        ASSERT_EQ(r.options.screenshot.has_value(), c.shotSeconds.has_value());
        if (!c.shotSeconds) continue;
        // Exact comparison of doubles is fine for these rows: 3, 0.25 and 0 have exact binary
        // forms. A row with 0.1 would rest on parser and compiler rounding alike.
        EXPECT_EQ(r.options.screenshot->seconds, *c.shotSeconds);
        EXPECT_EQ(r.options.screenshot->file, c.shotFile);
    }
}

TEST(DesktopOptions, BadArgumentsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        Environment env;
        const char* message;
    };
    // With neither variable set there is nothing to derive a data folder from, so the empty
    // command line fails and --data-dir alone succeeds.
    const Environment noHome{.xdgDataHome = std::nullopt, .home = std::nullopt, .buildResources = "/b"};
    // A value is refused as missing when the arguments end, when it is empty, or when another
    // option stands in its place. "-1" is different: it counts as a value and fails only as a
    // number. "3s" shows that the whole text must be a number, "inf" and "nan" that it must be
    // finite.
    const Case cases[] = {
        {{"--resources"}, kEnv, "--resources needs a folder"},
        {{"--data-dir", "--resources", "r"}, kEnv, "--data-dir needs a folder"},
        {{"--data-dir", ""}, kEnv, "--data-dir needs a folder"},
        {{"--screenshot-after", "3"}, kEnv, "--screenshot-after needs SECONDS and FILE"},
        {{"--screenshot-after", "3", "--data-dir", "d"}, kEnv, "--screenshot-after needs SECONDS and FILE"},
        {{"--screenshot-after", "soon", "a.png"}, kEnv, "'soon' is not a number of seconds"},
        {{"--screenshot-after", "-1", "a.png"}, kEnv, "'-1' is not a number of seconds"},
        {{"--screenshot-after", "3s", "a.png"}, kEnv, "'3s' is not a number of seconds"},
        {{"--screenshot-after", "inf", "a.png"}, kEnv, "'inf' is not a number of seconds"},
        {{"--screenshot-after", "nan", "a.png"}, kEnv, "'nan' is not a number of seconds"},
        {{"--fullscreen"}, kEnv, "unknown argument '--fullscreen'"},
        {{"extra"}, kEnv, "unknown argument 'extra'"},
        {{}, noHome, "no data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        OptionsResult r = parseOptions(c.args, c.env);
        EXPECT_FALSE(r.ok());
        // Looks for the message as a part of the error, so other text may surround it.
        // Expectations let the remaining rows run after a failure.
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
    // A data folder given needs no environment.
    EXPECT_TRUE(parseOptions({"--data-dir", "d"}, noHome).ok());
}
