#pragma once

#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "engine/scene/handle.h"
#include "engine/scene/methods.h"
#include "engine/scene/task.h"

namespace Ostrevan::inline Engine {

class Node;
struct ComponentType;

// Behaviour or data attached to a node.
//
// A component is created when its node first becomes active, runs while it is enabled and its node is active, and is
// started once, before its first update. When a tree wakes, all its components are created before any is enabled,
// parents first. The creation, enable and disable hooks run inside the call that caused them and may themselves
// switch, move or destroy nodes. A constructor has no node yet and must have no side effects.
class Component : public Object {
public:
    Node* node() const { return _node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active node.
    bool IsRunning() const { return _running; }
    bool IsCreated() const { return _created; }

    // Runs `task` to its first wait. Steps end when the node is deactivated, but not when the component is disabled.
    StepHandle StartStep(Task task);
    void StopAllSteps();

    // Null for a class that was never registered.
    const ComponentType* Type() const;
    // The bake asks each component of each template: add a sentence for whatever content got wrong.
    virtual void Check(std::vector<std::string>& /*problems*/) const {}

    OSV_FIELDS()
    OSV_METHODS()

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // At the end of the frame of Destroy, and only after OnCreate. Handles to the dying nodes are already empty.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // For a component with nothing to do for a while: it leaves the late update until it is woken, and once woken runs
    // from the next late update on.
    void RestFromLateUpdate() { LeavePass(kLateUpdate); }
    void WakeForLateUpdate() { WakeFor(kLateUpdate); }
    // The same for the animation pass.
    void RestFromAnimate() { LeavePass(kAnimate); }
    void WakeForAnimate() { WakeFor(kAnimate); }

private:
    friend class Instancer;
    friend class Node;
    friend class World;
    friend void Destroy(Component* component);

    enum Pass { kUpdate, kAnimate, kLateUpdate, kPassCount };
    static constexpr int kUnlisted = -1;

    // Override these freely. The defaults take the component off that pass, so idle components cost nothing.
    virtual void OnUpdate() { LeavePass(kUpdate); }
    virtual void OnAnimate() { LeavePass(kAnimate); }
    virtual void OnLateUpdate() { LeavePass(kLateUpdate); }

    void LeavePass(Pass pass);
    void WakeFor(Pass pass);
    void CreateIfDue();
    // Calls whichever hooks bring the component in line with its own flag and its node's.
    void Reconcile();

    Node* _node = nullptr;
    mutable const ComponentType* _type = nullptr;
    int _placeInPass[kPassCount] = {kUnlisted, kUnlisted, kUnlisted};
    bool _idleInPass[kPassCount] = {};
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _hasSteps = false;
    bool _dying = false;
};

// Disables the component and empties its handles now; OnDestroy and the freeing follow at the end of the frame.
void Destroy(Component* component);

}  // namespace Ostrevan::inline Engine
