/*
 * Builds templates from JSON, keeps them by path for the current world, copies them, and writes
 * them back as JSON. Load answers from the store or asks the source for a description and passes
 * it to Build. Build registers the new root under its path before it reads any content, so a
 * template that refers back to one still being built finds its root instead of loading it again.
 * Problems met on the way do not stop a build; they are logged or handed to the bake's reader.
 */
#include "engine/scene/templates.h"

#include "engine/base/content.h"
#include "engine/base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/instancer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_references.h"
#include "engine/scene/world.h"

namespace Ostrevan::inline Engine {
namespace {

// A missing file gives an empty result in silence, while text that does not parse is logged as
// well.
std::optional<Json> ReadBaked(std::string_view path) {
    const std::optional<std::string> text = Content::Read(Templates::BakedPath(path));
    std::optional<Json> description = text ? Json::Parse(*text) : std::nullopt;
    if (text && !description) Log::Error("The template {} is damaged", path);
    return description;
}

// What one world knows of its templates: the roots by path, where descriptions come from, and the
// reader that collects problems, if one is set. The reader is not owned and must outlive its use
// here.
struct TemplateStore {
    std::map<std::string, Handle<Node>, std::less<>> loaded;
    std::function<std::optional<Json>(std::string_view)> source = ReadBaked;
    FieldReader* bakeReader = nullptr;
};

TemplateStore& Store() {
    return World::Current().Service<TemplateStore>();
}

// Makes every node and component before it reads any field, so that references may point forward, and into
// templates that refer back to this one.
class TemplateBuilder {
public:
    std::vector<FieldReader::Problem> Build(Node& root, const Json& description) {
        MakeNode(root, description);
        // Created only now because it lists the nodes of the finished tree. It is a local that the
        // reader points to, so a builder serves for a single Build.
        TemplateReferences references(root);
        _reader.references = &references;
        for (auto& [component, fields] : _components) {
            // Names are searched outward from the node that holds the component, so the starting
            // point changes with each one.
            references.SetReferringNode(component->node());
            _reader.key = component->Type()->name;
            bool enabled = true;
            // Whether a component is enabled is not among the fields of its type, so it is read
            // apart from them, as DescribeNode writes it apart.
            if (fields.Has("enabled")) ReadValue(enabled, fields.Take("enabled"), _reader);
            component->SetEnabled(enabled);
            // The cast to void* yields the start of the most derived object, which need not be the
            // address of its Component part.
            component->Type()->fields().Read(dynamic_cast<void*>(component), fields, _reader);
        }
        return std::move(_reader.problems);
    }

private:
    template <class T>
    T Value(const Json& json, T value) {
        ReadValue(value, json, _reader);
        return value;
    }

    // Keys that are not a node's own are taken as names of component types. Children are made
    // after the loop, so the node's own keys are applied first wherever "children" stands among
    // them.
    void MakeNode(Node& node, const Json& description) {
        _reader.key = {};
        if (!description.IsObject()) _reader.Expected("a node", description);
        for (const auto& [key, value] : description.Items()) {
            _reader.key = key;
            if (key == "name") {
                node.SetName(Value(value, node.Name()));
            } else if (key == "active") {
                node.SetActive(Value(value, true));
            } else if (key == "layer") {
                node.SetLayer(Value(value, 0));
            } else if (key == "at") {
                node.SetLocalPosition(Value(value, kZero3));
            } else if (key == "rotation") {
                node.SetLocalRotation(Value(value, Quat()));
            } else if (key == "scale") {
                node.SetLocalScale(Value(value, kOne3));
            } else if (key != "children") {
                MakeComponents(node, key, value);
            }
        }
        for (const Json& child : description["children"].Elements()) MakeNode(*Node::Create("Node", &node), child);
    }

    void MakeComponents(Node& node, std::string_view name, const Json& value) {
        const ComponentType* type = ComponentType::Find(name);
        if (!type) return _reader.Complain(value, "neither a component nor a key of a node");
        // A single value makes one component, an array one for each element, so a node can hold
        // several of a type. The fields are only stored here and are read once the whole tree
        // exists.
        if (!value.IsArray()) _components.emplace_back(node.Attach(type->create()), value);
        for (const Json& fields : value.Elements()) _components.emplace_back(node.Attach(type->create()), fields);
    }

