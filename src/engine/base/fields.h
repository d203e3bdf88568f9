// One field list per record drives loading, copying and JSON:
//
//     struct Wave {
//         float delay = 1;
//         std::vector<Handle<Node>> units;
//         Handle<Node> banner;
//         OSV_FIELDS(delay, units, Optional(banner))
//     };
//
// The list stands in the public part of the class and may name private fields. A field may be a bool, a number, a
// string, an enum class, a vector, rotation, colour or curve, a Json, a Handle, an Event, an Asset, another record,
// or a std::vector, std::array, std::optional, std::unique_ptr or std::shared_ptr of these. Copies are deep, except
// that a std::shared_ptr<const T> is shared. A record needs a default constructor without side effects.
//
// This header is cheap; engine/base/field_types.h holds the machinery, for the sources that load or write records.
#pragma once

#include <string_view>

namespace Ostrevan::inline Engine {

template <class T>
struct MarkedField {
    T& value;
    std::string_view key;
    bool optional = false;
};

// A reference (or all those inside a record or list) that content may leave unbound.
template <class T>
MarkedField<T> Optional(T& field) {
    return {field, {}, true};
}

// A field whose stored key is not its name in C++.
template <class T>
MarkedField<T> StoredAs(std::string_view key, T& field) {
    return {field, key};
}

}  // namespace Ostrevan::inline Engine

#define OSV_FIELDS(...)                                   \
    template <class FieldList>                            \
    void ListFields([[maybe_unused]] FieldList& list_) {  \
        __VA_OPT__(list_.Add(#__VA_ARGS__, __VA_ARGS__);) \
    }

// The fields of `Base` come first. A class that adds none needs no list.
#define OSV_DERIVED_FIELDS(Base, ...)                     \
    template <class FieldList>                            \
    void ListFields(FieldList& list_) {                   \
        Base::ListFields(list_);                          \
        __VA_OPT__(list_.Add(#__VA_ARGS__, __VA_ARGS__);) \
    }
