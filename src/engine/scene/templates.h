// A template is a tree of nodes that stands outside every scene and is never active. It is named by its source's path
// under content/ without the extension ("units/knight"), is loaded once, and lasts as long as the world.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

class Json;
struct FieldReader;

// Copies a tree with the listed fields of its components. References into the tree turn to the copy; others, such as
// those to templates, are shared. The copy keeps the source's name, local placement and own active flag, and wakes
// inside the call. Without a parent it stands at the top of the active scene. Null for a null source.
Node* Instantiate(const Node* source, Node* parent = nullptr);

// The same, answering the copy of the given component.
Component* InstantiateComponent(const Component* source, Node* parent);
template <std::derived_from<Component> T>
T* Instantiate(const T* source, Node* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(source, parent));
}
template <std::derived_from<Component> T>
T* Instantiate(const Handle<T>& source, Node* parent = nullptr) {
    return Instantiate(source.get(), parent);
}

namespace Templates {

// Null, with nothing logged, when there is no such template.
Node* Load(std::string_view path);
// Loads in a later frame and hands the result to `done`.
Task LoadAsync(std::string path, std::function<void(Node*)> done);
// The path of the loaded template that a node belongs to; empty for any other node.
std::string PathOf(const Node* node);

// For tests and the bake: templates made in code. With a path, Load finds them.
Node* Create(std::string name, std::string_view path = {});
Node* CopyOf(const Node& source);
// Reads a template from the form that docs/content.md describes (after the bake has expanded `use` and shorthands).
// Problems are logged as errors.
Node* Build(std::string_view path, const Json& description);
// The inverse of Build.
Json Describe(const Node& root);

// The bake reads from its sources instead of the baked files, and keeps the problems for itself.
void SetSource(std::function<std::optional<Json>(std::string_view path)> source, FieldReader* reader);
// Where the baked form of a template lies under the content folder.
std::string BakedPath(std::string_view path);

}  // namespace Templates
}  // namespace Ostrevan::inline Engine
