/*
 * Checks that a file name is folded or refused before anything is read or written, and that
 * refusals, failures and finished writes show up in the trace. The first test works on names
 * alone. The others put a TempResources on disk first, then start a TraceRecorder just before the
 * calls whose log or "file" events they count.
 */
#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/core/Trace.h"
#include "AssetFixtures.h"

using namespace engine;

TEST(FileUtils, NamesAreCheckedAndFoldedAsATable) {
    struct Case {
        const char* name;
        const char* expected;  // null: refused
    };
    const Case cases[] = {
        {"work_hint.png", "work_hint.png"},
        {"very inteligent.mp3", "very inteligent.mp3"},
        {"can you see some  differnces in both the pictures.mp3", "can you see some  differnces in both the pictures.mp3"},
        {"Level (1) [big].PNG", "Level (1) [big].PNG"},
        {"sub/dir/a.png", "sub/dir/a.png"},
        {"./a.png", "a.png"},
        {"sub/../a.png", "a.png"},
        {"a..b.png", "a..b.png"},
        {"...", "..."},
        {"", nullptr},
        {"/etc/passwd", nullptr},
        {"..", nullptr},
        {"../a.png", nullptr},
        {"sub/../../a.png", nullptr},
        {"sub/./../../x", nullptr},
        {".", nullptr},
    };
    for (const Case& c : cases) {
        // Only whole segments of one or two dots are special, so "a..b.png" and "..." pass
        // unchanged. What matters is the depth on the way: "sub/../a.png" goes to 1, back to 0 and
        // ends as "a.png", while "sub/../../a.png" drops below 0 and is refused.
        std::optional<std::string> got = FileUtils::normalizedName(c.name);
        if (c.expected) {
            ASSERT_TRUE(got.has_value()) << c.name;
            EXPECT_EQ(*got, c.expected) << c.name;
        } else {
            EXPECT_FALSE(got.has_value()) << c.name;
        }
    }
    // The explicit length keeps the zero byte inside the view; without it the name would end at
    // "a" and be accepted.
    EXPECT_FALSE(FileUtils::normalizedName(std::string_view("a\0b", 3)).has_value());
}

TEST(FileUtils, ReadsResourcesByExactNameAndRefusesEscapesWithALogLine) {
    fixtures::TempResources res;
    res.addResource("Level (1) [big].png", std::string("abc"));
    // This file really exists, so the absolute path below must fail because of its form, not
    // because nothing is there.
    fixtures::TempResources::write(res.root() / "secret.txt", {'s'});

    auto bytes = FileUtils::readResource("Level (1) [big].png");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, (Bytes{'a', 'b', 'c'}));
    EXPECT_FALSE(FileUtils::readResource("level (1) [big].png").has_value());  // case is kept
    EXPECT_FALSE(FileUtils::readResource("Level (1)  [big].png").has_value());  // so are blanks
    EXPECT_TRUE(FileUtils::resourceExists("Level (1) [big].png"));

    // Recording starts here so that the two expected log lines belong to the two refused paths,
    // not to the plain misses above.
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
    // The two calls fail by different routes, a refused name and a folder that is not there, and
    // each must leave one log line.
    EXPECT_FALSE(FileUtils::writeWritable("../escape.bin", data));
    EXPECT_FALSE(FileUtils::writeWritable("no such dir/x.bin", data));
    EXPECT_TRUE(rec.ofKind("file").empty());
    EXPECT_EQ(rec.ofKind("log").size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(res.root() / "escape.bin"));
}
