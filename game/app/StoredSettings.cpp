/*
 * Reads and writes the settings: each getter passes the value an unwritten key gives, and both
 * writers go through one helper.
 */
#include "app/StoredSettings.h"

#include "engine/services/UserDefault.h"

using engine::UserDefault;

namespace {
// Flushing after the set, not before, makes the new value part of what is written out.
void setAndFlush(const char* key, bool value) {
    UserDefault& store = UserDefault::shared();
    store.setBool(key, value);
    store.flush();
}
}  // namespace

bool storedIsFirstTime() { return UserDefault::shared().getBool(kIsFirstTimeKey, false); }
void storeIsFirstTime(bool value) { setAndFlush(kIsFirstTimeKey, value); }
bool storedIsLocalAppLanguage() { return UserDefault::shared().getBool(kIsLocalAppLanguageKey, false); }
int storedMyMultiLanguageID() { return UserDefault::shared().getInt(kMyMultiLanguageIDKey, 0); }
bool storedIsAdColonyAdAvailable() { return UserDefault::shared().getBool(kIsAdColonyAdAvailableKey, false); }
void storeIsAdColonyAdAvailable(bool value) { setAndFlush(kIsAdColonyAdAvailableKey, value); }
