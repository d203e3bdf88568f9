#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/scene/component.h"

namespace Ostrevan::inline Tool {

// A set of ids kept in the preferences under an authored key. A screen loads it, asks which of its ids are in it, and
// saves all that it showed; the answers change only with the next Load, so "new" marks last while the screen is open.
class IntStore : public Component {
public:
    bool TryGetKey(std::string& key) const;
    void Save(const std::set<int>& set);
    void Load();
    bool Contains(int value);
    void Clear();
    void ResetStore();

    OSV_FIELDS(_key)

private:
    std::string _key;
    std::optional<std::set<int>> _store;
    std::optional<std::set<int>> _lastSaved;
};

}  // namespace Ostrevan::inline Tool
