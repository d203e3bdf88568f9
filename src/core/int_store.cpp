#include "core/int_store.h"

#include <utility>

#include "core/int_arr_converter.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/services/preferences.h"

namespace Ostrevan::inline Tool {

bool IntStore::TryGetKey(std::string& key) const {
    key = _key;
    if (key.empty()) Log::Error("NewItemMngr has no key");
    return !key.empty();
}

void IntStore::Save(const std::set<int>& set) {
    std::string key;
    if (!TryGetKey(key)) return;
    Preferences::SetString(key, IntArrConverter::ConvertIntArrToString(std::vector(set.begin(), set.end())));
    _lastSaved = set;
}

void IntStore::Load() {
    if (_lastSaved) {
        _store = std::exchange(_lastSaved, std::nullopt);
        return;
    }
    std::string key;
    if (!TryGetKey(key)) return;
    const std::vector<int> ids = ParseIntList(Preferences::GetString(key), ' ');
    _store.emplace(ids.begin(), ids.end());
}

bool IntStore::Contains(int value) {
    if (!_store) Load();
    return _store && _store->contains(value);
}

void IntStore::Clear() {
    _store.emplace();
    _lastSaved.reset();
}

void IntStore::ResetStore() {
    Clear();
    Save({});
    _lastSaved.reset();
}

}  // namespace Ostrevan::inline Tool
