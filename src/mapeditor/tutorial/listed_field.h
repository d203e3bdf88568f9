#pragma once

#include <string_view>
#include <type_traits>

#include "engine/base/fields.h"

namespace Ostrevan::Ingame::UseMap {

// Finds one of a component's listed fields by its name. The tutorial steps use it to reach a control that the screen
// they guide keeps to itself, such as a pop-up's cancel button, as the screen's template binds it.
//
//     ListedField<Handle<Button>> cancel("_cancel");
//     buyCard->ListFields(cancel);
//     if (Handle<Button>* button = cancel.Get()) ...
template <class T>
class ListedField {
public:
    explicit ListedField(std::string_view name) : _name(name) {}

    template <class... Fields>
    void Add(std::string_view names, Fields&&... fields) {
        (Visit(PopName(names), fields), ...);
    }

    T* Get() const { return _found; }

private:
    // The next name of a list such as "a, Optional(b), StoredAs("key", c)", taken off its front.
    static std::string_view PopName(std::string_view& names) {
        int depth = 0;
        size_t end = 0;
        while (end < names.size() && (depth > 0 || names[end] != ',')) {
            if (names[end] == '(') ++depth;
            if (names[end] == ')') --depth;
            ++end;
        }
        std::string_view entry = names.substr(0, end);
        names.remove_prefix(end < names.size() ? end + 1 : end);
        if (const size_t open = entry.rfind('('); open != std::string_view::npos) {
            entry = entry.substr(open + 1, entry.find(')', open) - open - 1);
            if (const size_t comma = entry.rfind(','); comma != std::string_view::npos) entry.remove_prefix(comma + 1);
        }
        while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
        while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
        return entry;
    }

    template <class F>
    void Visit(std::string_view name, F& field) {
        if constexpr (std::is_same_v<F, T>) {
            if (name == _name) _found = &field;
        }
    }
    template <class F>
    void Visit(std::string_view name, MarkedField<F>& field) {
        Visit(name, field.value);
    }
    template <class F>
    void Visit(std::string_view name, MarkedField<F>&& field) {
        Visit(name, field.value);
    }

    std::string_view _name;
    T* _found = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
