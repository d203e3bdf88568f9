/*
 * Numbers the languages from 0 and ties each number to a name. The enum value doubles as the index
 * into kLanguageNames and into lists kept by language, so the enum and the names must keep the
 * same order. IsLanguage checks a number that comes from outside, and FindLanguage turns a name
 * back into its value.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Ostrevan {

// The languages. The values are stored in the preferences, and the names are the text table's columns.
enum class Localization {
    // A new language belongs just before Size: put in earlier, it would shift the later values,
    // and a stored 2 might no longer mean japanese.
    english,
    korean,
    japanese,
    chinese_simplified,
    chinese_traditional,
    dutch,
    portuguese_brazilian,
    portuguese_european,
    thai,
    french,
    russian,
    italian,
    spanish_america,
    spanish_europe,
    vietnamese,
    indonesian,
    arabic,
    Size
};

inline constexpr int kLanguageCount = static_cast<int>(Localization::Size);

// An entry too few still compiles and leaves an empty name at the end, while one too many does
// not.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageNames{"english",
                                                                             "korean",
                                                                             "japanese",
                                                                             "chinese_simplified",
                                                                             "chinese_traditional",
                                                                             "dutch",
                                                                             "portuguese_brazilian",
                                                                             "portuguese_european",
                                                                             "thai",
                                                                             "french",
                                                                             "russian",
                                                                             "italian",
                                                                             "spanish_america",
                                                                             "spanish_europe",
                                                                             "vietnamese",
                                                                             "indonesian",
                                                                             "arabic"};

// Casting an integer to the enum checks nothing; -1 and 17 are refused here, 17 being Size itself.
constexpr bool IsLanguage(Localization local) {
    return local >= Localization::english && local < Localization::Size;
}

constexpr std::optional<Localization> FindLanguage(std::string_view name) {
    // The comparison is exact: "korean" sits at 1 and gives korean, while "Korean" gives nothing.
    for (int i = 0; i < kLanguageCount; ++i) {
        if (kLanguageNames[i] == name) return static_cast<Localization>(i);
    }
    return std::nullopt;
}

}  // namespace Ostrevan
