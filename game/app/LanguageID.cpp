/*
 * Maps the device's language index to the game's own ids and settles which id is in force. A
 * stored choice wins over the device language, and the host is notified after either path.
 */
#include "app/LanguageID.h"

#include "app/Globals.h"
#include "app/StoredSettings.h"
#include "app/demoClass.h"
#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/LanguageCodes.h"

namespace {

struct DeviceLanguageId {
    int deviceIndex;
    int languageId;
};

// English has no row: it is the fallback for every index not listed, so a new language needs a row
// here to be recognised.
constexpr DeviceLanguageId kDeviceLanguageIds[] = {
    {54, kLanguageChinese}, {19, kLanguageFrench}, {10, kLanguageGerman},   {15, kLanguageSpanish},
    {41, kLanguageRussian}, {29, kLanguageKorean}, {26, kLanguageJapanese}, {34, kLanguageDutch},
    {2, kLanguageArabic},   {21, kLanguageHindi},
};

// Asks the running application first; before one exists, the index is worked out from the device's
// language code.
int deviceLanguageIndex() {
    if (engine::Application* app = engine::Application::shared()) return app->getCurrentLanguage();
    return engine::languageIndex(engine::DeviceLanguage::code());
}

}  // namespace

int languageIdForDeviceIndex(int deviceIndex) {
    for (const DeviceLanguageId& row : kDeviceLanguageIds)
        if (row.deviceIndex == deviceIndex) return row.languageId;
    return kLanguageEnglish;
}

// Guards table lookups against values beyond the ids, since start-up may leave a raw device index
// here: 54 gives 10.
int indexableLanguageID() {
    return LanguageID >= kLanguageChinese && LanguageID <= kLanguageEnglish ? LanguageID : kLanguageEnglish;
}

void settleLanguageID() {
    if (storedIsLocalAppLanguage()) {
        LanguageID = storedMyMultiLanguageID();
        engine::log("LanguageID IsLocalAppLanguage true %d", LanguageID);
    } else {
        LanguageID = languageIdForDeviceIndex(deviceLanguageIndex());
        engine::log("LanguageID IsLocalAppLanguage false %d", LanguageID);
    }
    demoClass::My_LanguageCodeIs(10);
}
