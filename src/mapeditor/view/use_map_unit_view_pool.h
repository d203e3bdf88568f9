#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"

namespace Ostrevan::inline Tool {
class GoPool;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Ingame::Setting {
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

// The object pools of the editor's placeable units, one for each template, and their counterparts in each theme.
//
// The pools are keyed by the base theme's data records, which the unit records keep for their whole life, so that a
// record finds its object's pool in whatever theme is current. Each theme's map is derived from the base theme's, and
// all maps stay for the editor's life, so switching back to a theme makes no new pools.
class UseMapUnitViewPool {
public:
    static constexpr int BaseThemeId = 1;

    // One template's pool in one theme. Kept in registration order, so nothing walks the pools in address order.
    struct Entry {
        Handle<Setting::UseMapUnitData> data;
        Handle<GoPool> pool;
    };
    using PoolDic = std::vector<Entry>;

    explicit UseMapUnitViewPool(Node* objsRoot);
    UseMapUnitViewPool(const UseMapUnitViewPool&) = delete;
    UseMapUnitViewPool& operator=(const UseMapUnitViewPool&) = delete;

    // Makes sure the current map has a pool for this template.
    void RegisterUnitPrefab(Setting::UseMapUnitData* data);
    // None for absent data or a template never registered.
    GoPool* GetUnitPool(const Setting::UseMapUnitData* data) const;
    void ChangeTheme(int themeId);

    int GetCurThemeId() const { return _curThemeId; }
    const PoolDic& GetPoolDic() const { return *_poolDic; }

private:
    static const Entry* Find(const PoolDic& dic, const Setting::UseMapUnitData* data);
    // A base entry's counterpart in a theme: the theme's ground, or the trap that stands in the base trap's place;
    // the base entry itself where the theme has none.
    Entry MakeThemeEntry(int themeId, const Entry& baseEntry) const;
    PoolDic MakeThemePoolDic(int themeId) const;
    GoPool* MakePool(Node* prefab) const;

    Handle<Node> _objsRoot;
    PoolDic _basePoolDic;
    PoolDic* _poolDic = &_basePoolDic;
    // Absent until the first change of theme; the base theme's map is then filed under its id.
    std::map<int, PoolDic> _themePoolDic;  // the other themes; a map's nodes stay where they are
    bool _hasThemePoolDic = false;
    int _curThemeId = BaseThemeId;
};

}  // namespace Ostrevan::Ingame::UseMap