    FieldReader _reader{.strict = true};
    std::vector<std::pair<Component*, Json>> _components;
};

// Writes only what differs from a fresh node, which keeps the text short and leaves the rest to
// the defaults when it is built again.
Json DescribeNode(const Node& node, FieldWriter& writer) {
    Json description = Json::Object({{"name", node.Name()}});
    if (!node.IsActive()) description.Set("active", false);
    // The layer is compared with the parent's: below a parent on layer 3, a child on 3 is left out
    // and a child on 0 is written. A root is compared with 0.
    if (node.Layer() != (node.Parent() ? node.Parent()->Layer() : 0)) description.Set("layer", node.Layer());
    if (node.LocalPosition() != kZero3) description.Set("at", WriteValue(node.LocalPosition()));
    if (node.LocalRotation() != Quat()) description.Set("rotation", WriteValue(node.LocalRotation()));
    if (node.LocalScale() != kOne3) description.Set("scale", WriteValue(node.LocalScale()));
    for (const Component* component : node.Components()) {
        if (component->IsDestroyed()) continue;
        if (!component->Type()) {
            Log::Error("A component of {} is not registered and cannot be written", node.Path());
            continue;
        }
        Json fields = component->Type()->fields().Write(dynamic_cast<const void*>(component), writer);
        if (!component->IsEnabled()) fields.Set("enabled", false);
        // Components of one type gather in one array under its name, even a single one, which
        // MakeComponents reads back.
        description.Edit(component->Type()->name).Append(std::move(fields));
    }
    for (const Node* child : node.Children()) {
        if (!child->IsDestroyed()) description.Edit("children").Append(DescribeNode(*child, writer));
    }
    return description;
}

}  // namespace

Node* Instantiate(const Node* source, Node* parent) {
    if (!source || source->IsDestroyed()) return nullptr;
    return Instancer::Copy(*source, parent ? parent : Scenes::ActiveRoot());
}

// Finds the copy by its place among the live components of the same type. For the second of two,
// place is 1: the first copy lowers it to 0 and the second is returned.
Component* InstantiateComponent(const Component* source, Node* parent) {
    if (!source || source->IsDestroyed()) return nullptr;
    int place = 0;
    for (const Component* sibling : source->node()->Components()) {
        if (sibling == source) break;
        place += sibling->Type() == source->Type() && !sibling->IsDestroyed();
    }
    for (Component* copy : Instantiate(source->node(), parent)->Components()) {
        if (copy->Type() == source->Type() && place-- == 0) return copy;
    }
    return nullptr;
}

Node* Templates::Load(std::string_view path) {
    TemplateStore& store = Store();
    // An entry whose handle has become empty does not count as loaded, and Build then replaces it.
    if (const auto entry = store.loaded.find(path); entry != store.loaded.end() && entry->second) return entry->second;
    // A failed load is not remembered, so the next call asks the source again.
    const std::optional<Json> description = store.source(path);
    return description ? Build(path, *description) : nullptr;
}

// The wait only puts the work off; the load itself then runs in one go within that frame. The
// callback gets null when there is no such template.
Task Templates::LoadAsync(std::string path, std::function<void(Node*)> done) {
    co_await NextFrame();
    done(Load(path));
}

std::string Templates::PathOf(const Node* node) {
    for (const auto& [path, root] : Store().loaded) {
        if (node && root && node->IsUnder(root)) return path;
    }
    return {};
}

// Using a path again replaces its entry. The earlier tree still belongs to the world, but Load no
// longer finds it.
Node* Templates::Create(std::string name, std::string_view path) {
    Node* root = World::Current().AddTemplateRoot(std::move(name));
    if (!path.empty()) Store().loaded[std::string(path)] = root;
    return root;
}

Node* Templates::CopyOf(const Node& source) {
    return Instancer::Copy(source, nullptr);
}

Node* Templates::Build(std::string_view path, const Json& description) {
    // The root is named by the last part of the path: "units/knight" gives "knight". Without a
    // slash, npos + 1 wraps to 0 and the whole path is the name.
    Node* root = Create(std::string(path.substr(path.rfind('/') + 1)), path);
    for (FieldReader::Problem& problem : TemplateBuilder().Build(*root, description)) {
        if (FieldReader* reader = Store().bakeReader) {
            // A problem without an origin of its own takes that of the whole description, and its
            // message then names the template.
            if (problem.origin == 0) problem = {description.origin, fmt::format("{} (in {})", problem.message, path)};
            reader->problems.push_back(std::move(problem));
        } else {
            Log::Error("In the template {}: {}", path, problem.message);
        }
    }
    return root;
}

Json Templates::Describe(const Node& root) {
    TemplateReferences references(root);
    FieldWriter writer{&references, true};
    return DescribeNode(root, writer);
}

// An empty source brings back the baked files. The store is cleared so that nothing read from the
// former source is handed out, though the old trees stay in the world.
void Templates::SetSource(std::function<std::optional<Json>(std::string_view)> source, FieldReader* reader) {
    Store().source = source ? std::move(source) : ReadBaked;
    Store().bakeReader = reader;
    Store().loaded.clear();
}

std::string Templates::BakedPath(std::string_view path) {
    return fmt::format("templates/{}.json", path);
}

}  // namespace Ostrevan::inline Engine
