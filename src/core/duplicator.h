#pragma once

#include <memory>
#include <vector>

namespace Ostrevan::inline Tool {

// A record that can take over the contents of another of its kind.
template <class T>
concept IDuplicatable = requires(T& to, const T& src) {
    to.CopyFrom(src);
};

// Makes copies of records through their CopyFrom.
class Duplicator {
public:
    template <IDuplicatable T>
    static std::unique_ptr<T> Duplicate(const T* src) {
        if (!src) return nullptr;
        auto copy = std::make_unique<T>();
        copy->CopyFrom(*src);
        return copy;
    }

    template <IDuplicatable T>
    static std::vector<T> Duplicate(const std::vector<T>& src) {
        std::vector<T> copies(src.size());
        for (size_t i = src.size(); i-- > 0;) copies[i].CopyFrom(src[i]);
        return copies;
    }
};

}  // namespace Ostrevan::inline Tool
