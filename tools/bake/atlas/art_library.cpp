/*
 * Collects the symbols of SVG sheets and turns each into a drawable document of its own.
 * AddDefinitions and AddSheet fill the library, and Sprites then builds the results through
 * MakeSprite, Expand and Find. Everything has to be added before Sprites is called, because a
 * symbol may use one from a later sheet and every document carries all the shared definitions. The
 * markup is searched as plain text, without an XML parser, and mistakes are thrown with the file
 * and line of the symbol.
 */
#include "bake/atlas/art_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "bake/bake.h"

namespace Ostrevan::Baking {
namespace {

// Bounds the recursion in Expand: symbols that use each other in a circle would otherwise never
// end.
constexpr int kDeepestUse = 16;
constexpr size_t kNone = std::string_view::npos;

// The tag that starts at `start`, without its angle brackets.
std::string_view TagAt(std::string_view text, size_t start) {
    // For <use href="#a"/> this gives use href="#a"/ with the slash kept. Callers add 2 to its
    // length to step over both brackets.
    return text.substr(start + 1, text.find('>', start) - start - 1);
}

// Reads name="value" pairs in double quotes with no space around the equals sign; the first of two
// equal names wins.
std::map<std::string, std::string, std::less<>> ReadAttributes(std::string_view tag) {
    std::map<std::string, std::string, std::less<>> attributes;
    for (size_t equals = tag.find("=\""); equals != kNone; equals = tag.find("=\"")) {
        const size_t name = tag.find_last_of(" \n", equals) + 1;
        const size_t end = std::min(tag.find('"', equals + 2), tag.size());
        attributes.emplace(tag.substr(name, equals - name), tag.substr(equals + 2, end - equals - 2));
        // The closing quote stays in front of the rest. Skipping it too would overrun the tag when
        // the last value is not closed and end is already the tag's size.
        tag.remove_prefix(end);
    }
    return attributes;
}

template <class T>
std::vector<T> ReadList(const std::string& text) {
    std::istringstream stream(text);
    std::vector<T> values;
    // Stops at the first piece that does not parse: as numbers, "0 0 64 64" gives four values but
    // "0 0 64,64" only three.
    for (T value; stream >> value;) values.push_back(value);
    return values;
}

// The first url(#name) that nothing defines; the rasteriser would leave such a shape out without a word.
std::string_view UndefinedPaint(std::string_view svg) {
    constexpr std::string_view kUrl = "url(#";
    for (size_t at = svg.find(kUrl); at != kNone; at = svg.find(kUrl, at + 1)) {
        const std::string_view name = svg.substr(at + kUrl.size(), svg.find(')', at) - at - kUrl.size());
        // Searches the whole document, so ids from the shared definitions and from the symbol's
        // own body both count.
        if (svg.find(fmt::format("id=\"{}\"", name)) == kNone) return name;
    }
    return {};
}

}  // namespace

// Never returns, and callers count on that: Find dereferences its result right after the check.
void FailAt(std::string_view file, int line, std::string_view reason) {
    throw BakeError(fmt::format("{}:{}: {}", file, line, reason));
}

void ArtLibrary::AddDefinitions(std::string_view svg) {
    const size_t start = svg.find("<defs>");
    // The copy ends just before the closing tag, which is why the tag is added again. Blocks from
    // several files simply follow each other.
    if (start != kNone) _definitions += std::string(svg.substr(start, svg.find("</defs>") - start)) + "</defs>";
}

void ArtLibrary::AddSheet(const std::string& atlas, const std::string& file, std::string_view svg) {
    const size_t root = svg.find("<svg");
    if (root == kNone) FailAt(file, 1, "not an SVG file");
    const Attributes defaults = ReadAttributes(TagAt(svg, root));

    for (size_t start = svg.find("<symbol"); start != kNone; start = svg.find("<symbol", start + 1)) {
        const std::string_view tag = TagAt(svg, start);
        Symbol symbol{.id = {}, .atlas = atlas, .file = file, .body = {}, .attributes = ReadAttributes(tag)};
        symbol.line = 1 + static_cast<int>(std::ranges::count(svg.substr(0, start), '\n'));
        // Taken before the root's attributes are merged in, so an id on the root cannot name a
        // symbol.
        symbol.id = symbol.attributes["id"];
        // insert keeps entries that exist, so the root only fills gaps: data-scale="1" there holds
        // for each symbol of the sheet without a data-scale of its own.
        symbol.attributes.insert(defaults.begin(), defaults.end());
        const size_t body = start + tag.size() + 2;
        const size_t end = svg.find("</symbol>", body);
        if (symbol.id.empty()) FailAt(file, symbol.line, "a symbol needs an id");
        // Another opening tag ahead of the end means that the closing tag belongs to a later
        // symbol. The check also has to come before substr, since body can lie past the text when
        // the tag itself is cut off.
        if (end == kNone || svg.find("<symbol", body) < end) FailAt(file, symbol.line, "the symbol is not closed");
        symbol.body = svg.substr(body, end - body);
        _symbols.push_back(std::move(symbol));
    }
}

std::vector<SpriteArt> ArtLibrary::Sprites() const {
    std::vector<SpriteArt> sprites;
    std::map<std::string, std::string> fileOfName;
    for (const Symbol& symbol : _symbols) {
        // Such symbols give no sprite, but Find still offers them to others.
        if (symbol.id.starts_with('_')) continue;
        sprites.push_back(MakeSprite(symbol));
        // Aliases count as names too, so a clash between an alias and another sprite's id is
        // refused.
        for (const std::string& name : sprites.back().names) {
            const auto [first, isNew] = fileOfName.emplace(name, symbol.file);
            if (isNew) continue;
            FailAt(symbol.file, symbol.line, fmt::format("sprite \"{}\" is already in {}", name, first->second));
        }
    }
    return sprites;
}

SpriteArt ArtLibrary::MakeSprite(const Symbol& symbol) const {
    const auto fail = [&](const std::string& reason) { FailAt(symbol.file, symbol.line, reason); };
    // take removes each attribute it reads from this copy, so what remains after the last call was
    // understood by nobody.
    Attributes unread = symbol.attributes;
    const auto take = [&](const char* name) {
        auto entry = unread.extract(name);
        return entry ? entry.mapped() : std::string();
    };
    const auto number = [&](const char* name, float fallback) {
        const std::vector<float> values = ReadList<float>(take(name));
        return values.empty() ? fallback : values[0];
    };

    SpriteArt art;
    art.names = ReadList<std::string>(take("data-also"));
    art.names.insert(art.names.begin(), symbol.id);
    art.atlas = symbol.atlas;
    art.file = symbol.file;
    art.line = symbol.line;
    art.scale = number("data-scale", art.scale);
    art.outline = number("data-outline", 0);
    art.drop = number("data-drop", 0);
    art.blur = number("data-blur", 0);
    art.grey = number("data-grey", 0) != 0;

    const std::string viewBox = take("viewBox");
    const std::vector<float> box = ReadList<float>(viewBox);
    // The smaller side must reach one pixel: 0.4 units at scale 2 is 0.8 and fails.
    if (box.size() != 4 || std::min(box[2], box[3]) * art.scale < 1) fail("a symbol needs a viewBox with a size");
    art.size = {box[2], box[3]};
    const std::vector<float> border = ReadList<float>(take("data-border"));
    if (border.size() == 1)
        art.border = Vec4(border[0]);
    else if (border.size() == 4)
        art.border = {border[0], border[1], border[2], border[3]};
    else if (!border.empty())
        fail("data-border takes one number, or four: left, top, right, bottom");
    // Has to follow the last take. Ordinary SVG attributes may remain, but a leftover data- name
    // is most likely a misspelling and would otherwise be ignored silently.
    for (const auto& [name, value] : unread) {
        if (name.starts_with("data-")) fail(fmt::format("unknown attribute {}", name));
    }

    // The viewBox stays in units while width and height are in pixels, which does the scaling: 24
    // by 16 units at scale 2 becomes 48 by 32.
    art.svg = fmt::format(R"(<svg width="{}" height="{}" viewBox="{}">{}{}</svg>)", RoundToInt(art.size.x * art.scale),
                          RoundToInt(art.size.y * art.scale), viewBox, _definitions, Expand(symbol, 0));
    // Runs on the finished text, so paints inside pasted symbols are checked as well.
    if (const std::string_view name = UndefinedPaint(art.svg); !name.empty())
        fail(fmt::format("no gradient \"{}\"", name));
    return art;
}

// Copies the body and replaces each use with a group around the used symbol's expanded body. The
// other attributes move to the group: <use href="#_leaf" opacity="0.5"/> becomes <g
// opacity="0.5">, the leaf, </g>.
std::string ArtLibrary::Expand(const Symbol& symbol, int depth) const {
    if (depth > kDeepestUse) FailAt(symbol.file, symbol.line, "the symbol uses itself");
    std::string expanded;
    std::string_view rest = symbol.body;
    for (size_t start = rest.find("<use "); start != kNone; start = rest.find("<use ")) {
        const std::string_view tag = TagAt(rest, start);
        Attributes attributes = ReadAttributes(tag);
        // A missing href reads as an empty id, which AddSheet never admits, so Find reports it.
        const Symbol& used = Find(attributes["href"], symbol);
        attributes.erase("href");
        expanded.append(rest.substr(0, start)).append("<g");
        for (const auto& [name, value] : attributes) expanded += fmt::format(" {}=\"{}\"", name, value);
        expanded += ">" + Expand(used, depth + 1) + "</g>";
        rest.remove_prefix(std::min(start + tag.size() + 2, rest.size()));
    }
    return expanded.append(rest);
}

// A sheet's own symbol hides another sheet's of the same name.
const ArtLibrary::Symbol& ArtLibrary::Find(std::string_view id, const Symbol& user) const {
    if (id.starts_with('#')) id.remove_prefix(1);
    const Symbol* found = nullptr;
    for (const Symbol& symbol : _symbols) {
        if (symbol.id != id) continue;
        if (symbol.file == user.file) return symbol;
        // Without a match in the user's own file, a symbol from the kit atlas beats one from
        // elsewhere; failing that, the first one added is used.
        if (!found || symbol.atlas == "kit") found = &symbol;
    }
    if (!found) FailAt(user.file, user.line, fmt::format("no symbol \"{}\" to use", id));
    return *found;
}

}  // namespace Ostrevan::Baking
