/*
 * Expands a YAML source into one self-contained tree. An Expander handles one body: it moves the
 * declared arguments from the user into the body, substitutes them, then walks the result and
 * replaces each mapping that has `use`. Every include is expanded by a new Expander for its own
 * file, so names inside it are looked up from where it lies. Merge is the single rule for joining
 * trees, both here and for other bake steps.
 */
#include "bake/templates/includes.h"

#include <fmt/format.h>

#include "bake/bake.h"
#include "engine/base/format.h"

namespace Ostrevan::Baking {
namespace {

// Depth counts from 0 at the source itself and is tested before loading, so 33 nested includes
// pass and the next one fails.
constexpr int kDeepestInclude = 32;

bool IsRemoval(const Json& json) {
    return json.AsString() == "remove";
}

// False when the value stood for a null argument.
bool Substitute(Json& json, const Json& arguments) {
    // Lists and mappings are rebuilt from the entries that remain, which is how a null argument
    // makes its element or key vanish.
    if (json.IsArray()) {
        Json::Array kept;
        for (Json& element : json.EditElements()) {
            if (Substitute(element, arguments)) kept.push_back(std::move(element));
        }
        json.EditElements() = std::move(kept);
    } else if (json.IsObject()) {
        Json::Members kept;
        for (Json::Member& member : json.EditItems()) {
            if (Substitute(member.second, arguments)) kept.push_back(std::move(member));
        }
        json.EditItems() = std::move(kept);
    } else if (json.AsString().starts_with('=') && arguments.Has(json.AsString().substr(1))) {
        // The whole value is replaced, so a number, list or mapping keeps its kind. A text such as
        // `=name` whose name is not declared stays as written.
        json = Json(arguments[json.AsString().substr(1)]);
        return !json.IsNull();
    } else if (json.AsString().find("${") != std::string::npos) {
        std::string text = json.AsString();
        for (const auto& [name, value] : arguments.Items()) {
            // Inside a longer text a value that is not a text is written out: "Level ${n}" with n:
            // 5 becomes "Level 5".
            text = ReplaceAll(text, "${" + name + "}", value.IsString() ? value.AsString() : value.Dump());
        }
        // Assigning the text makes a new value, so the origin is carried over to keep later errors
        // pointing at the source.
        const int origin = json.origin;
        json = text;
        json.origin = origin;
    }
    return true;
}

// The list that holds the nearest descendant at `names`, and its place there.
std::pair<Json::Array*, size_t> FindDescendant(Json& node, std::span<const std::string_view> names) {
    // The search goes level by level, so a shallow node wins over a deeper one of the same name.
    // For "A/B" it looks for B anywhere below the first A, and moves on to the next A if there is
    // none. The result points into the tree and holds only until that list changes.
    std::vector<Json*> queue{&node};
    for (size_t next = 0; next < queue.size(); ++next) {
        Json* children = queue[next]->Find("children");
        for (size_t index = 0; children && index < children->Elements().size(); ++index) {
            Json& child = children->EditElements()[index];
            queue.push_back(&child);
            if (child["name"].AsString() != names[0]) continue;
            if (names.size() == 1) return {&children->EditElements(), index};
            if (const auto found = FindDescendant(child, names.subspan(1)); found.first) return found;
        }
    }
    return {};
}

// Expands the body of one file or entry. `_file` is where relative names start from, and `_depth`
// stops circular includes.
class Expander {
public:
    Expander(Bake& bake, std::string file, int depth) : _bake(bake), _file(std::move(file)), _depth(depth) {}

