#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Ostrevan::inline Engine {

template <class T>
concept PlainNumbers = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

// Baked meshes and clips are long rows of numbers, stored as they lie in memory. The bake runs where the game is built.
class BlobWriter {
public:
    template <PlainNumbers T>
    void Write(const T& value) {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }

    template <class List>
    void WriteList(const List& list) {
        Write(static_cast<std::uint32_t>(list.size()));
        for (const auto& element : list) Write(element);
    }

    const std::string& bytes() const { return _bytes; }

private:
    std::string _bytes;
};

// Reads what a BlobWriter wrote. Past the end it gives zeros and empty lists, and `ok` turns false.
class BlobReader {
public:
    explicit BlobReader(std::string_view bytes) : _rest(bytes) {}

    template <PlainNumbers T>
    T Read() {
        T value{};
        Take(&value, sizeof(T));
        return value;
    }

    template <class List>
    void ReadList(List& list) {
        const std::size_t count = Read<std::uint32_t>();
        _ok = _ok && count * sizeof(list[0]) <= _rest.size();
        list.resize(_ok ? count : 0);
        if (!list.empty()) Take(list.data(), count * sizeof(list[0]));
    }

    bool ok() const { return _ok; }

private:
    void Take(void* to, std::size_t size) {
        _ok = _ok && size <= _rest.size();
        if (!_ok) return;
        std::memcpy(to, _rest.data(), size);
        _rest.remove_prefix(size);
    }

    std::string_view _rest;
    bool _ok = true;
};

}  // namespace Ostrevan::inline Engine
