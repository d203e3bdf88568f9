#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/task.h"

namespace Ostrevan {

// Cleans players' names: keeps letters, marks and numbers, and removes the forbidden words of every language.
class NameValidator {
public:
    static constexpr int FILTER_WORD_MIN_LENGTH = 2;
    static constexpr int MOST_MARKS_ON_A_LETTER = 3;
    static constexpr std::array<std::string_view, 15> forbiddenWordFiles{
        "DB/forbidden-kor", "DB/forbidden-eng", "DB/forbidden-jp", "DB/forbidden-cn", "DB/forbidden-ct",
        "DB/forbidden-ru",  "DB/forbidden-id",  "DB/forbidden-th", "DB/forbidden-vn", "DB/forbidden-my",
        "DB/forbidden-pt",  "DB/forbidden-it",  "DB/forbidden-de", "DB/forbidden-es", "DB/forbidden-fr"};

    static std::string RemoveForbiddenWord(std::string_view input);
    // For a name that the player has typed: a list a frame, and loose Hangul letters go too.
    static Task RemoveForbiddenWord(std::string input, std::function<void(const std::string&)> callback);

    // Compares characters as they look (see Unicode::LookAlike), so that neither width, case nor a letter of another
    // script hides a word, and repeats until nothing changes, since a removal can join the halves of another word.
    static std::string FilterWord(std::span<const std::string_view> forbiddenWordList, std::string_view input);
    // Removes Hangul letters that do not form a syllable.
    static std::string CheckKorean(std::string_view input);
    static bool IsNameCharacter(char32_t c);
};

}  // namespace Ostrevan
