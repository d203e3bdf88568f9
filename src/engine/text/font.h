#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;

namespace Ostrevan::inline Engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// One typeface file, open for the life of the program.
struct Face {
    FT_FaceRec_* handle = nullptr;
    int id = 0;
    bool bearsWeight = true;  // False for scripts whose fine strokes would run together if they were thickened.
};

// A family of installed fonts, backed by others for the scripts it lacks.
class Font {
public:
    // Faces are shaped and rendered at this one size, and scaled from it.
    static constexpr int kPixelsPerEm = 56;

    // The empty family is the game's own.
    static Font& Get(std::string_view family, bool bold);

    // Chinese, Japanese and Korean share characters but draw them differently, and break lines by rules of their own.
    // `tag` is "ja", "ko", "zh-Hans", "zh-Hant" or any other language's; every label follows a change.
    static void SetLanguage(std::string_view tag);
    // Differs after every change of language.
    static int languageVersion();

    // The first face that has the character, else none.
    const Face* FaceFor(char32_t c);
    // The face that draws the box of a missing character; none on a machine without fonts.
    const Face* mainFace();

private:
    Font(std::vector<std::string> families, bool bold);
    const Face* FaceAt(size_t index);

    std::vector<std::string> _families;
    std::vector<const Face*> _faces;  // Opened as far as they were needed.
    bool _bold;
};

}  // namespace Ostrevan::inline Engine
