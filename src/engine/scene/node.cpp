/*
 * Keeps the tree of nodes: ownership, activity, lookup and destruction. Parents own their
 * children, so a move is a Detach followed by an Adopt. Creating, switching, moving and destroying
 * a node lead to RefreshActivity, which settles the flags of the subtree before it lets components
 * run their hooks. Since hooks may change the tree again, the order of steps matters in nearly
 * every method that reaches them.
 */
#include "engine/scene/node.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Ostrevan::inline Engine {
namespace {

// Raised by Adopt, Detach, SetSiblingIndex and Attach, so a caller that kept an earlier number can
// tell that one of them has run since.
uint64_t treeVersion = 0;

}  // namespace

Node* Node::Create(std::string name, Node* parent) {
    if (!parent) parent = Scenes::ActiveRoot();
    Node* node = parent->Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    // The layer is inherited only at creation; SetParent leaves it alone.
    node->_layer = parent->_layer;
    node->RefreshActivity();
    return node;
}

uint64_t Node::TreeVersion() {
    return treeVersion;
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

void Node::SetLayerOfTree(int layer) {
    _layer = layer;
    for (Node* child : Children()) child->SetLayerOfTree(layer);
}

void Node::SetActive(bool active) {
    if (_active == active || _dying) return;
    _active = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The flags of the whole tree change before any hook runs. Hooks may come back here, so the list is a stack.
    static std::vector<Component*> touched;
    // If this call fills places 0 to 2, a nested one starts at 3 and cuts the list back to 3 when
    // done, so the outer stretch is untouched. Indexes are used because the nested call may make
    // the vector reallocate.
    const size_t first = touched.size();
    SpreadActivity(touched);
    const size_t last = touched.size();
    for (size_t index = first; index < last; ++index) touched[index]->CreateIfDue();
    // Reconcile reads the flags afresh, so a component that an earlier hook has switched off again
    // is not enabled.
    for (size_t index = first; index < last; ++index) touched[index]->Reconcile();
    touched.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& touched) {
    // Without a parent only a scene root is active, so a tree that hangs nowhere stays asleep.
    const bool activeInTree = _active && !_dying && (_parent ? _parent->_activeInTree : _isSceneRoot);
    // The flags below depend on this one, so when it stays the same the walk can end here.
    if (activeInTree == _activeInTree) return;
    _activeInTree = activeInTree;
    for (Component* component : Components()) {
        if (!activeInTree) component->StopAllSteps();
        touched.push_back(component);
    }
    for (Node* child : Children()) child->SpreadActivity(touched);
}

Node* Node::Root() {
    return Parent() ? Parent()->Root() : this;
}

Node* Node::Adopt(std::unique_ptr<Node> child) {
    ++treeVersion;
    child->_parent = this;
    child->MarkMoved();
    // A child that joins a destroyed parent shares its fate, and handles to it read as null at
    // once.
    if (IsDestroyed()) child->MarkDestroyed();
    return _children.emplace_back(std::move(child)).get();
}

std::unique_ptr<Node> Node::Detach() {
    ++treeVersion;
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Ownership is taken out first; otherwise erasing the place would delete the node.
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
    if (_dying || !_parent) return;
    if (!parent) {
        // Null stands for the top of the tree that the node is in, not for having no parent.
        for (parent = _parent; parent->_parent;) parent = parent->_parent;
    }
    if (parent->IsUnder(this)) return Log::Error("{} cannot be moved under itself", Path());
    if (parent->IsDestroyed()) return Destroy(this);

    // Under a parent placed just where the old one is, the local placement already keeps the world one, as it does
    // for a pooled copy moved between the pool's nodes.
    if (!keepWorldPlacement || parent == _parent || parent->WorldMatrix() == _parent->WorldMatrix()) {
        parent->Adopt(Detach());
    } else {
        // Read before the move, while they still follow from the old parent.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        const Vec3 parentScale = parent->Adopt(Detach())->_parent->WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 becomes a local 3. On an axis where
            // the parent's scale is zero, the local value is kept.
            if (parentScale[axis] != 0) _localScale[axis] = scale[axis] / parentScale[axis];
        }
        SetPosition(position);
        SetRotation(rotation);
    }
    RefreshActivity();
}

bool Node::IsUnder(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->IsUnder(ancestor));
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    // Pools take from the end.
    int index = _parent->ChildCount() - 1;
    while (_parent->_children[index].get() != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    ++treeVersion;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + Clamp(index, 0, _parent->ChildCount() - 1);
    // The siblings keep their order. In A B C D, moving 1 to 3 gives A C D B, and moving 3 to 1
    // gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : Children()) {
        if (child->IsDestroyed() || child->_name != path.substr(0, slash)) continue;
        // Siblings may share a name: when the rest of the path is not found under one, the next is
        // tried.
        if (Node* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node* Node::FindDeep(std::string_view name, bool includeInactive) const {
    for (Node* child : Children()) {
        // Only the child's own flag counts, so the search also works inside a tree that is asleep,
        // but a switched-off child hides everything below it.
        if (child->IsDestroyed() || !(includeInactive || child->_active)) continue;
        if (Node* found = child->_name == name ? child : child->FindDeep(name, includeInactive)) return found;
    }
    return nullptr;
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    ++treeVersion;
    Component* attached = _components.emplace_back(std::move(component)).get();
    attached->_node = this;
    // Marking again reaches the new component, so the Reconcile below runs none of its hooks.
    if (IsDestroyed()) MarkDestroyed();
    attached->Reconcile();
    return attached;
}

void Node::MarkDestroyed() {
    _dying = true;
    // Whoever would have placed the node holds it by a handle, which is now empty.
    _deferred = nullptr;
    EmptyHandles();
    for (Component* component : Components()) {
        component->_dying = true;
        component->EmptyHandles();
    }
    for (Node* child : Children()) child->MarkDestroyed();
}

void Destroy(Node* node) {
    if (!node || node->_dying) return;
    // The disable hooks still see every handle, and may move children out of the tree.
    node->_dying = true;
    node->_active = false;
    node->RefreshActivity();
    // Comes after the hooks, so children that they moved elsewhere are no longer reached and live
    // on.
    node->MarkDestroyed();
    // The node is only queued and stays in its parent's list, so callers further up the stack do
    // not lose it in the middle of a hook.
    World::Current()._doomedNodes.push_back(node);
}

}  // namespace Ostrevan::inline Engine
