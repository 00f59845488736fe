// Language ids (the values of `LanguageID`) and the rule by which the title
// screen turns the device language into one. Every text the game shows is
// English whatever the id; the id shows in the diagnostics.
//
//   settleLanguageID();   // in the title screen's build
#pragma once

enum LanguageId {
    kLanguageChinese = 0,
    kLanguageFrench = 1,
    kLanguageGerman = 2,
    kLanguageSpanish = 3,
    kLanguageRussian = 4,
    kLanguageKorean = 5,
    kLanguageJapanese = 6,
    kLanguageDutch = 7,
    kLanguageArabic = 8,
    kLanguageHindi = 9,
    kLanguageEnglish = 10,
};

// The language id of a device-language index (0..54): "zh" 54 -> 0, "fr" 19 -> 1,
// "de" 10 -> 2, "es" 15 -> 3, "ru" 41 -> 4, "ko" 29 -> 5, "ja" 26 -> 6,
// "nl" 34 -> 7, "ar" 2 -> 8, "hi" 21 -> 9; any other index -> 10.
int languageIdForDeviceIndex(int deviceIndex);
// `LanguageID` where it indexes a table of the 11 languages: itself within 0..10, else 10.
int indexableLanguageID();
// The title screen's rule, each time it is built: `LanguageID` from the stored
// choice when "IsLocalAppLanguage" is true, else from the device language
// (both logged); then the host is told the language code "10".
void settleLanguageID();
