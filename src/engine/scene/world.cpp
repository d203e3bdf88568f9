/*
 * Owns the scene and template trees and runs their frames: clocks first, then hooks, component
 * passes and steps in a fixed order, and last the freeing of what was destroyed. Each pass has a
 * list of components in which one that leaves is replaced by null, so lists can change while they
 * are walked. Destruction has two stages, first the OnDestroy hooks and then the memory, and
 * repeats until nothing is left waiting. Only one world may exist at a time.
 */
#include "engine/scene/world.h"

#include <cassert>

#include "engine/scene/step_scheduler.h"
#include "engine/scene/time.h"

namespace Ostrevan::inline Engine {
namespace {

int CountBelow(const Node& node) {
    int count = node.ChildCount();
    for (const Node* child : node.Children()) count += CountBelow(*child);
    return count;
}

// Frees the object only once the list is whole again, since its destructor may look at the list.
template <class T>
void EraseOwned(std::vector<std::unique_ptr<T>>& list, const T* object) {
    const auto place = std::ranges::find(list, object, &std::unique_ptr<T>::get);
    if (place == list.end()) return;
    const std::unique_ptr<T> erased = std::move(*place);
    list.erase(place);
}

}  // namespace

World::World() : _steps(std::make_unique<StepScheduler>()) {
    assert(!_current && "one world at a time");
    _current = this;
    Time::clocks = {};
}

World::~World() {
    // Stops the steps without an owner, which are those begun through World::StartStep.
    _steps->StopAllOf(nullptr);
    // Scenes go before the templates they refer to. A hook may make new ones meanwhile.
    while (!_sceneRoots.empty() || !_templateRoots.empty()) {
        Destroy((_sceneRoots.empty() ? _templateRoots : _sceneRoots).back().get());
        FlushDestroyed();
    }
    // Once more, as the destroy hooks may have started new ones. Their coroutines are freed while
    // the services still exist.
    _steps->StopAllOf(nullptr);
    _steps->FreeEnded();
    _afterFrame.clear();
    _hooks = {};
    while (!_services.empty()) {
        // Services go in reverse order of being added, so one can still use those added before it.
        // Both lists drop it before this last local reference ends.
        const std::shared_ptr<void> service = std::move(_services.back());
        _services.pop_back();
        std::ranges::replace(_serviceByIndex, service.get(), nullptr);
    }
    _current = nullptr;
}

void World::RunFrame(float realSeconds) {
    Time::clocks.Advance(realSeconds);
    RunHooks(FramePhase::Begin);
    RunHooks(FramePhase::Input);
    RunPass<&Component::OnUpdate>(Component::kUpdate);
    // Steps go on after OnUpdate and before OnAnimate; those waiting for the end of the frame
    // follow OnLateUpdate.
    _steps->ResumeDue(false);
    RunPass<&Component::OnAnimate>(Component::kAnimate);
    RunPass<&Component::OnLateUpdate>(Component::kLateUpdate);
    _steps->ResumeDue(true);
    // Components that came up during the late passes get their OnStart before they are laid out
    // and drawn.
    StartPending();
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Draw);
    FlushDestroyed();
    // The list is taken out first, so an action that calls AfterFrame adds to the next frame's
    // list and not to the one being walked.
    for (const std::function<void()>& action : std::exchange(_afterFrame, {})) action();
    FlushDestroyed();
}

