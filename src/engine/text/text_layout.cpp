#include "engine/text/text_layout.h"

#include <algorithm>
#include <numeric>

#include "engine/text/markup.h"
#include "engine/text/shaper.h"
#include "engine/text/unicode.h"

namespace Ostrevan::inline Engine {
namespace {

// In ems. The first line's box is centred on the capitals, so that a word sits in the middle of its button.
constexpr float kFirstLineHeight = 1.1f;
constexpr float kFirstBaseline = 0.91f;
constexpr float kArabicLift = 0.12f;  // Its letters hang far below the line and have no capitals.
constexpr float kLineHeight = 1.25f;
constexpr float kTallLineHeight = 1.45f;
constexpr float kEllipsisWidth = 1;
constexpr float kShrinkStep = 0.95f;
constexpr float kTolerance = 0.01f;
constexpr float kLeastPhraseFill = 0.5f;  // Of the line's width, for a line that ends with a phrase.
constexpr size_t kUsualFigures = 8;

// Thai and Arabic stack marks above and below their letters, and Arabic letters must touch.
bool IsStackedScript(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0E00 && c <= 0x0E7F);
}

struct Line {
    int begin;
    int end;
    bool rightToLeft;
    bool ellipsis = false;
};

// Measures the text once, then tries it at smaller and smaller sizes until it fits.
class Typesetter {
public:
    Typesetter(std::string_view text, Font& font, const TextBox& box)
        : _text(MarkedText::Parse(text, box.colorCodes)), _font(font), _box(box), _fontSize(box.fontSize) {
        const bool stacked = std::ranges::any_of(_text.characters, IsStackedScript);
        _tracking = stacked ? 0 : box.spacing.x / box.fontSize;
        _lineHeight = (stacked ? kTallLineHeight : kLineHeight) + box.spacing.y / box.fontSize;
        Measure();
    }

    TextLayout Run() {
        // Lines that end with phrases are tried first, and then, where they take more lines than there is room for,
        // lines broken at any word.
        const auto fits = [this] { return (!PhraseBreaks().empty() && Fits(true)) || Fits(false); };
        while (!fits() && _fontSize > _box.minFontSize) _fontSize = std::max(_box.minFontSize, _fontSize * kShrinkStep);
        const bool cut = CutToRoom();
        TextLayout layout = Place();
        layout.overflows = cut || (_box.height > 0 && layout.size.y > _box.height + kTolerance);
        return layout;
    }

private:
    std::u32string_view Slice(int begin, int end) const {
        return std::u32string_view(_text.characters).substr(begin, end - begin);
    }

    void Measure() {
        const int length = static_cast<int>(_text.characters.size());
        _emsBefore.assign(length + 1, 0);
        for (int begin = 0; begin <= length;) {
            const int end = static_cast<int>(std::min<size_t>(_text.characters.find('\n', begin), length));
            const bool rightToLeft = Unicode::IsRightToLeft(Slice(begin, end));
            _paragraphs.push_back({begin, end, rightToLeft});
            const auto shaped = Shaper::Shape(Slice(begin, end), _font, rightToLeft);
            for (const ShapedGlyph& glyph : *shaped) _emsBefore[begin + glyph.character + 1] += Advance(glyph);
            begin = end + 1;
        }
        std::partial_sum(_emsBefore.begin(), _emsBefore.end(), _emsBefore.begin());
    }

    float Advance(const ShapedGlyph& glyph) const { return glyph.advance > 0 ? glyph.advance + _tracking : 0; }

    int TrimEnd(int begin, int end) const {
        while (end > begin && Unicode::IsSpace(_text.characters[end - 1])) --end;
        return end;
    }

    bool FitsWidth(int begin, int end, float extraEms = 0) const {
        const float ems = _emsBefore[TrimEnd(begin, end)] - _emsBefore[begin] + extraEms;
        return _box.width <= 0 || ems * _fontSize <= _box.width + kTolerance;
    }

