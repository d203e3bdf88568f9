#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {

// A list of things to call. Templates bind operations by name (`onClick: $Lobby.OnStart`, or a list of such, with an
// argument as in `$Tabs.Select(2)`); code adds functions. The list may change while it is called: what is removed is
// not called any more, and what is added waits for the next time. Instancing copies only what a template bound.
class Event {
public:
    using Id = int;

    // With an owner, the entry is dropped once the owner is destroyed.
    Id Add(std::function<void()> callback) { return Add(nullptr, std::move(callback)); }
    Id Add(const Object* owner, std::function<void()> callback);
    // Removed just before it is called.
    Id AddOnce(const Object* owner, std::function<void()> callback);
    // Replaces every entry.
    Id Set(const Object* owner, std::function<void()> callback);

    void Remove(Id id);
    void RemoveAllOf(const Object* owner);
    void Clear() { _entries.clear(); }
    bool IsEmpty() const { return _entries.empty(); }
    int Count() const { return static_cast<int>(_entries.size()); }

    void Invoke();

private:
    friend class EventFieldType;

    struct Binding;
    struct Entry {
        Id id = 0;
        Handle<const Object> owner;
        std::shared_ptr<const std::function<void()>> callback;
        std::shared_ptr<const Binding> binding;
        bool once = false;
    };

    std::vector<Entry> _entries;  // In order of id.
    Id _lastId = 0;
};

}  // namespace Ostrevan::inline Engine
