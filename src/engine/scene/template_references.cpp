/*
 * Turns the text of a reference into a node or component, and an object back into text. Resolve
 * first follows a leading template path into that template, then finds a node by name or by
 * number, and lets Pick choose the node itself or one of its components. The numbers index a list
 * of nodes taken once in the constructor, so the tree must be complete by then.
 */
#include "engine/scene/template_references.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates.h"

namespace Ostrevan::inline Engine {
namespace {

using NodeTest = std::function<Object*(Node&)>;

// Lists a node before its children and leaves out destroyed branches, the same order and choice in
// which DescribeNode writes them.
void ListTree(Node& node, std::vector<Node*>& nodes) {
    if (node.IsDestroyed()) return;
    nodes.push_back(&node);
    for (Node* child : node.Children()) ListTree(*child, nodes);
}

// `choice` is empty, "Type" or "Type[index]".
Object* Pick(Node& node, std::string_view choice, const ReferenceScope::Filter& accepts) {
    if (choice.empty() && accepts(node)) return &node;
    const size_t bracket = choice.find('[');
    // "TweenAlpha[1]" skips one match and takes the second. A number that cannot be read becomes
    // -1, which the countdown below never brings to 0, so nothing is picked.
    int skip = bracket == choice.npos
                   ? 0
                   : ParseNumber<int>(choice.substr(bracket + 1, choice.size() - bracket - 2)).value_or(-1);
    for (Component* component : node.Components()) {
        const bool named =
            choice.empty() || (component->Type() && component->Type()->name == choice.substr(0, bracket));
        if (named && accepts(*component) && skip-- == 0) return component;
    }
    return nullptr;
}

// Each name is looked for below the one before it, nearest first.
Object* Descend(Node& top, bool includeTop, std::span<const std::string_view> names, const NodeTest& pick) {
    if (names.empty()) return pick(top);
    std::vector<Node*> queue{&top};
    for (size_t next = 0; next < queue.size(); ++next) {
        Node& node = *queue[next];
        if ((next > 0 || includeTop) && node.Name() == names[0]) {
            // When the remaining names are not found below this match, the search goes on to the
            // next node of that name.
            if (Object* found = Descend(node, false, names.subspan(1), pick)) return found;
        }
        for (Node* child : node.Children()) queue.push_back(child);
    }
    return nullptr;
}

Object* Search(Node* from, std::string_view path, const NodeTest& pick) {
    std::vector<std::string_view> names = Split(path, '/');
    std::erase(names, "");
    // Each leading ".." climbs one parent; climbing past the root leaves null, and so no result.
    for (; from && !names.empty() && names[0] == ".."; names.erase(names.begin())) from = from->Parent();
    if (from && names.empty()) return pick(*from);
    for (; from; from = from->Parent()) {
        if (Object* found = Descend(*from, true, names, pick)) return found;
    }
    return nullptr;
}

std::string DescribeComponent(const Component& component) {
    int index = 0;
    for (const Component* sibling : component.node()->Components()) {
        if (sibling == &component) break;
        // Only earlier siblings of the same type count, so the second TweenAlpha gives
        // ":TweenAlpha[1]" wherever it stands among other components.
        index += !sibling->IsDestroyed() && sibling->Type() == component.Type();
    }
    return fmt::format(":{}[{}]", component.Type() ? component.Type()->name : "", index);
}

}  // namespace

TemplateReferences::TemplateReferences(const Node& root) : _referring(const_cast<Node*>(&root)) {
    ListTree(*_referring, _nodes);
}

Object* TemplateReferences::Resolve(std::string_view text, const Filter& accepts) {
    if (text.empty()) return nullptr;
    // "units/knight$Head" splits at 12 into the path "units/knight" and the rest "$Head", which is
    // then searched from that template's root.
    const size_t start = std::min(text.find_first_of("$#:"), text.size());
    if (start > 0) {
        Node* other = Templates::Load(text.substr(0, start));
        const std::string_view rest = text.substr(start);
        if (!other) return nullptr;
        if (rest.empty() || rest[0] == ':') return Pick(*other, rest.substr(rest.empty() ? 0 : 1), accepts);
        return TemplateReferences(*other).Resolve(rest, accepts);
    }

    // In "$Icon:TweenAlpha[1]" the colon is at 5, so the place is "Icon" and the choice
    // "TweenAlpha[1]". Without a colon the choice is empty.
    const size_t colon = std::min(text.find(':', 1), text.size());
    const std::string_view place = text.substr(1, colon - 1);
    const NodeTest pick = [&](Node& node) {
        return Pick(node, text.substr(std::min(colon + 1, text.size())), accepts);
    };
    if (text[0] == '$') return Search(_referring, place, pick);
    // An unreadable number becomes the size of the list and fails the range check like one that is
    // too large.
    const uint64_t index = ParseNumber<uint64_t>(place).value_or(_nodes.size());
    return index < _nodes.size() ? pick(*_nodes[index]) : nullptr;
}

std::string TemplateReferences::Describe(const Object& object) {
    if (const auto* component = dynamic_cast<const Component*>(&object))
        return Describe(*component->node()) + DescribeComponent(*component);

    Node& node = const_cast<Node&>(dynamic_cast<const Node&>(object));
    const auto place = std::ranges::find(_nodes, &node);
    if (place != _nodes.end()) return fmt::format("#{}", place - _nodes.begin());
    const std::string path = Templates::PathOf(&node);
    if (path.empty()) Log::Error("{} refers to {}, which belongs to no template", _nodes[0]->Name(), node.Path());
    // A node inside another template gets that template's path and its own number there, such as
    // "units/knight#3"; a root needs the path alone.
    return node.Parent() ? path + TemplateReferences(*node.Root()).Describe(node) : path;
}

}  // namespace Ostrevan::inline Engine
