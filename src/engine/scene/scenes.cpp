/*
 * Keeps scenes as roots of the current world, with one handle for the active root and one for the
 * root of kept nodes. Load and LoadAsync queue LoadNow until the frame is over, because a Single
 * load flushes destroyed nodes at once. Lookups by name pass over the kept root and those already
 * destroyed.
 */
#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/scene/instancer.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Ostrevan::inline Engine {
namespace {

struct SpecialScenes {
    Handle<Node> active;
    Handle<Node> kept;
};

SpecialScenes& Special() {
    return World::Current().Service<SpecialScenes>();
}

Node* FindRoot(std::string_view name) {
    for (Node* root : World::Current().SceneRoots()) {
        if (!root->IsDestroyed() && root != Special().kept && root->Name() == name) return root;
    }
    return nullptr;
}

void UnloadAll() {
    for (Node* root : World::Current().SceneRoots()) {
        if (root != Special().kept) Destroy(root);
    }
    World::Current().FlushDestroyed();
}

}  // namespace

bool Scenes::LoadNow(std::string_view name, SceneMode mode) {
    // The template is fetched before anything is unloaded, so a wrong name leaves the present
    // scenes standing.
    const Node* source = Templates::Load(fmt::format("scenes/{}", name));
    if (!source) {
        Log::Error("There is no scene '{}'", name);
        return false;
    }
    if (mode == SceneMode::Single) UnloadAll();
    Node* root = World::Current().AddSceneRoot(std::string(name));
    if (mode == SceneMode::Single) {
        // Set before the scene is filled, so that parentless nodes made by its components while
        // they start land in the new scene.
        Special().active = root;
        Time::clocks.sceneLoadTime = Time::clocks.time;
    }
    Instancer::FillScene(*root, *source);
    return true;
}

void Scenes::Load(std::string name, SceneMode mode) {
    World::Current().AfterFrame([name, mode] { LoadNow(name, mode); });
}

Task Scenes::LoadAsync(std::string name, SceneMode mode) {
    // Shared, since the queued callback and the coroutine may end in either order.
    const auto done = std::make_shared<bool>(false);
    Load(std::move(name), mode);
    World::Current().AfterFrame([done] { *done = true; });
    while (!*done) co_await NextFrame();
}

void Scenes::Unload(std::string_view name) {
    Destroy(FindRoot(name));
}

bool Scenes::IsLoaded(std::string_view name) {
    return FindRoot(name) != nullptr;
}

void Scenes::SetActive(std::string_view name) {
    if (Node* root = FindRoot(name)) Special().active = root;
}

Node* Scenes::ActiveRoot() {
    SpecialScenes& special = Special();
    // Destroying the active root empties this handle. Another live root then takes over, or a new
    // unnamed one if only the kept root is left.
    if (special.active) return special.active;
    for (Node* root : World::Current().SceneRoots()) {
        if (!root->IsDestroyed() && root != special.kept) special.active = root;
    }
    if (!special.active) special.active = World::Current().AddSceneRoot("");
    return special.active;
}

void Scenes::KeepAcrossLoads(Node* node) {
    // Made on first use; UnloadAll skips it, which is what lets its children survive.
    if (!Special().kept) Special().kept = World::Current().AddSceneRoot("(kept)");
    node->SetParent(Special().kept);
}

}  // namespace Ostrevan::inline Engine
