#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Ostrevan::inline Engine {

// A dynamic_cast whose answer is remembered for each class it meets. Walks of the scene ask the same few classes the
// same question every frame, and a failed dynamic_cast compares class names all the way up the hierarchy; this asks
// once per class and then costs a look-up. The base `From` must occur once in each class it is asked of (as
// Component and the interfaces do), so that the class alone decides the answer.
template <class T, class From>
T* FastCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    struct Answer {
        bool is;
        std::ptrdiff_t offset;
    };
    thread_local std::unordered_map<const std::type_info*, Answer> known;
    const std::type_info* type = &typeid(*from);
    auto found = known.find(type);
    if (found == known.end()) {
        T* cast = dynamic_cast<T*>(from);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<const volatile char*>(cast) - reinterpret_cast<const volatile char*>(from) : 0;
        found = known.emplace(type, Answer{cast != nullptr, offset}).first;
    }
    return found->second.is ? reinterpret_cast<T*>(reinterpret_cast<Byte*>(from) + found->second.offset) : nullptr;
}

}  // namespace Ostrevan::inline Engine
