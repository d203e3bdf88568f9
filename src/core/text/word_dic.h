#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ostrevan {

// Finds many words in a text in one pass, through an index of where each character stands in each word. Only a to z
// match regardless of case. A text may have 256 characters and a word 128; what lies beyond is not searched.
class WordDic {
public:
    // Conditions on a match's neighbours. "eng" is a letter from A to Z, "nonEng" anything beyond ASCII.
    struct MatchingType {
        static constexpr int None = 1;            // Matches anywhere.
        static constexpr int IfWholeMatched = 2;  // Needs a neighbour of either kind, so it spares the word alone.
        static constexpr int Start_eng = 4;
        static constexpr int End_eng = 8;
        static constexpr int Start_nonEng = 16;
        static constexpr int End_nonEng = 32;
    };

    void AddWord(std::u32string_view word, int matchingTypeMask);
    std::u32string RemoveWordsFromString(std::u32string_view str) const;

    static bool IsAlphabet(char32_t c) { return GetValidChar(c) >= U'A' && GetValidChar(c) <= U'Z'; }
    static bool IsAscii(char32_t c) { return c < 128; }
    static bool IsNumber(char32_t c) { return c >= U'0' && c <= U'9'; }

private:
    struct CharPos {
        int wordId;
        int indexInWord;
        bool wordEnd;
    };

    static char32_t GetValidChar(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }
    // A tag says that a word matches the text from `start` up to its own character `indexInWord`.
    static int64_t GetPosTag(int wordId, int indexInWord, int start, bool wordEnd);
    static bool HasWordEndInTag(int64_t tag) { return tag & 1; }
    static void GetIndexRangeInTag(int64_t tag, int& start, int& count, int& wordId);

    std::set<int64_t> GetPosTagSetFromString(std::u32string_view str) const;
    // For each position, the length of the longest accepted match that starts there.
    std::vector<int> GetPosTagSetRange(std::u32string_view str, const std::set<int64_t>& posTagSet) const;

    std::unordered_map<char32_t, std::vector<CharPos>> _charPosDic;
    std::unordered_map<int, int> _matchingTypeMaskDic;
    int _nextWordId = 1;
};

}  // namespace Ostrevan
