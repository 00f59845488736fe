// The string-table lookup: the English entry whatever LanguageID holds, with
// entry LanguageID logged; a missing key or a short array gives the key.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "app/QimMultiLanguageString.h"
#include "engine/core/Trace.h"

using engine::Json;
using engine::TraceRecorder;

namespace {

// Items go in as they stand, so they must not contain characters that XML reserves.
std::string plistArray(std::initializer_list<const char*> items) {
    std::string out = "<array>";
    for (const char* s : items) out += std::string("<string>") + s + "</string>";
    return out + "</array>";
}

// Writes a small table into a scratch resource folder. English sits at index 10, and the keys
// cover the cases: "Pause" has exactly 11 strings, "Level Failed" one more than needed, "Short"
// stops at index 9, and "Word" is no array at all.
class StringsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_test::resetGlobals();
        folders_.writeResource(
            "MultiLanguage.plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            "<key>Pause</key>" +
                plistArray({"zh P", "fr P", "de P", "es P", "ru P", "ko P", "ja P", "nl P", "ar P", "hi P", "Pause"}) +
                "<key>Level Failed</key>" +
                plistArray({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Level Failed", "extra"}) +
                "<key>Short</key>" +
                plistArray({"zh S", "fr S", "de S", "es S", "ru S", "ko S", "ja S", "nl S", "ar S", "hi S"}) +
                "<key>Word</key><string>not an array</string>"
                "</dict></plist>\n");
    }
    // LanguageID is a global that the tests set, so it must not leak into later tests.
    void TearDown() override { game_test::resetGlobals(); }

    game_test::ScratchFolders folders_;
};

std::vector<std::string> logTexts(const TraceRecorder& rec) {
    std::vector<std::string> out;
    for (const Json& e : rec.ofKind("log")) out.push_back(e["text"]);
    return out;
}

}  // namespace

// The result and the log use different entries: with LanguageID 1 the log shows "fr P" while
// "Pause" is returned. Values outside 0 to 10, such as 19 and -3, are logged as entry 10.
TEST_F(StringsTest, TheEnglishEntryComesBackWhateverTheLanguageAndEntryLanguageIDIsLogged) {
    const struct {
        const char* key;
        int languageId;
        const char* result;
        std::vector<std::string> logged;
    } cases[] = {
        {"Pause", 10, "Pause", {"String Pause", "LanguageID 10"}},
        {"Pause", 1, "Pause", {"String fr P", "LanguageID 1"}},
        {"Pause", 0, "Pause", {"String zh P", "LanguageID 0"}},
        {"Pause", 19, "Pause", {"String Pause", "LanguageID 10"}},  // a raw device index
        {"Pause", -3, "Pause", {"String Pause", "LanguageID 10"}},
        {"Level Failed", 6, "Level Failed", {"String 6", "LanguageID 6"}},
    };
    for (const auto& c : cases) {
        LanguageID = c.languageId;
        // A new recorder for each case, so that the log comparison sees only this call.
        TraceRecorder rec;
        EXPECT_EQ(QimMultiLanguageString(c.key), c.result) << c.key << " " << c.languageId;
        EXPECT_EQ(logTexts(rec), c.logged);
        // The range correction is for the lookup only; the global keeps its value, even 19 or -3.
        EXPECT_EQ(LanguageID, c.languageId);
    }
}

TEST_F(StringsTest, AMissingKeyOrAShortArrayGivesTheKey) {
    // "Short" does have an entry 3, yet the key comes back, because the lookup needs index 10
    // whatever the language.
    LanguageID = 3;
    const struct {
        const char* key;
        const char* logged;
    } cases[] = {
        {"Level Completed", "String table has no entry \"Level Completed\"; the key stands in"},
        {"Word", "String table has no entry \"Word\"; the key stands in"},
        {"Short", "String table entry \"Short\" has 10 strings, fewer than 11; the key stands in"},
    };
    for (const auto& c : cases) {
        TraceRecorder rec;
        EXPECT_EQ(QimMultiLanguageString(c.key), c.key);
        EXPECT_EQ(logTexts(rec), std::vector<std::string>{c.logged});
    }
}

// The file is rewritten between two calls for the same key; a table kept from the first call would
// give "Pause" again.
TEST_F(StringsTest, TheTableIsReadOnEveryCall) {
    EXPECT_EQ(QimMultiLanguageString("Pause"), "Pause");
    folders_.writeResource("MultiLanguage.plist", "<plist version=\"1.0\"><dict><key>Pause</key>" +
                                                      plistArray({"", "", "", "", "", "", "", "", "", "", "Paused"}) +
                                                      "</dict></plist>");
    EXPECT_EQ(QimMultiLanguageString("Pause"), "Paused");
}

TEST(StringsInThePack, ThePopupTitlesComeOutInEnglish) {
    // There is no fixture here to put things back, so the resource root is saved and restored by
    // hand.
    const std::string oldRoot = engine::Paths::resourceRoot();
    engine::Paths::setResourceRoot(VQ_RESOURCES_DIR);
    // A language other than English, so that English results cannot come from the setting.
    LanguageID = 1;
    for (const char* key : {"Pause", "Level Failed", "Level Completed"}) EXPECT_EQ(QimMultiLanguageString(key), key);
    LanguageID = 10;
    engine::Paths::setResourceRoot(oldRoot);
}
