/*
 * Finds installed fonts by family name and picks for a character the first face in a list of
 * families that can draw it. Font::Get keeps one Font for each family, weight and Han family, and
 * these open their faces on demand through one shared FaceLibrary. A change of language leaves
 * existing Fonts as they are. Whoever holds one has to notice the new languageVersion and call Get
 * again to receive the Font with the other Han family.
 */
#include "engine/text/font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include <map>
#include <memory>
#include <tuple>

#include "engine/base/log.h"
#include "engine/text/unicode.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr const char* kMainFamily = "Noto Sans";

std::string currentLanguage = "en";
int languageChanges = 0;

// Any other tag, "en" included, gets the simplified Chinese forms, so Han characters have a family
// to come from in every language.
const char* HanFamily(std::string_view language) {
    if (language == "ja") return "Noto Sans CJK JP";
    if (language == "ko") return "Noto Sans CJK KR";
    if (language == "zh-Hant") return "Noto Sans CJK TC";
    return "Noto Sans CJK SC";
}

// Finds the installed fonts and owns those that were opened.
class FaceLibrary {
public:
    FaceLibrary() : _config(FcInitLoadConfigAndFonts()) { FT_Init_FreeType(&_freeType); }
    ~FaceLibrary() {
        // This closes the faces too, so pointers from Find must not be used afterwards.
        FT_Done_FreeType(_freeType);
        if (_config) FcConfigDestroy(_config);
    }

    // The closest installed face.
    const Face* Find(const std::string& family, bool bold) {
        using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
        const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                                            bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr),
                             FcPatternDestroy);
        // FcFontMatch expects the properties that the pattern leaves out, such as the slant, to be
        // filled in.
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultNoMatch;
        const Pattern match(FcFontMatch(_config, wanted.get(), &result), FcPatternDestroy);
        FcChar8* file = nullptr;
        int index = 0;
        // The name belongs to `match`, so it has to be copied before that is released; the string
        // made for Open does so.
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        return Open(reinterpret_cast<const char*>(file), index);
    }

private:
    const Face* Open(const std::string& file, int index) {
        // Fonts keep pointers to these faces, which holds because a map's nodes do not move. A
        // file that fails to open keeps its entry and is not tried again.
        const auto [entry, isNew] = _faces.try_emplace({file, index});
        Face& face = entry->second;
        if (isNew && FT_New_Face(_freeType, file.c_str(), index, &face.handle) == 0) {
            FT_Set_Pixel_Sizes(face.handle, 0, Font::kPixelsPerEm);
            // The new entry is already counted, so the first id is 1. GlyphAtlas tells faces apart
            // by it.
            face.id = static_cast<int>(_faces.size());
            face.bearsWeight = std::string_view(face.handle->family_name) == kMainFamily;
        }
        return face.handle ? &face : nullptr;
    }

    FcConfig* _config;
    FT_Library _freeType = nullptr;
    std::map<std::pair<std::string, int>, Face> _faces;
};

}  // namespace

Font::Font(std::vector<std::string> families, bool bold) : _families(std::move(families)), _bold(bold) {}

Font& Font::Get(std::string_view family, bool bold) {
    // The transparent comparison lets a key of views find its entry without building strings.
    // References handed out stay valid as the map grows.
    static std::map<std::tuple<std::string, std::string, bool>, Font, std::less<>> fonts;
    const std::string_view first = family.empty() ? kMainFamily : family;
    const char* han = HanFamily(currentLanguage);
    const auto key = std::tuple(first, std::string_view(han), bold);
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
    // This is the order of search. The main family stands before the Han one, so Latin letters
    // that the first family lacks do not come from the Han font.
    Font font({std::string(first), kMainFamily, "Noto Sans Thai", "Noto Sans Arabic", han, "Noto Sans Symbols",
               "Noto Sans Symbols2", "Noto Sans Math"},
              bold);
    return fonts.emplace(key, std::move(font)).first->second;
}

void Font::SetLanguage(std::string_view tag) {
    currentLanguage = tag;
    Unicode::SetLineBreakLanguage(tag);
    ++languageChanges;
}

int Font::languageVersion() {
    return languageChanges;
}

const Face* Font::FaceFor(char32_t c) {
    for (size_t i = 0; i < _families.size(); ++i) {
        // Index 0 means that the face lacks the character. Stopping at the first match leaves
        // later families unopened.
        const Face* face = FaceAt(i);
        if (face && FT_Get_Char_Index(face->handle, c) != 0) return face;
    }
    return nullptr;
}

const Face* Font::mainFace() {
    return FaceAt(0);
}

const Face* Font::FaceAt(size_t index) {
    static FaceLibrary library;
    // Families are opened in order, so both lists share their positions. A missing one is stored
    // as null, which keeps the places right and logs the error once for each Font.
    while (_faces.size() <= index) {
        const std::string& family = _families[_faces.size()];
        _faces.push_back(library.Find(family, _bold));
        if (!_faces.back()) Log::Error("No font is installed for \"{}\"", family);
    }
    return _faces[index];
}

}  // namespace Ostrevan::inline Engine
