#pragma once

#include <concepts>
#include <set>
#include <string>

namespace Ostrevan::inline Tool {

// A small set of markers, such as the cards that the player has seen, kept in the preferences. Beside the saved items
// it holds those marked new, which a whole save takes in. T is int or std::string.
template <class T>
class DataStore {
public:
    explicit DataStore(std::string key) : _key(std::move(key)) { Load(); }

    const std::string& key() const { return _key; }
    int NewCount() const { return static_cast<int>(_new.size()); }
    bool IsDirty() const { return _isDirty; }
    // Whether it is saved; a new item is not.
    bool Contains(const T& value) const { return _store.contains(value); }

    // These four change memory only. Add marks an item new, and Save turns that one item into a saved one.
    void Add(const T& value);
    void Save(const T& item);
    void Remove(const T& item);
    void Clear();

    // These three write the preference.
    void Save(std::same_as<bool> auto withoutNew) { Write(withoutNew); }
    void Set(const std::set<T>* data);
    void Reset();

    // A damaged text is logged and reads as the empty set.
    void Load();

private:
    void Write(bool withoutNew);

    std::set<T> _store;
    std::set<T> _new;
    std::string _key;
    bool _isDirty = false;
};

extern template class DataStore<int>;
extern template class DataStore<std::string>;

}  // namespace Ostrevan::inline Tool
