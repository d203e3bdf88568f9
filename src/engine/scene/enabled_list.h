#pragma once

#include <vector>

namespace Ostrevan::inline Engine {

// The enabled components of one kind, for the systems that walk them all: each one keeps its own place on the list,
// so that it is added and taken off in constant time. Taking one off moves the last into its place, so the order is
// not kept.
template <class T>
class EnabledList {
public:
    const std::vector<T*>& items() const { return _items; }

    // `place` is the item's own, and stays its place on the list until it is taken off.
    void Add(T* item, int& place) {
        if (place >= 0) return;
        place = static_cast<int>(_items.size());
        _items.push_back(item);
        _places.push_back(&place);
    }

    void Remove(int& place) {
        if (place < 0) return;
        _items[place] = _items.back();
        _places[place] = _places.back();
        *_places[place] = place;
        _items.pop_back();
        _places.pop_back();
        place = -1;
    }

private:
    std::vector<T*> _items;
    std::vector<int*> _places;
};

}  // namespace Ostrevan::inline Engine