    // Takes the arguments that `body` declares out of `user`.
    Json ExpandBody(Json body, Json& user) {
        Json arguments = body.Take("params");
        // A given argument is taken out of the user, or it would later be merged into the result
        // as a plain key. One that the user leaves out keeps its default.
        for (auto& [name, value] : arguments.EditItems()) {
            if (user.Has(name)) value = user.Take(name);
        }
        // Arguments go in before the body is expanded, so they can choose what it uses and pass on
        // into deeper includes.
        if (arguments.Size() > 0) Substitute(body, arguments);
        Expand(body);
        return body;
    }

private:
    void Expand(Json& json) {
        if (json.IsArray()) return ExpandList(json);
        if (!json.IsObject()) return;

        const Json use = json.Take("use");
        // The user's own members, `with` among them, are expanded while they are still separate.
        // After the merge they would be mixed with included parts, which were expanded from
        // another file.
        for (Json::Member& member : json.EditItems()) Expand(member.second);
        if (use.IsNull()) return;

        const Json with = json.Take("with");
        Json result = Json::Object();
        // Includes take their arguments from the same mapping in turn. If two of them declare
        // `text`, the first gets the user's value and the second keeps its default.
        for (const Json& name : use.IsArray() ? use.Elements() : Json::Array{use}) Merge(result, Include(name, json));
        // `partial` speaks of the included file and must not pass to its user.
        result.Take("partial");
        // At this point the result holds included nodes only, so `with` cannot reach children that
        // the user adds in the next step.
        for (const auto& [name, change] : with.Items()) ChangeDescendant(result, name, change);
        // An included entry may be a list or a plain value, and merging even an empty mapping over
        // it would replace it.
        if (json.Size() > 0) Merge(result, json);
        result.origin = json.origin;
        json = std::move(result);
    }

    void ExpandList(Json& list) {
        Json::Array expanded;
        for (Json& element : list.EditElements()) {
            const Json variants = element.Take("each");
            // An element {a: 1} with `each` of {b: 2} and {b: 3} becomes {a: 1, b: 2} and {a: 1,
            // b: 3}. An empty `each` list drops the element. Expansion waits until the copies are
            // made, so each may have its own `use`.
            for (const Json& variant : variants.Elements()) Merge(expanded.emplace_back(element), variant);
            if (variants.IsNull()) expanded.push_back(std::move(element));
        }
        for (Json& element : expanded) Expand(element);
        list.EditElements() = std::move(expanded);
    }

    Json Include(const Json& name, Json& user) {
        if (_depth > kDeepestInclude) _bake.Fail(name, "these includes run in a circle");
        const std::vector<std::string_view> parts = Split(name.AsString(), '#');
        // "#key" with nothing before the mark means an entry of the present file.
        const std::string file = parts[0].empty() && parts.size() > 1 ? _file : Locate(name, parts[0]);
        Json body = _bake.LoadYaml(file);
        if (parts.size() > 1) {
            if (!body.Has(parts[1])) _bake.Fail(name, fmt::format("{} has no entry '{}'", file, parts[1]));
            body = body.Take(parts[1]);
        }
        return Expander(_bake, file, _depth + 1).ExpandBody(std::move(body), user);
    }

    std::string Locate(const Json& where, std::string_view name) const {
        const std::string file = fmt::format("{}.yaml", name);
        // From ui/shop/page.yaml the name kit/button is tried as ui/shop/kit/button.yaml,
        // ui/kit/button.yaml and kit/button.yaml. The file itself is skipped, so it can build on a
        // file of the same name in a higher folder.
        for (Path folder = _file; !folder.empty();) {
            folder = folder.parent_path();
            const std::string candidate = (folder / file).generic_string();
            if (candidate != _file && _bake.HasSource(candidate)) return candidate;
        }
        if (!_bake.HasSource("ui/" + file)) _bake.Fail(where, fmt::format("there is no '{}' to use", name));
        return "ui/" + file;
    }

    void ChangeDescendant(Json& node, std::string_view name, const Json& change) const {
        const auto [list, index] = FindDescendant(node, Split(name, '/'));
        if (!list) _bake.Fail(change, fmt::format("the included template has no node '{}'", name));
        if (IsRemoval(change)) {
            list->erase(list->begin() + static_cast<ptrdiff_t>(index));
        } else {
            Merge((*list)[index], change);
        }
    }

    Bake& _bake;
    std::string _file;
    int _depth;
};

}  // namespace

Json ExpandIncludes(Bake& bake, std::string_view path) {
    Json noArguments;
    return Expander(bake, std::string(path), 0).ExpandBody(bake.LoadYaml(path), noArguments);
}

void Merge(Json& base, const Json& change) {
    // A key written with nothing after it, such as `Sprite:`, leaves an existing mapping as it is
    // instead of wiping it.
    if (base.IsObject() && change.IsNull()) return;
    if (!base.IsObject() || !change.IsObject()) {
        base = change;
        return;
    }
    for (const auto& [key, value] : change.Items()) {
        if (IsRemoval(value)) {
            base.Take(key);
        } else if (key == "children" && base.Has(key)) {
            for (const Json& child : value.Elements()) base.Edit(key).Append(child);
        } else {
            Merge(base.Edit(key), value);
        }
    }
}

}  // namespace Ostrevan::Baking
