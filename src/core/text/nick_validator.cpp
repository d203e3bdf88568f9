/*
 * Cleans a nickname in two steps, first by character and then by the words of a WordDic that the
 * constructor fills.
 */
#include "core/text/nick_validator.h"

#include "core/text/name_validator.h"
#include "engine/text/unicode.h"

namespace Ostrevan {

NickValidator::NickValidator() {
    using Type = WordDic::MatchingType;
    for (const char32_t* word : {U"운영자", U"관리자", U"씨발", U"병신", U"admin", U"fuck"})
        _banned.AddWord(word, Type::None);
    _banned.AddWord(U"바보", Type::IfWholeMatched);
    _banned.AddWord(U"새끼", Type::Start_nonEng);
    _banned.AddWord(U"썅", Type::End_nonEng);
}

std::string NickValidator::GetValidNickname(std::string_view nickname) const {
    std::u32string text = Unicode::Decode(nickname);
    // This comes before the word search, so "ad.min" is joined to "admin" and removed.
    std::erase_if(text, [](char32_t c) { return c != U'+' && !NameValidator::IsNameCharacter(c); });
    return Unicode::Encode(_banned.RemoveWordsFromString(text));
}

}  // namespace Ostrevan