    float Height(size_t lines) const {
        return (kFirstLineHeight + _lineHeight * static_cast<float>(lines - 1)) * _fontSize;
    }

    bool FitsLines(size_t lines) const {
        if (_box.maxLines > 0 && lines > static_cast<size_t>(_box.maxLines)) return false;
        return _box.height <= 0 || Height(lines) <= _box.height + kTolerance;
    }

    // The furthest of `breaks` that a line from `begin` can reach, or `begin` when it reaches none.
    int LastFitting(const std::vector<int>& breaks, int begin, int end, float extraEms = 0) const {
        int best = begin;
        for (auto at = std::ranges::upper_bound(breaks, begin); at != breaks.end() && *at <= end; ++at) {
            if (!FitsWidth(begin, *at, extraEms)) break;
            best = *at;
        }
        return best;
    }

    const std::vector<int>& WordBreaks() {
        if (_wordBreaks.empty()) _wordBreaks = Unicode::LineBreaks(_text.characters);
        return _wordBreaks;
    }

    // Found once: a text that holds none is not looked at again.
    const std::vector<int>& PhraseBreaks() {
        if (!_phraseBreaksFound) _phraseBreaks = Unicode::PhraseBreaks(_text.characters);
        _phraseBreaksFound = true;
        return _phraseBreaks;
    }

    // The line from `begin` to `end` fills enough of the width to end there, at a phrase's end.
    bool FillsEnough(int begin, int end) const {
        return (_emsBefore[TrimEnd(begin, end)] - _emsBefore[begin]) * _fontSize >= kLeastPhraseFill * _box.width;
    }

    const std::vector<int>& CharacterBreaks() {
        if (_characterBreaks.empty()) _characterBreaks = Unicode::CharacterBreaks(_text.characters);
        return _characterBreaks;
    }

    // Breaks the text into `_lines` at the current size, with `phrases` at the end of a phrase where one fills
    // enough of a line.
    bool Fits(bool phrases) {
        bool wordsWhole = true;
        _lines.clear();
        for (Line rest : _paragraphs) {
            while (!FitsWidth(rest.begin, rest.end)) {
                int end = LastFitting(WordBreaks(), rest.begin, rest.end);
                if (const int phrase = phrases ? LastFitting(PhraseBreaks(), rest.begin, rest.end) : rest.begin;
                    phrase > rest.begin && FillsEnough(rest.begin, phrase))
                    end = phrase;
                if (end == rest.begin) {
                    wordsWhole = false;
                    end = std::max(LastFitting(CharacterBreaks(), rest.begin, rest.end),
                                   *std::ranges::upper_bound(CharacterBreaks(), rest.begin));
                }
                if (end >= rest.end) break;
                _lines.push_back({rest.begin, TrimEnd(rest.begin, end), rest.rightToLeft});
                rest.begin = end;
            }
            _lines.push_back(rest);
        }
        return wordsWhole && FitsLines(_lines.size());
    }

    bool CutToRoom() {
        size_t count = _lines.size();
        while (count > 1 && !FitsLines(count)) --count;
        if (count == _lines.size()) return false;
        _lines.resize(count);
        Line& last = _lines.back();
        last.end = TrimEnd(last.begin, LastFitting(CharacterBreaks(), last.begin, last.end, kEllipsisWidth));
        last.ellipsis = true;
        return true;
    }

    float PlaceLine(const Line& line, float baseline, TextLayout& layout) const {
        std::u32string characters(Slice(line.begin, line.end));
        if (line.ellipsis) characters += U'…';
        const auto shaped = Shaper::Shape(characters, _font, line.rightToLeft);
        float x = 0;
        for (const ShapedGlyph& glyph : *shaped) {
            const int character = line.begin + glyph.character;
            const Vec2 pen = Vec2(x, baseline) + Vec2(glyph.offsetX, glyph.offsetY) * _fontSize;
            const float advance = Advance(glyph) * _fontSize;
            layout.glyphs.push_back({glyph.face, glyph.index, character, pen, advance, _text.colors[character]});
            layout.missingGlyphs |= glyph.index == 0;
            x += advance;
        }
        return x;
    }

