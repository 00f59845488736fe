/*
 * Reads the whole table, checks that the key's array reaches the English entry and returns that
 * entry; the language id picks only the string that is logged.
 */
#include "app/QimMultiLanguageString.h"

#include "app/LanguageID.h"
#include "engine/assets/PropertyList.h"
#include "engine/core/Log.h"

std::string QimMultiLanguageString(const std::string& key) {
    const engine::PlistValue table = engine::loadPropertyList("MultiLanguage.plist");
    const engine::PlistValue* strings = table.find(key);
    if (!strings || !strings->isArray()) {
        engine::log("String table has no entry \"%s\"; the key stands in", key.c_str());
        return key;
    }
    // Index 10 is read below, so an array of 10 strings is one too short; the check covers the
    // logged index too, which is at most 10.
    if (strings->size() <= kLanguageEnglish) {
        engine::log("String table entry \"%s\" has %zu strings, fewer than 11; the key stands in", key.c_str(),
                    strings->size());
        return key;
    }
    const int id = indexableLanguageID();
    engine::log("String %s", strings->at(static_cast<size_t>(id)).asString().c_str());
    engine::log("LanguageID %d", id);
    return strings->at(kLanguageEnglish).asString();
}
