/*
 * Reads a line of words into notes with a start and a length in steps. Parse splits off the repeat
 * count and hands each word to AddStep, which moves the score on by one step whatever the word is,
 * and ParsePitch turns a name into semitones.
 */
#include "bake/sound/score.h"

#include <sstream>

#include "engine/base/format.h"

namespace Ostrevan::Baking {
namespace {

constexpr int kMostRepeats = 4096;

std::optional<int> ParsePitch(std::string_view word) {
    if (word == "x") return 0;
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    // The dot is refused here because it would be found in `kScale`, where it only fills the
    // places of the black keys.
    if (word.size() < 2 || word.size() > 3 || word[0] == '.' || word.back() < '0' || word.back() > '8')
        return std::nullopt;
    const std::size_t degree = kScale.find(word[0]);
    if (degree == kScale.npos || (word.size() == 3 && word[1] != '#' && word[1] != 'b')) return std::nullopt;
    // For "F#4" this is 12 * 0 + 5 - 9 + 1 = -3, three semitones below A4.
    return 12 * (word.back() - '4') + static_cast<int>(degree) - 9 + (word[1] == '#') - (word[1] == 'b');
}

bool AddStep(Score& score, std::string_view word) {
    const int step = score.length++;
    if (word == ".") return true;
    if (word == "-") {
        // Notes struck together lie side by side at the end of the list, and all that end at this
        // step grow. After a rest none does, so "-" then adds silence.
        for (auto note = score.notes.rbegin(); note != score.notes.rend() && note->start + note->length == step; ++note)
            ++note->length;
        return true;
    }
    const bool isSoft = word.ends_with('~');
    for (const std::string_view name : Split(word.substr(0, word.size() - isSoft), '+')) {
        const std::optional<int> pitch = ParsePitch(name);
        if (!pitch) return false;
        score.notes.push_back({step, 1, *pitch, isSoft});
    }
    return true;
}

}  // namespace

std::optional<Score> Score::Parse(std::string_view text, std::string& badWord) {
    Score score;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const std::size_t star = word.find('*');
        // A count that cannot be read becomes 0 and fails like a written 0.
        const int repeats = star == word.npos ? 1 : ParseNumber<int>(word.substr(star + 1)).value_or(0);
        bool isGood = repeats > 0 && repeats <= kMostRepeats;
        for (int repeat = 0; isGood && repeat < repeats; ++repeat) isGood = AddStep(score, word.substr(0, star));
        if (isGood) continue;
        badWord = word;
        return std::nullopt;
    }
    return score;
}

}  // namespace Ostrevan::Baking
