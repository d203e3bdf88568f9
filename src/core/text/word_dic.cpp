/*
 * Finds words in one pass over a text and cuts them out. AddWord files each character of a word
 * with its place in it; the scan keeps a tag for each match under way and advances it when the
 * next character fits. Finished tags are then tested against their neighbours and become a length
 * per starting character, by which RemoveWordsFromString skips. Words and text both go through
 * GetValidChar, so they meet in the same form.
 */
#include "core/text/word_dic.h"

#include <algorithm>

namespace Ostrevan {
namespace {

constexpr int kMaxWordLength = 128;
constexpr int kMaxTextLength = 256;
// A tag holds the word end in bit 0, the start in bits 1 to 8, the index in bits 9 to 15 and the
// word id above. The two limits must stay powers of two that fit those widths.
constexpr int kStartShift = 1;
constexpr int kIndexShift = 9;
constexpr int kWordIdShift = 16;

// A neighbour is 0 at an end of the text.
bool Accepts(int mask, char32_t before, char32_t after) {
    using Type = WordDic::MatchingType;
    if (mask & Type::None) return true;

    const bool engBefore = WordDic::IsAlphabet(before), engAfter = WordDic::IsAlphabet(after);
    const bool otherBefore = !WordDic::IsAscii(before), otherAfter = !WordDic::IsAscii(after);
    const int met = (engBefore ? Type::Start_eng : 0) | (engAfter ? Type::End_eng : 0) |
                    (otherBefore ? Type::Start_nonEng : 0) | (otherAfter ? Type::End_nonEng : 0);
    // Asked for Start_nonEng, a word after a Hangul character passes and one after "a" does not.
    return (mask & ~(met ? met | Type::IfWholeMatched : 0)) == 0;
}

}  // namespace

void WordDic::AddWord(std::u32string_view word, int matchingTypeMask) {
    const auto length = static_cast<int>(word.size());
    // The index of a longer word would spill into the bits of the word id.
    if (length == 0 || length > kMaxWordLength) return;

    const int wordId = _nextWordId++;
    for (int i = 0; i < length; ++i) _charPosDic[GetValidChar(word[i])].push_back({wordId, i, i == length - 1});
    _matchingTypeMaskDic[wordId] = matchingTypeMask;
}

std::u32string WordDic::RemoveWordsFromString(std::u32string_view str) const {
    const std::vector<int> lengths = GetPosTagSetRange(str, GetPosTagSetFromString(str));
    std::u32string kept;
    int removeUntil = 0;
    for (int i = 0; i < std::ssize(str); ++i) {
        // Overlaps merge: lengths 3, 0, 2, 0 move the end to 3, 3, 4, 4, so all four characters
        // go.
        removeUntil = std::max(removeUntil, i + lengths[i]);
        if (i >= removeUntil) kept += str[i];
    }
    return kept;
}

int64_t WordDic::GetPosTag(int wordId, int indexInWord, int start, bool wordEnd) {
    return int64_t{wordId} << kWordIdShift | indexInWord << kIndexShift | start << kStartShift | int{wordEnd};
}

void WordDic::GetIndexRangeInTag(int64_t tag, int& start, int& count, int& wordId) {
    start = static_cast<int>(tag >> kStartShift & (kMaxTextLength - 1));
    count = static_cast<int>(tag >> kIndexShift & (kMaxWordLength - 1)) + 1;
    wordId = static_cast<int>(tag >> kWordIdShift);
}

std::set<int64_t> WordDic::GetPosTagSetFromString(std::u32string_view str) const {
    std::set<int64_t> tags;
    for (int i = 0; i < std::ssize(str) && i < kMaxTextLength; ++i) {
        const auto positions = _charPosDic.find(GetValidChar(str[i]));
        if (positions == _charPosDic.end()) continue;

        for (const auto& [wordId, index, wordEnd] : positions->second) {
            const int start = i - index;
            // For the word "ad" in "xad", the a leaves a tag with start 1 and the d replaces it
            // with the finished one. A negative start would spoil the other bits, hence the check.
            const bool continues =
                index == 0 || (start >= 0 && tags.erase(GetPosTag(wordId, index - 1, start, false)) > 0);
            if (continues) tags.insert(GetPosTag(wordId, index, start, wordEnd));
        }
    }
    return tags;
}

std::vector<int> WordDic::GetPosTagSetRange(std::u32string_view str, const std::set<int64_t>& posTagSet) const {
    std::vector<int> lengths(str.size());
    for (int64_t tag : posTagSet) {
        // Matches that broke off stay in the set without the end bit.
        if (!HasWordEndInTag(tag)) continue;
        int start = 0, count = 0, wordId = 0;
        GetIndexRangeInTag(tag, start, count, wordId);

        const char32_t before = start > 0 ? str[start - 1] : 0;
        const char32_t after = start + count < std::ssize(str) ? str[start + count] : 0;
        // Among words from the same start, the longest accepted one wins.
        if (Accepts(_matchingTypeMaskDic.at(wordId), before, after)) lengths[start] = std::max(lengths[start], count);
    }
    return lengths;
}

}  // namespace Ostrevan