    TextLayout Place() const {
        TextLayout layout;
        layout.fontSize = _fontSize;
        layout.lineCount = static_cast<int>(_lines.size());
        layout.rightToLeft = _lines.front().rightToLeft;
        layout.size.y = Height(_lines.size());

        std::vector<std::pair<size_t, float>> glyphEndAndWidth;
        float baseline = ((layout.rightToLeft ? kArabicLift : 0) - kFirstBaseline) * _fontSize;
        for (const Line& line : _lines) {
            const float width = PlaceLine(line, baseline, layout);
            glyphEndAndWidth.emplace_back(layout.glyphs.size(), width);
            layout.size.x = std::max(layout.size.x, width);
            baseline -= _lineHeight * _fontSize;
        }

        // Lines that read from the right start flush on the right, even in a label that is set to the left.
        const float align = layout.rightToLeft && _box.align == 0 ? 1 : _box.align;
        size_t i = 0;
        for (const auto& [end, width] : glyphEndAndWidth) {
            for (; i < end; ++i) layout.glyphs[i].pen.x += (layout.size.x - width) * align;
        }
        return layout;
    }

    const MarkedText _text;
    Font& _font;
    const TextBox& _box;
    float _fontSize;
    float _tracking = 0;
    float _lineHeight = 0;
    std::vector<float> _emsBefore;
    std::vector<int> _wordBreaks;
    std::vector<int> _characterBreaks;
    std::vector<int> _phraseBreaks;
    bool _phraseBreaksFound = false;
    std::vector<Line> _paragraphs;
    std::vector<Line> _lines;
};

// Figures need neither breaking nor joining, so they are set one by one. False for any other text, and when it is too
// large.
bool SetFigures(std::string_view text, Font& font, const TextBox& box, TextLayout& layout) {
    if (box.fontSize <= 0 || text.find_first_not_of("0123456789,:/+-") != std::string_view::npos) return false;
    layout.glyphs.clear();
    layout.glyphs.reserve(kUsualFigures);
    layout.size = {0, kFirstLineHeight * box.fontSize};
    for (const char32_t figure : text) {
        const auto shaped = Shaper::Shape({&figure, 1}, font, false);
        if (shaped->size() != 1 || shaped->front().index == 0) return false;
        const ShapedGlyph& glyph = shaped->front();
        const float advance = glyph.advance * box.fontSize + box.spacing.x;
        const Vec2 pen(layout.size.x, -kFirstBaseline * box.fontSize);
        layout.glyphs.push_back({glyph.face, glyph.index, static_cast<int>(layout.glyphs.size()), pen, advance, {}});
        layout.size.x += advance;
    }
    layout.fontSize = box.fontSize;
    layout.lineCount = 1;
    layout.rightToLeft = layout.overflows = layout.missingGlyphs = false;
    return (box.width <= 0 || layout.size.x <= box.width) && (box.height <= 0 || layout.size.y <= box.height);
}

}  // namespace

void TextLayout::Remake(std::string_view text, Font& font, const TextBox& box) {
    if (!SetFigures(text, font, box, *this)) *this = Make(text, font, box);
}

TextLayout TextLayout::Make(std::string_view text, Font& font, const TextBox& box) {
    if (box.fontSize <= 0) return {};
    return Typesetter(text, font, box).Run();
}

Vec2 TextLayout::CaretAt(int character) const {
    const Glyph* before = nullptr;
    for (const Glyph& glyph : glyphs) {
        if (glyph.advance <= 0 || glyph.character >= character) continue;
        if (!before || glyph.character > before->character) before = &glyph;
    }
    if (!before) return {rightToLeft ? size.x : 0, -kFirstBaseline * fontSize};
    return before->pen + Vec2(rightToLeft ? 0 : before->advance, 0);
}

}  // namespace Ostrevan::inline Engine
