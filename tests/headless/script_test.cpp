/*
 * Checks the script parser with tables of lines and the commands or errors they must give. The
 * good lines are joined into one script, so their order matters and their line numbers are checked
 * too, while each bad script is parsed by itself. An error must name the source and line and leave
 * the command list empty. The last test goes through loadScript instead, with a real file, a
 * missing one and a directory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "host/headless/Script.h"

using namespace headless;

namespace {

// One script line and the command it must give. Fields left out keep their defaults, and those are
// compared as well, so a "back" that set a time or a point would fail. A null arg means that no
// argument was given, which is not the same as an empty one.
struct GoodLine {
    const char* line;
    CommandKind kind;
    double seconds = 0;
    engine::Vec2 point{};
    const char* name = "";
    const char* arg = nullptr;
    std::vector<uint32_t> values{};
};

// Move and up lines follow a down so the pairing check passes.
const std::vector<GoodLine> kGoodLines = {
    {"wait 3.5", CommandKind::Wait, 3.5},
    {"wait 0", CommandKind::Wait, 0},
    {"  wait\t2   # a comment", CommandKind::Wait, 2},
    {"tap 511 654", CommandKind::Tap, 0, {511, 654}},
    {"tap -3.25 1e2", CommandKind::Tap, 0, {-3.25f, 100}},
    {"down 300 200", CommandKind::Down, 0, {300, 200}},
    {"move 320 200", CommandKind::Move, 0, {320, 200}},
    {"up 340 200", CommandKind::Up, 0, {340, 200}},
    {"back", CommandKind::Back},
    {"background", CommandKind::Background},
    {"foreground", CommandKind::Foreground},
    {"gl-lost", CommandKind::GlLost},
    {"host ScaleMyView 90", CommandKind::Host, 0, {}, "ScaleMyView", "90"},
    {"host ScaleMyView", CommandKind::Host, 0, {}, "ScaleMyView", nullptr},
    {"host isAdColonyAdAvailable", CommandKind::Host, 0, {}, "isAdColonyAdAvailable"},
    {"host AdColonyVideoShown", CommandKind::Host, 0, {}, "AdColonyVideoShown"},
    {"host saveShareCallback", CommandKind::Host, 0, {}, "saveShareCallback"},
    {"random 3 7 1", CommandKind::Random, 0, {}, "", nullptr, {3, 7, 1}},
    {"random 4294967295", CommandKind::Random, 0, {}, "", nullptr, {4294967295u}},
    {"dump", CommandKind::Dump},
    {"screenshot out.png\r", CommandKind::Screenshot, 0, {}, "out.png"},
};

}  // namespace

TEST(ScriptParser, GoodLinesGiveTheirCommands) {
    std::string text = "# a script\n\n";
    // Each entry takes exactly one line, which the line numbers below rely on. The entry ending in
    // "\r" gets its "\n" here and so stands for a file with Windows line ends; the "\r" must not
    // end up in the file name.
    for (const GoodLine& g : kGoodLines) text += std::string(g.line) + "\n";
    ScriptResult r = parseScript(text, "s");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.script.commands.size(), kGoodLines.size());
    for (size_t i = 0; i < kGoodLines.size(); ++i) {
        const GoodLine& g = kGoodLines[i];
        const Command& c = r.script.commands[i];
        SCOPED_TRACE(g.line);
        EXPECT_EQ(c.line, static_cast<int>(i) + 3);
        EXPECT_EQ(c.kind, g.kind);
        EXPECT_DOUBLE_EQ(c.seconds, g.seconds);
        EXPECT_EQ(c.point, g.point);
        EXPECT_EQ(c.name, g.name);
        // Whether an argument exists is checked apart from its text, so "host ScaleMyView" without
        // one is told from the form with "90".
        EXPECT_EQ(c.arg.has_value(), g.arg != nullptr);
        if (g.arg && c.arg) { EXPECT_EQ(*c.arg, g.arg); }
        EXPECT_EQ(c.values, g.values);
    }
}

TEST(ScriptParser, BadLinesNameTheLineAndRunNothing) {
    // A bad script, the line to blame and a part of the message. Entries that begin with "s:" also
    // pin the source name and line in front of the text.
    struct Bad {
        const char* script;
        int line;
        const char* message;
    };
    const Bad cases[] = {
        {"wait 1\njump 3\n", 2, "s:2: unknown command 'jump'"},
        {"Wait 1", 1, "unknown command 'Wait'"},
        {"wait", 1, "'wait' needs a time in seconds"},
        {"wait 1 2", 1, "'wait' takes only a time in seconds"},
        {"wait abc", 1, "'wait': bad number 'abc'"},
        {"wait 1.5s", 1, "bad number '1.5s'"},
        {"wait nan", 1, "bad number 'nan'"},
        {"wait inf", 1, "bad number 'inf'"},
        {"wait -1", 1, "must not be negative"},
        {"wait 1e300", 1, "too long"},
        {"\n\n  tap 10", 3, "s:3: 'tap' needs a design point X Y"},
        {"tap 1 2 3", 1, "'tap' takes only a design point X Y"},
        {"tap 1 y", 1, "'tap': bad number 'y'"},
        {"back now", 1, "'back' takes no argument"},
        {"dump all", 1, "'dump' takes no argument"},
        {"gl-lost 1", 1, "'gl-lost' takes no argument"},
        {"host", 1, "'host' needs a callback name"},
        {"host ScaleMyview 90", 1, "unknown callback 'ScaleMyview'"},
        {"host ScaleMyView 90 10", 1, "at most one argument"},
        {"random", 1, "'random' needs at least one value"},
        {"random 1 -2", 1, "'random': bad value '-2'"},
        {"random 4294967296", 1, "bad value '4294967296'"},
        {"random 1.5", 1, "bad value '1.5'"},
        {"screenshot", 1, "'screenshot' needs a file name"},
        {"move 1 2", 1, "'move' without a 'down' before it"},
        {"down 1 2\nup 1 2\nup 1 2", 3, "s:3: 'up' without a 'down' before it"},
        {"down 1 2\ndown 3 4", 2, "'down' while a touch is already down"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.script);
        ScriptResult r = parseScript(b.script, "s");
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.errorLine, b.line);
        // Checks the place for every case, also for those whose expected message leaves it out.
        EXPECT_NE(r.error.find("s:" + std::to_string(b.line) + ": "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(b.message), std::string::npos) << r.error;
        // Good lines before the bad one are dropped too: "wait 1" followed by "jump 3" must not
        // leave the wait behind.
        EXPECT_TRUE(r.script.commands.empty());
    }
}

TEST(ScriptParser, CommentsOnlyStartAWord) {
    // A "#" starts a comment only at the start of a word, so the one inside shot#1.png belongs to
    // the name. The other two lines are nothing but comments and give no command.
    ScriptResult r = parseScript("screenshot shot#1.png # the first\n#wait x\n   # indented\n", "s");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.script.commands.size(), 1u);
    EXPECT_EQ(r.script.commands[0].name, "shot#1.png");
}

TEST(ScriptParser, LoadsAFileAndReportsAMissingOne) {
    // The process id keeps test processes that run at the same time from using the same file.
    std::string path = testing::TempDir() + "script_test_" + std::to_string(::getpid()) + ".script";
    {
        // The stream lives in a block of its own, so it is flushed and closed before loadScript
        // opens the file.
        std::ofstream out(path);
        out << "wait 1\ndump\nbogus\n";
    }
    ScriptResult r = loadScript(path);
    // For a loaded script the path takes the place of the source name that parseScript is given
    // directly.
    EXPECT_EQ(r.error, path + ":3: unknown command 'bogus'");
    std::remove(path.c_str());

    // The same path again, now that the file has been removed, so the only difference is that it
    // no longer exists.
    ScriptResult missing = loadScript(path);
    EXPECT_EQ(missing.error, "cannot read script '" + path + "'");
    ScriptResult directory = loadScript(testing::TempDir());
    // Only the failure is required here; the wording for a directory is left open.
    EXPECT_FALSE(directory.ok());
}
