#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrevan::Baking {

// A line of notes, counted in steps.
struct Score {
    struct Note {
        int start = 0;
        int length = 1;
        int pitch = 0;  // semitones above the A of 440 Hz
        bool isSoft = false;
    };

    // Words are notes ("F#4", "Bb2", "x" for a drum; "C4+E4" together; "x~" softly), "-" to hold, "." to rest, any of
    // them with "*N" to repeat, and "|" for the eye. None, with the word at fault in `badWord`, for anything else.
    static std::optional<Score> Parse(std::string_view text, std::string& badWord);

    std::vector<Note> notes;
    int length = 0;
};

}  // namespace Ostrevan::Baking
