/*
 * Exercises name checking, reading and atomic writing of files in temporary folders. Names are
 * folded and checked first; a refused name is logged by the read and write calls, while a plain
 * miss returns nothing and stays silent. A write goes through a .tmp file beside the target, so a
 * failed step must leave the old content whole. The tests create their TraceRecorder after the
 * setup, which keeps the event counts exact.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>

#include "AssetFixtures.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Trace.h"

using namespace engine;

TEST(FileUtils, NamesAreCheckedAndFoldedAsATable) {
    struct Case {
        const char* name;
        const char* expected;  // null: refused
    };
    // Single dots, doubled slashes and a trailing slash disappear, and two dots remove the folder
    // before them. Three dots, or dots within a name, are ordinary text. sub/../../a.png is
    // refused because sub adds a level, the first pair removes it and the second would climb above
    // the base; sub/.. is refused because nothing is left.
    const Case cases[] = {
        {"work_hint.png", "work_hint.png"},
        {"very inteligent.mp3", "very inteligent.mp3"},
        {"can you see some  differnces in both the pictures.mp3",
         "can you see some  differnces in both the pictures.mp3"},
        {"Level (1) [big].PNG", "Level (1) [big].PNG"},
        {"sub/dir/a.png", "sub/dir/a.png"},
        {"./a.png", "a.png"},
        {"sub/../a.png", "a.png"},
        {"a..b.png", "a..b.png"},
        {"...", "..."},
        {"sub//a.png", "sub/a.png"},
        {"sub/", "sub"},
        {"", nullptr},
        {"/etc/passwd", nullptr},
        {"..", nullptr},
        {"../a.png", nullptr},
        {"sub/../../a.png", nullptr},
        {"sub/./../../x", nullptr},
        {".", nullptr},
        {"//server/a.png", nullptr},
        {"/", nullptr},
        {"sub/..", nullptr},
    };
    for (const Case& c : cases) {
        std::optional<std::string> got = FileUtils::normalizedName(c.name);
        if (c.expected) {
            ASSERT_TRUE(got.has_value()) << c.name;
            EXPECT_EQ(*got, c.expected) << c.name;
        } else {
            EXPECT_FALSE(got.has_value()) << c.name;
        }
    }
    // The explicit length carries the zero byte in; built from the bare literal, the view would
    // end at a, which is a valid name.
    EXPECT_FALSE(FileUtils::normalizedName(std::string_view("a\0b", 3)).has_value());
}

TEST(FileUtils, ReadsResourcesByExactNameAndRefusesEscapesWithALogLine) {
    fixtures::TempResources res;
    res.addResource("Level (1) [big].png", std::string("abc"));
    // The file does exist outside the resource folder, so the reads below fail because of the name
    // and not because nothing is there.
    fixtures::TempResources::write(res.root() / "secret.txt", {'s'});

    auto bytes = FileUtils::readResource("Level (1) [big].png");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, (Bytes{'a', 'b', 'c'}));
    EXPECT_FALSE(FileUtils::readResource("level (1) [big].png").has_value());   // case is kept
    EXPECT_FALSE(FileUtils::readResource("Level (1)  [big].png").has_value());  // so are blanks
    EXPECT_TRUE(FileUtils::resourceExists("Level (1) [big].png"));

    TraceRecorder rec;
    EXPECT_FALSE(FileUtils::readResource("../secret.txt").has_value());
    EXPECT_FALSE(FileUtils::readResource(res.root().string() + "/secret.txt").has_value());
    auto logs = rec.ofKind("log");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0]["text"].get<std::string>().find("../secret.txt"), std::string::npos);
}

TEST(FileUtils, WritingTheWritableFolderLeavesTheFileAndATraceEvent) {
    fixtures::TempResources res;
    TraceRecorder rec;
    Bytes data(1234, 0x5A);
    ASSERT_TRUE(FileUtils::writeWritable("Image_Save.png", data));
    auto back = FileUtils::readWritable("Image_Save.png");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, data);
    EXPECT_FALSE(std::filesystem::exists(res.writable("Image_Save.png.tmp")));

    // Writing again replaces the whole file.
    ASSERT_TRUE(FileUtils::writeWritable("Image_Save.png", Bytes{1, 2}));
    EXPECT_EQ(FileUtils::readWritable("Image_Save.png")->size(), 2u);

    auto files = rec.ofKind("file");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0]["name"], "Image_Save.png");
    EXPECT_EQ(files[0]["bytes"], 1234);
    EXPECT_EQ(files[1]["bytes"], 2);

    // Refused names and failed writes emit no "file" event.
    rec.clear();
    EXPECT_FALSE(FileUtils::writeWritable("../escape.bin", data));
    // Missing folders are not created, so this name passes the check and the write itself fails.
    // Each of the two failures logs one line.
    EXPECT_FALSE(FileUtils::writeWritable("no such dir/x.bin", data));
    EXPECT_TRUE(rec.ofKind("file").empty());
    EXPECT_EQ(rec.ofKind("log").size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(res.root() / "escape.bin"));
}

namespace {

// Keeps files this process writes below `bytes` while it lives: a write past it fails with EFBIG.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because its default action would end the
    // process on the first oversized write. Just the soft limit changes, so the old value can be
    // put back without privileges. Both settings hold for the whole process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

}  // namespace

TEST(FileUtils, AWriteThatFailsLeavesTheOldFileWholeAndNoTemporaryFile) {
    struct Case {
        const char* name;
        // Makes one step of the write fail while what it returns is held.
        std::function<std::shared_ptr<void>(fixtures::TempResources&)> breakIt;
        const char* failedStep;
    };
    const Case cases[] = {
        {"temporary file cannot be made (a folder in its place)",
         [](fixtures::TempResources& res) {
             // A folder at the temporary path makes opening that file for writing fail. There is
             // nothing to undo before the checks, hence the empty pointer.
             std::filesystem::create_directory(res.writable("UserDefault.xml.tmp"));
             return std::shared_ptr<void>();
         },
         "open"},
        {"the disk takes only part of the data",
         [](fixtures::TempResources&) { return std::shared_ptr<void>(std::make_shared<FileSizeLimit>(1000)); },
         "write"},
    };
    // Both sizes exceed the limit of 1000, so the old file must be written before the limit
    // applies, and the replacement stops partway. Different bytes and lengths make a mixture of
    // the two visible.
    const Bytes old(5000, 0x11);
    const Bytes replacement(4000, 0x22);
    for (const Case& c : cases) {
        fixtures::TempResources res;
        ASSERT_TRUE(FileUtils::writeWritable("UserDefault.xml", old)) << c.name;
        const std::string path = res.writable("UserDefault.xml").string();
        std::shared_ptr<void> broken = c.breakIt(res);
        TraceRecorder rec;
        bool written = FileUtils::writeWritable("UserDefault.xml", replacement);
        std::string error;
        bool writtenByPath = FileUtils::writeFileAtomically(path, replacement.data(), replacement.size(), error);
        // Lifts the limit before the checks, so that their output is not subject to it.
        broken.reset();

        EXPECT_FALSE(written) << c.name;
        EXPECT_FALSE(writtenByPath) << c.name;
        EXPECT_EQ(error.rfind(c.failedStep, 0), 0u) << c.name << ": " << error;
        EXPECT_EQ(FileUtils::readFile(path), old) << c.name;
        EXPECT_TRUE(rec.ofKind("file").empty()) << c.name;
        // Two writes failed but one line is expected: writing by name logs, writing by path
        // reports through error.
        EXPECT_EQ(rec.ofKind("log").size(), 1u) << c.name;
        // Asks for a regular file because in the first row the folder made by breakIt still stands
        // at this path.
        EXPECT_EQ(std::filesystem::is_regular_file(path + ".tmp"), false) << c.name;
    }
}

TEST(FileUtils, ReadingAMissingFileGivesNothingAndSaysItIsMissing) {
    fixtures::TempResources res;
    std::filesystem::create_directory(res.writable("a folder"));
    struct Case {
        const char* name;
        std::string path;
        bool missing;
    };
    const Case cases[] = {
        {"no such file", res.writable("absent.xml").string(), true},
        {"no such folder", res.writable("absent/absent.xml").string(), true},
        {"a folder, not a file", res.writable("a folder").string(), false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so the row fails unless readFile sets the
        // flag.
        bool missing = !c.missing;
        EXPECT_FALSE(FileUtils::readFile(c.path, &missing).has_value()) << c.name;
        EXPECT_EQ(missing, c.missing) << c.name;
    }

    // By name: nothing, and nothing logged (each caller says what it missed).
    TraceRecorder rec;
    EXPECT_FALSE(FileUtils::readResource("absent.png").has_value());
    EXPECT_FALSE(FileUtils::readWritable("absent.xml").has_value());
    EXPECT_FALSE(FileUtils::findResource("absent.png").has_value());
    EXPECT_TRUE(rec.ofKind("log").empty());

    // An empty file is there and reads as no bytes.
    res.addResource("empty.png", Bytes{});
    std::optional<Bytes> empty = FileUtils::readResource("empty.png");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}