void World::AddHook(FramePhase phase, std::function<void()> hook) {
    _hooks[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void World::AfterFrame(std::function<void()> action) {
    _afterFrame.push_back(std::move(action));
}

void World::RunHooks(FramePhase phase) {
    const auto& hooks = _hooks[static_cast<size_t>(phase)];
    for (size_t index = 0; index < hooks.size(); ++index) hooks[index]();
}

void World::Enlist(Component& component) {
    if (!component._started) _unstarted.push_back(&component);
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        if (!component._idleInPass[pass]) EnlistIn(component, static_cast<Component::Pass>(pass));
    }
}

void World::EnlistIn(Component& component, Component::Pass pass) {
    // The place is remembered so that Unlist can clear the slot without a search.
    component._placeInPass[pass] = static_cast<int>(_passes[pass].size());
    _passes[pass].push_back(&component);
}

void World::Unlist(Component& component, Component::Pass pass) {
    // A second call finds kUnlisted and does nothing. The slot is cleared and not erased, since a
    // pass may be walking the list by index.
    const int place = std::exchange(component._placeInPass[pass], Component::kUnlisted);
    if (place != Component::kUnlisted) _passes[pass][place] = nullptr;
}

// The size is read anew each time, so components that an OnStart enables are started in the same
// round. One that is not running is dropped, and Enlist adds it again later because it still
// counts as unstarted.
void World::StartPending() {
    for (size_t index = 0; index < _unstarted.size(); ++index) {
        Component* component = _unstarted[index];
        if (!component || !component->_running || component->_started) continue;
        component->_started = true;
        component->OnStart();
    }
    _unstarted.clear();
}

// A component enabled during a pass first runs in the pass that follows.
template <void (Component::*kHook)()>
void World::RunPass(Component::Pass pass) {
    StartPending();
    std::vector<Component*>& list = _passes[pass];
    for (size_t index = 0, count = list.size(); index < count; ++index) {
        if (Component* component = list[index]) (component->*kHook)();
    }
    if (std::erase(list, nullptr) == 0) return;
    // Closing the gaps moves components, so their places are renumbered: in [A, null, B], B goes
    // from 2 to 1.
    for (size_t index = 0; index < list.size(); ++index) list[index]->_placeInPass[pass] = static_cast<int>(index);
}

void World::FlushDestroyed() {
    // Ended coroutines go first, while the objects their locals may refer to are still there.
    _steps->FreeEnded();
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        // Every hook runs, also those of what the hooks destroy, before any memory goes.
        for (size_t components = 0, nodes = 0; components < _doomedComponents.size() || nodes < _doomedNodes.size();) {
            if (components < _doomedComponents.size()) {
                Component& component = *_doomedComponents[components++];
                // Clearing the flag makes OnDestroy run at most once, even when a component and
                // its node are both destroyed.
                if (std::exchange(component._created, false)) component.OnDestroy();
            } else {
                NotifyDestroyed(*_doomedNodes[nodes++]);
            }
        }
        _steps->FreeEnded();

        // Destructors may destroy further objects; these land in the emptied lists and are handled
        // by the next round.
        const std::vector<Component*> components = std::exchange(_doomedComponents, {});
        std::vector<Node*> nodes = std::exchange(_doomedNodes, {});
        // A node below a destroyed parent is freed along with it, so freeing it here too would be
        // once too often.
        std::erase_if(nodes, [](const Node* node) { return node->_parent && node->_parent->IsDestroyed(); });
        // Components go before nodes, because finding their list needs the node to be alive.
        for (const Component* component : components) EraseOwned(component->_node->_components, component);
        for (Node* node : nodes) Free(*node);
    }
}

void World::NotifyDestroyed(Node& node) {
    for (Component* component : node.Components()) {
        if (std::exchange(component->_created, false)) component->OnDestroy();
    }
    for (Node* child : node.Children()) NotifyDestroyed(*child);
}

void World::Free(Node& node) {
    // Detach hands over ownership, and the reset then frees the node with its subtree.
    if (node._parent) return node.Detach().reset();
    EraseOwned(node._isSceneRoot ? _sceneRoots : _templateRoots, &node);
}

// The count is shared by all worlds, so an index never comes to mean another service.
size_t World::NewServiceIndex() {
    static size_t count = 0;
    return count++;
}

void World::AddService(size_t index, std::shared_ptr<void> service) {
    // Index 4 in a table of 2 grows it to 5; the slots between stay null until their services are
    // added.
    _serviceByIndex.resize(std::max(_serviceByIndex.size(), index + 1));
    _serviceByIndex[index] = service.get();
    _services.push_back(std::move(service));
}

void World::SetPaused(bool paused) {
    // Setting the same state again notifies nobody.
    if (std::exchange(_paused, paused) == paused) return;
    for (Component* component : FindComponents<Component>()) {
        if (component->node()->IsActiveInTree() && !component->IsDestroyed()) component->OnApplicationPause(paused);
    }
}

void World::NotifyQuit() {
    for (Component* component : FindComponents<Component>()) {
        if (component->node()->IsActiveInTree() && !component->IsDestroyed()) component->OnApplicationQuit();
    }
}

StepHandle World::StartStep(Task task) {
    return _steps->Start(std::move(task), nullptr);
}

// Roots themselves are not counted: a root with two children that have one child each gives 4.
int World::NodeCount() const {
    int count = 0;
    for (const Node* root : SceneRoots()) count += CountBelow(*root);
    return count;
}

Node* World::AddSceneRoot(std::string name) {
    Node* root = _sceneRoots.emplace_back(new Node(std::move(name))).get();
    // Free tells by this mark which list owns a root. Template roots leave both flags unset.
    root->_isSceneRoot = root->_activeInTree = true;
    return root;
}

Node* World::AddTemplateRoot(std::string name) {
    return _templateRoots.emplace_back(new Node(std::move(name))).get();
}

}  // namespace Ostrevan::inline Engine
