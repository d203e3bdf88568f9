#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/cast.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {

// Walks owned objects as plain pointers, by index, so that the list may change meanwhile.
template <class T>
class OwnedRange {
public:
    using List = std::vector<std::unique_ptr<T>>;
    struct Iterator {
        T* operator*() const { return (*list)[index].get(); }
        void operator++() { ++index; }
        bool operator!=(std::nullptr_t) const { return index < list->size(); }
        const List* list;
        size_t index;
    };

    explicit OwnedRange(const List& list) : _list(list) {}
    Iterator begin() const { return {&_list, 0}; }
    std::nullptr_t end() const { return nullptr; }

private:
    const List& _list;
};

// A placement that its owner works out only when it is asked for: a node that stands for a model's object is read far
// less often than the object moves while nothing draws.
class DeferredPlacement {
public:
    // Gives the node its local placement; called at most once for each deferral, before the world placement is read.
    virtual void Place() = 0;

protected:
    ~DeferredPlacement() = default;
};

// A named place in the scene tree: a transform, components and ordered children. The order of the children is data;
// pools and lists keep state in it. A parent owns its children, and the world owns the roots.
class Node final : public Object {
public:
    // An active node at its parent's origin; without a parent, at the top of the active scene.
    static Node* Create(std::string name, Node* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the top of the scene down to this node, joined by '/'.
    std::string Path() const;
    // Cameras choose what they see by layer, from 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerOfTree(int layer);

    // The node's own flag, and that flag together with all its ancestors'. A template is never active in the tree.
    bool IsActive() const { return _active; }
    bool IsActiveInTree() const { return _activeInTree; }
    void SetActive(bool active);

    // Null at the top of a scene or template.
    Node* Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    Node* Root();
    // Becomes the last child of `parent`, or goes to the top of its scene for null.
    void SetParent(Node* parent, bool keepWorldPlacement = true);
    // True for the node itself too.
    bool IsUnder(const Node* ancestor) const;
    // A destroyed child keeps its place, inactive, until the end of the frame.
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Makes room for that many children, so that adopting them later need not allocate.
    void ReserveChildren(int count) { _children.reserve(static_cast<size_t>(std::max(count, 0))); }
    Node* Child(int index) const { return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr; }
    OwnedRange<Node> Children() const { return OwnedRange<Node>(_children); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Follows "Child/Grandchild".
    Node* Find(std::string_view path) const;
    // The first descendant of that name, depth first.
    Node* FindDeep(std::string_view name, bool includeInactive = true) const;
    // Counts the changes to any tree's shape, so that caches of ancestors can tell when they are stale.
    static uint64_t TreeVersion();

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    // A node is often given what it already has, as by a unit standing still, which is told inline.
    void SetLocalPosition(const Vec3& position) {
        if (_localPosition == position) return;
        _localPosition = position;
        MarkMoved();
    }
    void SetLocalRotation(const Quat& rotation) {
        if (_localRotation == rotation) return;
        _localRotation = rotation;
        MarkMoved();
    }
    void SetLocalScale(const Vec3& scale) {
        if (_localScale == scale) return;
        _localScale = scale;
        MarkMoved();
    }
    void SetLocalEuler(const Vec3& angles) { SetLocalRotation(Euler(angles)); }
    // At the parent's origin, unturned and of scale one.
    void ResetLocal();

    // Until `placement` is given, the node and its tree count as moved; the first read of a world placement in that
    // tree gives it. The local placement reads as it was until then.
    void DeferPlacement(DeferredPlacement* placement) {
        MarkMoved();
        _deferred = placement;
    }
    // The placement will not be given: its owner has given it itself or lets the node go.
    void CancelDeferredPlacement() { _deferred = nullptr; }

    const Mat4& WorldMatrix() const {
        if (_worldStale) UpdateWorld();
        return _worldMatrix;
    }
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    // Position().y, which a node not yet placed works out from its parent without being placed itself: for a check
    // whose answer is seldom to move it.
    float PositionY() const { return _worldStale ? UnplacedY() : _worldMatrix[3].y; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& angles) { SetRotation(Euler(angles)); }
    // A zero direction leaves the rotation as it is.
    void SetForward(const Vec3& direction);
    void LookAt(const Vec3& point) { SetForward(point - Position()); }

    // From this node's space to the world's, and back. Directions ignore scale.
    Vec3 TransformPoint(const Vec3& point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
    Vec3 InverseTransformPoint(const Vec3& point) const;
    Vec3 TransformDirection(const Vec3& direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(const Vec3& direction) const { return Inverse(Rotation()) * direction; }

    // Raised whenever the world placement changes; whoever watches it lowers it.
    bool HasChanged() const { return _changed; }
    void ClearChanged();
    // The same for many watchers: differs from the last answer when the world placement has changed since. No two
    // placements of any nodes share a version, so a watcher may keep a node's version to tell it from another.
    uint64_t PlacementVersion() const {
        WorldMatrix();
        return _placementVersion;
    }

    // On an active node the component is created and enabled inside the call.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);
    OwnedRange<Component> Components() const { return OwnedRange<Component>(_components); }

    // T is a component class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const std::unique_ptr<Component>& component : _components) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    // Looks at this node first, then upward.
    template <class T>
    T* GetComponentInParent() const {
        T* component = GetComponent<T>();
        return component || !_parent ? component : _parent->GetComponentInParent<T>();
    }
    // Looks at this node first, then depth first. Inactive means a descendant whose own flag is off, with its tree.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* component = GetComponent<T>();
        for (size_t index = 0; !component && index < _children.size(); ++index) {
            if (includeInactive || _children[index]->_active)
                component = _children[index]->GetComponentInChildren<T>(includeInactive);
        }
        return component;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInTree(found, includeInactive);
        return found;
    }
    // The same into a list that the caller keeps, so that a search made every frame allocates nothing once warm.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const {
        found.clear();
        CollectInTree(found, includeInactive);
    }

private:
    friend class Instancer;
    friend class World;
    friend void Destroy(Node* node);

    explicit Node(std::string name) : _name(std::move(name)) {}

    template <class T>
    static T* As(Component& component) {
        return component.IsDestroyed() ? nullptr : FastCast<T>(&component);
    }
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const std::unique_ptr<Component>& component : _components) {
            if (T* match = As<T>(*component)) found.push_back(match);
        }
    }
    template <class T>
    void CollectInTree(std::vector<T*>& found, bool includeInactive) const {
        Collect(found);
        for (const std::unique_ptr<Node>& child : _children) {
            if (includeInactive || child->_active) child->CollectInTree(found, includeInactive);
        }
    }

