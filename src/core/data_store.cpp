/*
 * Keeps saved items and new ones in two sets and stores the saved set as a JSON array in one
 * preference. Changes to single items stay in memory until Write puts them in the preference; Load
 * replaces both sets with what is stored there.
 */
#include "core/data_store.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/services/preferences.h"

namespace Ostrevan::inline Tool {
namespace {

constexpr std::string_view kDataMember = "data";

template <class T>
std::optional<std::set<T>> ParseItems(std::string_view text) {
    // One item of the wrong type rejects the whole text, so a set is never loaded in part.
    const Json json = Json::Parse(text).value_or(Json());
    if (!json[kDataMember].IsArray()) return std::nullopt;

    std::set<T> items;
    for (const Json& item : json[kDataMember].Elements()) {
        if constexpr (std::same_as<T, int>) {
            if (!item.IsInteger()) return std::nullopt;
            items.insert(item.AsInt());
        } else {
            if (!item.IsString()) return std::nullopt;
            items.insert(item.AsString());
        }
    }
    return items;
}

}  // namespace

template <class T>
void DataStore<T>::Add(const T& value) {
    if (!Contains(value)) _new.insert(value);
}

template <class T>
void DataStore<T>::Save(const T& item) {
    // An item already saved changes nothing, so the store is not marked dirty.
    if (!_store.insert(item).second) return;
    _new.erase(item);
    _isDirty = true;
}

template <class T>
void DataStore<T>::Remove(const T& item) {
    _store.erase(item);
    _new.erase(item);
    _isDirty = true;
}

template <class T>
void DataStore<T>::Clear() {
    _store.clear();
    _new.clear();
    _isDirty = true;
}

template <class T>
void DataStore<T>::Set(const std::set<T>* data) {
    // Null keeps the saved items. New items are merged in either way: data {1, 2} with 3 marked
    // new saves {1, 2, 3}.
    if (data) _store = *data;
    Write(false);
}

template <class T>
void DataStore<T>::Reset() {
    Clear();
    Write(false);
}

template <class T>
void DataStore<T>::Load() {
    if (_key.empty()) return;
    Clear();
    const std::string text = Preferences::GetString(_key);
    if (text.empty()) return;

    std::optional<std::set<T>> items = ParseItems<T>(text);
    if (!items) return Log::Warning("The preference '{}' is damaged and counts as empty", _key);
    _store = std::move(*items);
    _isDirty = false;
}

template <class T>
void DataStore<T>::Write(bool withoutNew) {
    // Has to come before the JSON is built, or the new items would miss this write.
    if (!withoutNew) {
        _store.insert(_new.begin(), _new.end());
        _new.clear();
    }
    Json json;
    for (const T& item : _store) json.Edit(kDataMember).Append(item);
    Preferences::SetString(_key, _store.empty() ? "" : json.Dump());
    _isDirty = false;
}

// The member templates are defined in this source, so a further item type needs its own line here
// to link.
template class DataStore<int>;
template class DataStore<std::string>;

}  // namespace Ostrevan::inline Tool
