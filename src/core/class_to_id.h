#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/log.h"

namespace Ostrevan::inline Tool {

// Numbers objects from 1 so that a byte record can refer to them; 0 stands for none.
template <class T>
class ClassToId {
public:
    // A table that can learn gives an unknown object the next id instead of warning about it.
    explicit ClassToId(bool canLearn) : _canLearn(canLearn) {}

    // Gives a new id even to an object that has one.
    int Add(T* t) {
        if (!t) return 0;
        Remove(t);
        _objects.push_back(t);
        return _dic[t] = static_cast<int>(_objects.size()) - 1;
    }

    // The id is not used again.
    void Remove(T* t) {
        if (auto entry = _dic.extract(t)) _objects[entry.mapped()] = nullptr;
    }

    int GetId(T* t) {
        if (!t) return 0;
        if (auto entry = _dic.find(t); entry != _dic.end()) return entry->second;
        if (_canLearn) return Add(t);
        Log::Warning("Not founded in ClassToId");
        return 0;
    }

    // The objects by id: the pool that a reader indexes. `ToArray<Handle<T>>()` gives handles.
    template <class Reference = T*>
    std::vector<Reference> ToArray() const {
        return {_objects.begin(), _objects.end()};
    }

private:
    std::unordered_map<const T*, int> _dic;
    std::vector<T*> _objects{nullptr};
    bool _canLearn;
};

}  // namespace Ostrevan::inline Tool
