/*
 * Turns a component's own flag and its node's activity into hook calls and places on the world's
 * pass lists. SetEnabled, Destroy and the node all go through Reconcile, which compares the wanted
 * state with `_running` and acts only on a difference, so calling it again is harmless. A single
 * pass is left and rejoined through `_idleInPass`, without any hook.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/step_scheduler.h"
#include "engine/scene/world.h"

namespace Ostrevan::inline Engine {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_node) Reconcile();
}

StepHandle Component::StartStep(Task task) {
    if (_dying || !_node->IsActiveInTree()) {
        Log::Warning("A step cannot start on the inactive node {}", _node->Path());
        return {};
    }
    _hasSteps = true;
    return World::Current().Steps().Start(std::move(task), this);
}

void Component::StopAllSteps() {
    if (std::exchange(_hasSteps, false)) World::Current().Steps().StopAllOf(this);
}

const ComponentType* Component::Type() const {
    if (!_type) _type = ComponentType::Find(typeid(*this));
    return _type;
}

void Component::LeavePass(Pass pass) {
    _idleInPass[pass] = true;
    World::Current().Unlist(*this, pass);
}

void Component::WakeFor(Pass pass) {
    // A component that is not running still loses its idle mark here, but is not listed.
    if (!std::exchange(_idleInPass[pass], false) || !_running) return;
    World::Current().EnlistIn(*this, pass);
}

void Component::CreateIfDue() {
    if (_created || _dying || !_node->IsActiveInTree()) return;
    _created = true;
    OnCreate();
}

void Component::Reconcile() {
    CreateIfDue();
    const bool run = _enabled && !_dying && _node->IsActiveInTree();
    if (run == _running) return;
    // Set before the hooks, since a hook may switch the component and come back here; the nested
    // call must compare with the new state.
    _running = run;
    if (run) {
        World::Current().Enlist(*this);
        OnEnable();
    } else {
        for (const Pass pass : {kUpdate, kAnimate, kLateUpdate}) World::Current().Unlist(*this, pass);
        OnDisable();
    }
}

void Destroy(Component* component) {
    if (!component || component->_dying) return;
    // From here on Reconcile can only switch off. The handles are emptied after it, so OnDisable
    // can still follow them.
    component->_dying = true;
    component->StopAllSteps();
    component->Reconcile();
    component->EmptyHandles();
    World::Current()._doomedComponents.push_back(component);
}

}  // namespace Ostrevan::inline Engine
