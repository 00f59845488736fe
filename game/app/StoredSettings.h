// The game's settings in the engine's user-default store: their keys, their
// defaults (what a key never written reads as) and their writers, each of
// which flushes the store right after writing. The store takes one lock, so
// the host's callbacks may write from their own thread.
#pragma once

inline constexpr const char* kIsFirstTimeKey = "IsFirstTime";
inline constexpr const char* kIsLocalAppLanguageKey = "IsLocalAppLanguage";
inline constexpr const char* kMyMultiLanguageIDKey = "MyMultiLanguageID";
inline constexpr const char* kIsAdColonyAdAvailableKey = "isAdColonyAdAvailable";

// The app has been started before on this device (default false).
bool storedIsFirstTime();
void storeIsFirstTime(bool value);
// A language choice is stored and overrides the device language (default false; nothing writes it).
bool storedIsLocalAppLanguage();
// The stored language id (default 0; nothing writes it).
int storedMyMultiLanguageID();
// A video ad is ready (default false).
bool storedIsAdColonyAdAvailable();
void storeIsAdColonyAdAvailable(bool value);
