/*
 * Keeps functions and named component operations in one list and calls them in order of id. Ids
 * only grow, so Invoke can find its place again after a call has changed the list. Template text
 * becomes an entry in Bind, is written back by Write and is carried over to instances by Copy.
 */
#include "engine/scene/event.h"

#include <fmt/format.h>

#include "engine/scene/component_type.h"
#include "engine/scene/reference_fields.h"

namespace Ostrevan::inline Engine {

struct Event::Binding {
    std::string call;  // As written: "Select(2)".
    ComponentType::Method method;
    Json argument;
};

Event::Id Event::Add(const Object* owner, std::function<void()> callback) {
    // Ids start at 1, so 0 tells the caller that nothing was added.
    if (!callback || (owner && owner->IsDestroyed())) return 0;
    _entries.push_back({++_lastId, owner, std::make_shared<std::function<void()>>(std::move(callback))});
    return _lastId;
}

Event::Id Event::AddOnce(const Object* owner, std::function<void()> callback) {
    const Id id = Add(owner, std::move(callback));
    // After a refused Add the last entry would be someone else's.
    if (id != 0) _entries.back().once = true;
    return id;
}

Event::Id Event::Set(const Object* owner, std::function<void()> callback) {
    Clear();
    return Add(owner, std::move(callback));
}

void Event::Remove(Id id) {
    std::erase_if(_entries, [id](const Entry& entry) { return entry.id == id; });
}

void Event::RemoveAllOf(const Object* owner) {
    std::erase_if(_entries, [owner](const Entry& entry) { return entry.owner == owner; });
}

void Event::Invoke() {
    // `last` fixes the round at its start: with ids 1, 2 and 5 listed and `_lastId` 5, an entry
    // added during the round gets 6 and waits.
    for (Id called = 0, last = _lastId; called < last;) {
        // No iterator is kept across a call, since the callback may change the list; the search
        // resumes at the first id above the one just called.
        const auto next = std::ranges::upper_bound(_entries, called, {}, &Entry::id);
        if (next == _entries.end() || next->id > last) return;
        // A copy: its shared pointers keep the function or binding alive even if the call removes
        // its own entry.
        const Entry entry = *next;
        called = entry.id;
        const bool orphaned = entry.owner.WasSet() && !entry.owner;
        // Erased before the call, so that an Invoke from inside the callback cannot run a one-time
        // entry twice.
        if (entry.once || orphaned) _entries.erase(next);
        if (orphaned) continue;

        if (entry.binding) {
            entry.binding->method(*static_cast<Component*>(entry.owner.GetObject()), entry.binding->argument);
        } else {
            (*entry.callback)();
        }
    }
}

void EventFieldType::Read(void* value, const Json& json, FieldReader& reader) const {
    Event& event = *static_cast<Event*>(value);
    event.Clear();
    if (!json.IsArray() && !json.IsNull()) Bind(event, json, reader);
    for (const Json& call : json.Elements()) Bind(event, call, reader);
}

void EventFieldType::Bind(Event& event, const Json& call, FieldReader& reader) {
    const std::string_view text = call.AsString();
    const size_t open = text.find('(');
    // Only the text before the bracket is searched, so the dot in an argument such as 0.5 is not
    // taken for the one before the operation.
    const size_t dot = text.substr(0, open).rfind('.');
    if (dot == text.npos || (open != text.npos && !text.ends_with(')')) || !reader.references) {
        reader.Expected("a call such as $Node.Operation", call);
        return;
    }
    const std::string_view name = text.substr(0, open).substr(dot + 1);
    // Accepts only a component that lists the operation; the cast to Component below and the one
    // in Invoke rely on this.
    const Object* target = reader.references->Resolve(text.substr(0, dot), [name](Object& candidate) {
        const auto* component = dynamic_cast<Component*>(&candidate);
        return component && FindMethod(*component, name);
    });
    if (!target)
        return reader.Complain(call, fmt::format("nothing at '{}' has the operation '{}'", text.substr(0, dot), name));

    Event::Binding binding{std::string(text.substr(dot + 1)), FindMethod(static_cast<const Component&>(*target), name)};
    if (open != text.npos) {
        // In "$Tabs.Select(2)" the bracket is at 12 and the size is 15, so one character is taken
        // from 13: "2". An argument that does not parse as JSON is passed on as its plain text.
        const std::string_view argument = text.substr(open + 1, text.size() - open - 2);
        binding.argument = Json::Parse(argument).value_or(argument);
    }
    event._entries.push_back({++event._lastId, target, nullptr, std::make_shared<Event::Binding>(std::move(binding))});
}

Json EventFieldType::Write(const void* value, FieldWriter& writer) const {
    Json calls = Json::List();
    for (const Event::Entry& entry : static_cast<const Event*>(value)->_entries) {
        if (!entry.binding || !entry.owner || !writer.references) continue;
        calls.Append(writer.references->Describe(*entry.owner) + '.' + entry.binding->call);
    }
    return calls;
}

void EventFieldType::Copy(void* to, const void* from) const {
    Event& event = *static_cast<Event*>(to);
    event.Clear();
    for (Event::Entry entry : static_cast<const Event*>(from)->_entries) {
        if (!entry.binding) continue;
        entry.id = ++event._lastId;
        // An owner inside the tree being instanced is swapped for its copy; one outside it stays
        // the target.
        entry.owner.FollowCopy();
        event._entries.push_back(std::move(entry));
    }
}

}  // namespace Ostrevan::inline Engine
