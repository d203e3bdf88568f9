// OSV_METHODS(Open, SetTab) lists, in the public part of a component, the operations that a template's events and an
// animator's clips may call by name. Each takes nothing or one int, float, bool, enum or string, and is not overloaded.
#pragma once

#include <type_traits>

#define OSV_METHODS(...)                                        \
    template <class MethodList>                                 \
    void ListMethods([[maybe_unused]] MethodList& list_) {      \
        __VA_OPT__(OSV_RESCAN_64(OSV_EACH_METHOD(__VA_ARGS__))) \
    }

// Keeps the operations of `Base` too. A class that adds none needs no list.
#define OSV_DERIVED_METHODS(Base, ...)              \
    template <class MethodList>                     \
    void ListMethods(MethodList& list_) {           \
        Base::ListMethods(list_);                   \
        OSV_RESCAN_64(OSV_EACH_METHOD(__VA_ARGS__)) \
    }

// The preprocessor cannot recurse, so the list is scanned again once for each name, for up to 80 names.
#define OSV_EACH_METHOD(name, ...)                                           \
    list_.template Add<&std::remove_pointer_t<decltype(this)>::name>(#name); \
    __VA_OPT__(OSV_EACH_METHOD_AGAIN OSV_NO_ARGUMENTS(__VA_ARGS__))
#define OSV_EACH_METHOD_AGAIN() OSV_EACH_METHOD
#define OSV_NO_ARGUMENTS ()
#define OSV_RESCAN_64(...) OSV_RESCAN_16(OSV_RESCAN_16(OSV_RESCAN_16(OSV_RESCAN_16(__VA_ARGS__))))
#define OSV_RESCAN_16(...) OSV_RESCAN_4(OSV_RESCAN_4(OSV_RESCAN_4(OSV_RESCAN_4(__VA_ARGS__))))
#define OSV_RESCAN_4(...) OSV_RESCAN(OSV_RESCAN(OSV_RESCAN(OSV_RESCAN(__VA_ARGS__))))
#define OSV_RESCAN(...) __VA_ARGS__
