/*
 * Copies a tree of nodes in three walks: CopyShape builds it and notes each copy in its source's
 * slot, CopyFields fills the components, and ForgetCopies clears the slots. The second walk needs
 * the first to be complete, because handles find their new targets through the slots. Activity is
 * refreshed last, if at all, so that no creation or enable hook meets unfilled fields.
 */
#include "engine/scene/instancer.h"

#include "engine/base/field_types.h"
#include "engine/base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"

namespace Ostrevan::inline Engine {

Node* Instancer::Copy(const Node& source, Node* parent) {
    std::unique_ptr<Node> copy(new Node(source._name));
    CopyShape(*copy, source);
    CopyFields(source);
    ForgetCopies(source);
    // A template is not refreshed, so its components get no creation or enable hooks here.
    if (!parent) return World::Current()._templateRoots.emplace_back(std::move(copy)).get();

    Node* adopted = parent->Adopt(std::move(copy));
    adopted->RefreshActivity();
    return adopted;
}

void Instancer::FillScene(Node& sceneRoot, const Node& source) {
    // SpreadActivity stops where the flag already matches, so an active root would never reach the
    // new components.
    sceneRoot._activeInTree = false;
    CopyShape(sceneRoot, source);
    CopyFields(source);
    ForgetCopies(source);
    sceneRoot.RefreshActivity();
}

void Instancer::CopyShape(Node& to, const Node& from) {
    from._slot->copy = &to;
    to._layer = from._layer;
    to._active = from._active;
    to._localPosition = from._localPosition;
    to._localRotation = from._localRotation;
    to._localScale = from._localScale;

    to._components.reserve(from._components.size());
    for (const Component* component : from.Components()) {
        if (component->IsDestroyed()) continue;
        const ComponentType* type = component->Type();
        if (!type) {
            Log::Error("A component of {} is not registered and cannot be copied: {}", from.Path(),
                       typeid(*component).name());
            continue;
        }
        // Filled in by hand because Node::Attach would reconcile the component before its fields
        // are copied.
        Component& copy = *to._components.emplace_back(type->create());
        copy._node = &to;
        copy._type = type;
        copy._enabled = component->_enabled;
        component->_slot->copy = &copy;
    }

    to._children.reserve(from._children.size());
    for (const Node* child : from.Children()) {
        if (child->IsDestroyed()) continue;
        Node& copy = *to._children.emplace_back(new Node(child->_name));
        copy._parent = &to;
        CopyShape(copy, *child);
    }
}

void Instancer::CopyFields(const Node& from) {
    for (const Component* component : from.Components()) {
        // An unregistered component got no copy. For the rest `_type` is already set, since
        // CopyShape asked for their Type().
        if (component->IsDestroyed() || !component->_slot->copy) continue;
        // dynamic_cast to void* gives the start of the whole object, whatever base the pointer is
        // of.
        component->_type->fields().Copy(dynamic_cast<void*>(component->_slot->copy),
                                        dynamic_cast<const void*>(component));
    }
    for (const Node* child : from.Children()) CopyFields(*child);
}

void Instancer::ForgetCopies(const Node& from) {
    if (from.IsDestroyed()) return;
    // A slot left set would make a later FollowCopy turn to the copy from this run.
    from._slot->copy = nullptr;
    for (const Component* component : from.Components()) {
        if (!component->IsDestroyed()) component->_slot->copy = nullptr;
    }
    for (const Node* child : from.Children()) ForgetCopies(*child);
}

}  // namespace Ostrevan::inline Engine