    Node* Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& touched);
    void MarkDestroyed();
    void MarkMoved();
    void UpdateWorld() const;
    float UnplacedY() const;
    // A world rotation or scale: the parent's times the node's own, worked out once the node's matrix is fresh.
    template <class T>
    T Derived(T& world, bool& stale, const T& local, T (Node::*ofParent)() const) const;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _active = true;
    bool _activeInTree = false;
    bool _isSceneRoot = false;
    bool _dying = false;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = kOne3;

    // Derived, each when first asked for. Whenever a node is stale its whole tree is stale and changed, which lets a
    // move stop early. A rotation or scale is only worked out under a fresh matrix, so a stale matrix stands for all.
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable Vec3 _worldScale = kOne3;
    mutable uint64_t _placementVersion = 0;
    mutable DeferredPlacement* _deferred = nullptr;
    mutable bool _worldStale = true;
    mutable bool _rotationStale = true;
    mutable bool _scaleStale = true;
    bool _changed = true;
};

// Deactivates the node's tree and empties its handles now; OnDestroy and the freeing follow at the end of the frame.
void Destroy(Node* node);

// Switches a node, or a component's node, when there is one.
inline void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}
inline void SetActive(Component* component, bool active) {
    if (component) component->node()->SetActive(active);
}

}  // namespace Ostrevan::inline Engine
