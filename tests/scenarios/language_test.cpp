// The device language through the headless host: start-up keeps the raw
// device index (or the stored id), the title screen's rule turns it into a
// language id, and the host is told "10" either way.
#include "ScenarioSupport.h"

#include "app/LanguageID.h"

using namespace scenario;

TEST(Language, FromTheDeviceOrTheStoredChoiceToTheLanguageId) {
    using headless::StoreSetting;
    const struct {
        const char* name;
        std::optional<std::string> device;
        std::vector<StoreSetting> store;
        int atStartUp;  // LanguageID after the start-up routine
        int settled;    // after the title screen's rule
        bool deviceAsked;
    } cases[] = {
        {"French device", "fr", {}, 19, kLanguageFrench, true},
        {"Chinese device", "zh", {}, 54, kLanguageChinese, true},
        {"Hindi device", "hi", {}, 21, kLanguageHindi, true},
        {"Portuguese device", "pt", {}, 38, kLanguageEnglish, true},
        {"Croatian device", "hr", {}, 22, kLanguageEnglish, true},
        {"Swahili device, not in the table", "sw", {}, 13, kLanguageEnglish, true},
        {"no --language: an English device", std::nullopt, {}, 13, kLanguageEnglish, true},
        {"stored choice", "fr", {{"IsLocalAppLanguage", true}, {"MyMultiLanguageID", 3}}, 3, kLanguageSpanish, false},
        {"stored choice of Japanese",
         "de",
         {{"IsLocalAppLanguage", true}, {"MyMultiLanguageID", 6}},
         6,
         kLanguageJapanese,
         false},
        {"stored id without the choice",
         "fr",
         {{"IsLocalAppLanguage", false}, {"MyMultiLanguageID", 3}},
         19,
         kLanguageFrench,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run(deviceSettings(c.device, c.store));
        run.start();
        EXPECT_EQ(LanguageID, c.atStartUp);
        settleLanguageID();
        EXPECT_EQ(LanguageID, c.settled);

        int asked = 0, told = 0;
        for (const Json& e : run.recorder->ofKind("host")) {
            if (e["method"] == "getCurrentLanguage") {
                ++asked;
                EXPECT_EQ(e["result"], c.device.value_or("en"));
            }
            if (e["method"] == "call_multilang") {
                ++told;
                EXPECT_EQ(e["arg"], "10");
            }
        }
        EXPECT_EQ(asked, c.deviceAsked ? 2 : 0);
        EXPECT_EQ(told, 2);
    }
}
