/*
 * Rewrites the short keys of one node into component fields, for a tree walk that visits parents
 * before children. Every step takes its short keys off the node and writes through Give, which
 * never replaces a field that is already there. The order of steps therefore settles which source
 * wins: the long form, then the node's own short keys, then the text style. Keys meant for a node
 * further down are moved there and expanded when the walk reaches it.
 */
#include "bake/ui/widget_shorthands.h"

#include <fmt/format.h>

#include "engine/math/shapes.h"
#include "engine/ui/widget.h"

namespace Ostrevan::Baking {
namespace {

constexpr std::string_view kTextStyles = "ui/kit/_text_styles.yaml";
constexpr std::string_view kColors = "ui/kit/_colors.yaml";
constexpr std::string_view kDefaultStyle = "body";
constexpr std::array kLabelKeys = {"text", "style", "font", "fontSize", "lines"};

// Each entry is the lower and upper corner of the anchor as fractions of the parent, with y
// running upwards: fill-top spans x from 0 to 1 at y 1.
const std::map<std::string, Rect, std::less<>> kStretches = {
    {"fill", {{0, 0}, {1, 1}}},        {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},   {"fill-right", {{1, 0}, {1, 1}}}, {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-y", {{0.5f, 0}, {0.5f, 1}}}};

// Searches level by level, so the nearest match wins, and among equals the one written first. The
// node itself is not considered.
Json* NearestNamed(Json& node, std::string_view name) {
    std::vector<Json*> queue{&node};
    for (size_t next = 0; next < queue.size(); ++next) {
        Json* children = queue[next]->Find("children");
        if (!children || !children->IsArray()) continue;
        for (Json& child : children->EditElements()) {
            if (child["name"].AsString() == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

class NodeExpander {
public:
    NodeExpander(Bake& bake, Json& node) : _bake(bake), _node(node) {}

    void Run() {
        // Must come first: a `text` meant for a label below would otherwise turn this node into a
        // label.
        HandDown();
        ExpandLabel();
        // Comes before the anchor and widget steps, which ask WidgetClass what components the node
        // has by now.
        if (_node.Has("sprite")) Give("Sprite", "name", _node.Take("sprite"));
        ExpandAnchor();
        ExpandWidget();
        ExpandKeys();
    }

private:
    // Adds a field unless the node has it already. A null value adds no field but still creates
    // the component, and callers rely on that.
    void Give(std::string_view component, std::string_view field, Json value) {
        Json& fields = _node.Edit(component);
        if (fields.origin == 0) fields.origin = _node.origin;
        fields.EditItems();
        if (!value.IsNull() && !fields.Has(field)) fields.Set(field, std::move(value));
    }

    // So that a button or a pop-up is given its text and icon as if it were the label and the sprite itself.
    void HandDown() {
        for (const char* key : kLabelKeys) {
            // The two uses of Label differ: Has looks for a component on this node, NearestNamed
            // for a descendant of that name. With no such descendant the key stays here and makes
            // this node the label.
            if (!_node.Has(key) || _node.Has("Label") || !NearestNamed(_node, "Label")) continue;
            Json value = _node.Take(key);
            // Looked up again after the key is taken, so no pointer into the node is held while
            // its members change. Set replaces what the label below wrote for this key.
            NearestNamed(_node, "Label")->Set(key, std::move(value));
        }
        if (!_node.Has("icon")) return;
        const Json icon = _node.Take("icon");
        Json* target = NearestNamed(_node, "Icon");
        if (!target) _bake.Fail(icon, "`icon` needs a node called Icon below");
        target->Set("sprite", icon);
    }

    void ExpandLabel() {
        if (std::ranges::none_of(kLabelKeys, [&](const char* key) { return _node.Has(key); })) return;
        const Json text = _node.Take("text");
        // A whole number is the id of a localized text and anything else is the text itself. In
        // the first case the Label component is still created by the lines that follow.
        if (text.IsInteger()) {
            Give("QelLocalization", "localId", text);
        } else {
            Give("Label", "text", text);
        }
        Give("Label", "font", _node.Take("font"));
        Give("Label", "fontSize", _node.Take("fontSize"));
        Give("Label", "maxLines", _node.Take("lines"));
        // The node's own colour and size must be in place before the style fills the gaps. A
        // colour name that comes from the style is resolved when Run calls this again.
        ExpandWidget();

        const Json name = _node.Take("style");
        const Json styles = _bake.LoadYaml(kTextStyles);
        const Json* style = styles.Find(name.IsNull() ? kDefaultStyle : name.AsString());
        if (!style) _bake.Fail(name, fmt::format("{} has no style '{}'", kTextStyles, name.AsString()));
        for (const auto& [field, value] : style->Items()) Give("Label", field, value);
    }

    void ExpandAnchor() {
        if (!_node.Has("anchor")) return;
        const Json name = _node.Take("anchor");
        Rect span;
        // Names of stretches are tried first, then those of sides and corners, and last a point
        // given as a list.
        if (const auto stretch = kStretches.find(name.AsString()); stretch != kStretches.end()) {
            span = stretch->second;
            // A stretch needs a widget to act on, so a node without one gets a plain Widget.
            Give(WidgetClass(), {}, {});
        } else if (const std::optional<Pivot> pivot = ParseEnum<Pivot>(name.AsString())) {
            span = {PivotPoint(*pivot), PivotPoint(*pivot)};
        } else if (name.IsArray()) {
            span.min = span.max = _bake.Read<Vec2>(name);
        } else {
            _bake.Fail(name, "an anchor is a side or corner (top-left), fill, fill-<side>, fill-x, fill-y or [x, y]");
        }
        Give("Anchor", "min", ToJson(span.min));
        Give("Anchor", "max", ToJson(span.max));
        if (!_node.Has("margin")) return;
        const Json margin = _node.Take("margin");
        // Equal corners mean a single point, with nothing to inset. fill-x passes, as its corners
        // differ in x.
        if (span.min == span.max) _bake.Fail(margin, "only a fill anchor has a margin; move any other with `at`");
        // Two numbers serve for both pairs of sides: [8, 4] becomes [8, 4, 8, 4].
        Give("Anchor", "margin",
             margin.Size() == 2 ? Json::List({margin.At(0), margin.At(1), margin.At(0), margin.At(1)}) : margin);
    }

    // Names the one widget component of the node, which size, pivot, depth and color belong to.
    // Having two is refused, since it would be unclear which of them takes those keys.
    const char* WidgetClass() const {
        const char* found = nullptr;
        for (const char* name : {"Sprite", "Label", "Picture", "Widget"}) {
            if (!_node.Has(name)) continue;
            if (found) _bake.Fail(_node, fmt::format("a node is either a {} or a {}; make one a child", found, name));
            found = name;
        }
        return found ? found : "Widget";
    }

    void ExpandWidget() {
        const char* widget = WidgetClass();
        for (const char* key : {"size", "pivot", "depth", "color"}) {
            if (_node.Has(key)) Give(widget, key, _node.Take(key));
        }
        // Has is asked before Edit, which would otherwise add an empty component to a node without
        // a widget.
        Json* color = _node.Has(widget) ? _node.Edit(widget).Find("color") : nullptr;
        // Only a name is looked up in the palette; a value starting with # or one that is no text
        // stays as given. That also makes a second run harmless to a colour already resolved to
        // such a value.
        if (!color || !color->IsString() || color->AsString().starts_with('#')) return;
        const Json colors = _bake.LoadYaml(kColors);
        if (!colors.Has(color->AsString()))
            _bake.Fail(*color, fmt::format("{} has no colour '{}'", kColors, color->AsString()));
        *color = colors[color->AsString()];
    }

    void ExpandKeys() {
        if (!_node.Has("keys")) return;
        const Json keys = _node.Take("keys");
        Json names = Json::List();
        for (const Json& key : keys.IsArray() ? keys.Elements() : Json::Array{keys}) {
            // YAML reads a bare 1 as a number, so it is turned back into the text "1". A single
            // key is treated as a list of one.
            names.Append(key.IsString() ? key.AsString() : key.Dump());
        }
        Give("KeyBinding", "keys", names);
    }

    Bake& _bake;
    Json& _node;
};

}  // namespace

void ExpandWidgetShorthands(Bake& bake, Json& node, const Json*) {
    if (node.IsObject()) NodeExpander(bake, node).Run();
}

}  // namespace Ostrevan::Baking
