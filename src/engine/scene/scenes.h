// A scene is the template "scenes/<name>"; the children of its root become the scene's top nodes.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/task.h"

namespace Ostrevan::inline Engine {

class Node;

// Single unloads every other scene first and makes the new one the active scene.
enum class SceneMode { Single, Additive };

namespace Scenes {

// At once, for start-up and tests: never from inside a frame when the mode is Single. False, and logged, without
// such a scene.
bool LoadNow(std::string_view name, SceneMode mode = SceneMode::Single);
// When the frame is over.
void Load(std::string name, SceneMode mode = SceneMode::Single);
// The same, ending in the frame after the load.
Task LoadAsync(std::string name, SceneMode mode = SceneMode::Single);
void Unload(std::string_view name);
bool IsLoaded(std::string_view name);

// The active scene takes the nodes that are made without a parent.
void SetActive(std::string_view name);
Node* ActiveRoot();

// Moves a node with its tree out of its scene, so that it survives every load.
void KeepAcrossLoads(Node* node);

}  // namespace Scenes
}  // namespace Ostrevan::inline Engine
