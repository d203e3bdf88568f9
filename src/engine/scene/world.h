#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

class StepScheduler;

// Where the engine's services join the frame.
enum class FramePhase {
    Begin,   // Answers from outside: the network, the platform.
    Input,   // Touches and keys reach the widgets.
    Layout,  // Everything has moved; runs also when nothing is drawn.
    Draw,
    Count,
};

// All nodes and what drives them. One world exists at a time: the game's, or a test's.
//
// A frame runs: Begin and Input hooks, start, update, asynchronous steps, animators, late update, end-of-frame steps,
// Layout and Draw hooks, deferred destruction. Within a pass, components run in the order they were enabled.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static bool Exists() { return _current != nullptr; }
    static World& Current() { return *_current; }

    void RunFrame(float realSeconds);
    void AddHook(FramePhase phase, std::function<void()> hook);
    // Runs once when the frame is over and nothing is on the stack.
    void AfterFrame(std::function<void()> action);
    // What the end of the frame does; tools and tests that run no frames call it themselves.
    void FlushDestroyed();

    // The world's one T, made on first use. Services outlive all nodes and end in reverse order, so they are the place
    // for state that would otherwise be static.
    template <class T>
    T& Service() {
        static const size_t index = NewServiceIndex();
        if (index >= _serviceByIndex.size() || !_serviceByIndex[index]) AddService(index, std::make_shared<T>());
        return *static_cast<T*>(_serviceByIndex[index]);
    }

    // The application went to the background or came back.
    void SetPaused(bool paused);
    // Asks the frame loop to end; it then calls NotifyQuit.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    void NotifyQuit();

    // A step with no owner, which lasts until it ends or is stopped.
    StepHandle StartStep(Task task);
    StepScheduler& Steps() { return *_steps; }

    // The first T on an active node of any scene, depth first.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (Node* root : SceneRoots()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Node* root : SceneRoots()) root->CollectInTree(found, includeInactive);
        return found;
    }
    // The unseen nodes under which each scene's top nodes stand.
    OwnedRange<Node> SceneRoots() const { return OwnedRange<Node>(_sceneRoots); }
    // The nodes of all scenes, active or not; templates do not count.
    int NodeCount() const;

    Node* AddSceneRoot(std::string name);
    // A root outside every scene, which is never active.
    Node* AddTemplateRoot(std::string name);

private:
    friend class Component;
    friend class Instancer;
    friend void Destroy(Node* node);
    friend void Destroy(Component* component);

    static size_t NewServiceIndex();
    void AddService(size_t index, std::shared_ptr<void> service);

    void Enlist(Component& component);
    void EnlistIn(Component& component, Component::Pass pass);
    void Unlist(Component& component, Component::Pass pass);
    void StartPending();
    // The hook is fixed for each pass, so that every call is a plain virtual one rather than one through a member
    // pointer.
    template <void (Component::*kHook)()>
    void RunPass(Component::Pass pass);
    void RunHooks(FramePhase phase);
    void NotifyDestroyed(Node& node);
    void Free(Node& node);

    static inline World* _current = nullptr;

    std::vector<std::unique_ptr<Node>> _sceneRoots;
    std::vector<std::unique_ptr<Node>> _templateRoots;
    std::unique_ptr<StepScheduler> _steps;
    std::vector<std::shared_ptr<void>> _services;
    std::vector<void*> _serviceByIndex;

    std::array<std::vector<Component*>, Component::kPassCount> _passes;  // Null where a component has left.
    std::vector<Handle<Component>> _unstarted;
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(FramePhase::Count)> _hooks;
    std::vector<std::function<void()>> _afterFrame;
    std::vector<Node*> _doomedNodes;
    std::vector<Component*> _doomedComponents;
    bool _paused = false;
    bool _quitRequested = false;
};

}  // namespace Ostrevan::inline Engine
