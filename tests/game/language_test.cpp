// Device language to language id: the engine's 55-code table gives the
// index, the title screen's rule the id; a stored choice overrides the
// device; out-of-range ids index as English.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "app/LanguageID.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Application.h"
#include "engine/services/LanguageCodes.h"

using engine::Json;
using engine::TraceRecorder;

namespace {

const std::string kEngineActivity = VQ_JAVA_PACKAGE "/EngineActivity";

// Runs each test with its own host and an empty store, so neither a device language nor a stored
// choice carries over.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_test::resetGlobals();
        engine::Application::setActivityClass(kEngineActivity);
        // settleLanguageID is expected to call this method after it has settled the id.
        installed_.host.define(VQ_JAVA_PACKAGE "/GameActivity", "call_multilang", "(Ljava/lang/String;)V");
    }
    void TearDown() override {
        engine::Application::setActivityClass("");
        // LanguageID is a global that these tests overwrite, so it is put back for the tests that
        // follow.
        game_test::resetGlobals();
    }

    game_test::InstalledHost installed_;
    game_test::ScratchFolders folders_;
};

}  // namespace

TEST_F(LanguageTest, DeviceCodeToIndexToLanguageId) {
    const struct {
        std::optional<std::string> code;  // what the host reports (nullopt: no answer)
        int index;
        int id;
    } cases[] = {
        {"zh", 54, kLanguageChinese},  {"fr", 19, kLanguageFrench},  {"de", 10, kLanguageGerman},
        {"es", 15, kLanguageSpanish},  {"ru", 41, kLanguageRussian}, {"ko", 29, kLanguageKorean},
        {"ja", 26, kLanguageJapanese}, {"nl", 34, kLanguageDutch},   {"ar", 2, kLanguageArabic},
        {"hi", 21, kLanguageHindi},    {"en", 13, kLanguageEnglish}, {"ad", 0, kLanguageEnglish},
        {"pt", 38, kLanguageEnglish},  {"hr", 22, kLanguageEnglish}, {"uk", 51, kLanguageEnglish},
        {"sw", 13, kLanguageEnglish},  // not in the table: "en"
        {"FR", 13, kLanguageEnglish},  // compared as whole strings
        {"fra", 13, kLanguageEnglish}, {"", 13, kLanguageEnglish},   {std::nullopt, 13, kLanguageEnglish},
    };
    // Each row is checked twice: first the two lookups on their own, then the whole path through
    // settleLanguageID. For "fr" that is index 19, then French. "pt" has an index of its own, 38,
    // but no language of its own in the game, so it ends as English.
    for (const auto& c : cases) {
        const std::string name = c.code.value_or("(no answer)");
        installed_.host.setLanguage(c.code);
        // languageIndex takes a plain string, so a missing answer is replaced here;
        // settleLanguageID below has to cope with it by itself.
        EXPECT_EQ(engine::languageIndex(c.code.value_or("")), c.index) << name;
        EXPECT_EQ(languageIdForDeviceIndex(c.index), c.id) << name;

        TraceRecorder rec;
        settleLanguageID();
        EXPECT_EQ(LanguageID, c.id) << name;
        std::vector<Json> logs = rec.ofKind("log");
        ASSERT_EQ(logs.size(), 1u) << name;
        EXPECT_EQ(logs[0]["text"], "LanguageID IsLocalAppLanguage false " + std::to_string(c.id)) << name;
        std::vector<Json> calls = rec.ofKind("host");
        ASSERT_EQ(calls.size(), 2u) << name;
        EXPECT_EQ(calls[0]["method"], "getCurrentLanguage") << name;
        EXPECT_EQ(calls[1]["method"], "call_multilang") << name;
        // The host is told "10" in every row, whatever id was settled.
        EXPECT_EQ(calls[1]["arg"], "10") << name;
    }
}

TEST_F(LanguageTest, TheTableHasFiftyFiveCodesInTheirOrder) {
    EXPECT_EQ(engine::kLanguageCodes.size(), 55u);
    EXPECT_EQ(engine::kLanguageCodes.front(), "ad");
    EXPECT_EQ(engine::kLanguageCodes[12], "em");
    EXPECT_EQ(engine::kLanguageCodes[39], "px");
    EXPECT_EQ(engine::kLanguageCodes.back(), "zh");
    // Looks each code up again. Were a code in the table twice, the lookup could give only one of
    // its two places, and the other would fail.
    for (size_t i = 0; i < engine::kLanguageCodes.size(); ++i)
        EXPECT_EQ(engine::languageIndex(engine::kLanguageCodes[i]), static_cast<int>(i)) << "a code twice";
}

TEST_F(LanguageTest, AStoredChoiceOverridesTheDeviceWithoutAskingIt) {
    // The device says French (id 1) while most rows store 6, so the settled id shows which source
    // was used.
    installed_.host.setLanguage("fr");
    const struct {
        bool local;
        int stored;
        int id;
        const char* logged;
    } cases[] = {
        {true, 6, 6, "LanguageID IsLocalAppLanguage true 6"},
        {true, 0, 0, "LanguageID IsLocalAppLanguage true 0"},
        {true, 42, 42, "LanguageID IsLocalAppLanguage true 42"},  // kept; indexes as English
        {false, 6, kLanguageFrench, "LanguageID IsLocalAppLanguage false 1"},
    };
    for (const auto& c : cases) {
        // Both keys are written for every row, so nothing is left over from the row before.
        engine::UserDefault::shared().setBool("IsLocalAppLanguage", c.local);
        engine::UserDefault::shared().setInt("MyMultiLanguageID", c.stored);
        TraceRecorder rec;
        settleLanguageID();
        EXPECT_EQ(LanguageID, c.id) << c.logged;
        EXPECT_EQ(rec.ofKind("log").at(0)["text"], c.logged);
        size_t deviceAsked = 0;
        // Adds 0 or 1 for each host call. The call that reports the language also appears in the
        // trace and must not be counted.
        for (const Json& e : rec.ofKind("host")) deviceAsked += e["method"] == "getCurrentLanguage";
        EXPECT_EQ(deviceAsked, c.local ? 0u : 1u) << c.logged;
    }
}

TEST_F(LanguageTest, AnIdOutsideZeroToTenIndexesAsEnglish) {
    // Ids 0 to 10 index as themselves and all others as 10, English: 11 and -1 both give 10.
    const std::pair<int, int> cases[] = {{0, 0}, {6, 6}, {10, 10}, {11, 10}, {19, 10}, {54, 10}, {-1, 10}};
    for (const auto& [id, indexed] : cases) {
        LanguageID = id;
        EXPECT_EQ(indexableLanguageID(), indexed) << id;
        // The id itself must survive, as with the stored 42 above, which is kept as LanguageID and
        // replaced only when used as an index.
        EXPECT_EQ(LanguageID, id) << "indexing does not change the id";
    }
}
