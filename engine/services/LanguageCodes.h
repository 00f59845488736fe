// The device languages the engine tells apart: a fixed table of 55 two-letter
// codes, whose index is what the application's language queries return.
// A code that is not in the table counts as English ("en", index 13).
//
//   int index = languageIndex(DeviceLanguage::code());   // "fr" -> 19
#pragma once

#include <array>
#include <string_view>

namespace engine {

inline constexpr std::array<std::string_view, 55> kLanguageCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh",
};
inline constexpr int kEnglishLanguageIndex = 13;

// The index of `code` (compared as a whole string), or kEnglishLanguageIndex.
constexpr int languageIndex(std::string_view code) {
    for (size_t i = 0; i < kLanguageCodes.size(); ++i)
        if (kLanguageCodes[i] == code) return static_cast<int>(i);
    return kEnglishLanguageIndex;
}

}  // namespace engine
