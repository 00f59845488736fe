// The string-table lookup: the English entry (entry 10) of the array stored
// under an English key in "MultiLanguage.plist", whatever `LanguageID` holds.
// The table is read on every call. A key that is missing, or whose array has
// fewer than 11 strings, gives the key itself (logged).
//
//   label->setString(QimMultiLanguageString("Pause"));
#pragma once

#include <string>

std::string QimMultiLanguageString(const std::string& key);
