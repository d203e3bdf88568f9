#pragma once

#include <utility>
#include <vector>

namespace Ostrevan::Ingame::Model {

// A map from keys to borrowed objects for the few entries that one unit holds. A linear search beats hashing at that
// size, and the storage is kept when the map empties.
template <class Key, class Value>
class SmallMap {
public:
    Value* Get(Key key) const {
        for (const auto& [entryKey, value] : _entries) {
            if (entryKey == key) return value;
        }
        return nullptr;
    }

    // The key must not be in the map yet.
    void Add(Key key, Value* value) { _entries.emplace_back(key, value); }

    void Remove(Key key) {
        std::erase_if(_entries, [key](const auto& entry) { return entry.first == key; });
    }

private:
    std::vector<std::pair<Key, Value*>> _entries;
};

}  // namespace Ostrevan::Ingame::Model
