#include "mapeditor/view/use_map_unit_view_pool.h"

#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/theme_setting.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "core/go_pool.h"
#include "core/tables/db_theme.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Setting::UseMapUnitData;

// The unit id of a template's unit view data, or none.
std::optional<int> GetUnitId(const UseMapUnitData* data) {
    if (!data) return std::nullopt;
    const auto* view = data->node()->GetComponent<Setting::UnitViewData>();
    if (!view) return std::nullopt;
    return view->unitData.id;
}

}  // namespace

UseMapUnitViewPool::UseMapUnitViewPool(Node* objsRoot) : _objsRoot(objsRoot) {}

const UseMapUnitViewPool::Entry* UseMapUnitViewPool::Find(const PoolDic& dic, const UseMapUnitData* data) {
    if (!data) return nullptr;
    for (const Entry& entry : dic) {
        if (entry.data.get() == data) return &entry;
    }
    return nullptr;
}

GoPool* UseMapUnitViewPool::MakePool(Node* prefab) const {
    return GoPool::Make(prefab, _objsRoot, false, false);
}

void UseMapUnitViewPool::RegisterUnitPrefab(UseMapUnitData* data) {
    if (!data) return;
    if (!Find(_basePoolDic, data)) _basePoolDic.push_back({data, MakePool(data->node())});
    // A template that comes after a change of theme still gets the theme's counterpart, and every later theme, made
    // from the base map, finds it there too.
    if (_poolDic != &_basePoolDic && !Find(*_poolDic, data)) {
        _poolDic->push_back(MakeThemeEntry(_curThemeId, *Find(_basePoolDic, data)));
    }
}

GoPool* UseMapUnitViewPool::GetUnitPool(const UseMapUnitData* data) const {
    const Entry* entry = Find(*_poolDic, data);
    return entry ? entry->pool.get() : nullptr;
}

void UseMapUnitViewPool::ChangeTheme(int themeId) {
    _hasThemePoolDic = true;
    _curThemeId = themeId;
    if (themeId == BaseThemeId) {
        _poolDic = &_basePoolDic;
        return;
    }
    auto found = _themePoolDic.find(themeId);
    if (found == _themePoolDic.end()) found = _themePoolDic.emplace(themeId, MakeThemePoolDic(themeId)).first;
    _poolDic = &found->second;
}

UseMapUnitViewPool::Entry UseMapUnitViewPool::MakeThemeEntry(int themeId, const Entry& baseEntry) const {
    const UseMapUnitData* data = baseEntry.data;
    if (data && data->IsGround()) {
        const ResLoader* loader = ResLoader::instance();
        const Setting::ThemeSetting* theme = loader ? loader->GetThemeSettingPrefab(themeId) : nullptr;
        if (theme && theme->groundPrefab) return {baseEntry.data, MakePool(theme->groundPrefab->node())};
        return baseEntry;
    }
    const std::optional<int> unitId = GetUnitId(data);
    if (!unitId) return baseEntry;
    const DbTheme* table = DbTheme::instance();
    const std::vector<int>& themeTrapUids = table->GetAllTrapUids(themeId);
    const std::vector<int>& baseTrapUids = table->GetAllTrapUids(BaseThemeId);
    // The lists run side by side: the theme's i-th trap stands for the base theme's i-th. The first place of an id
    // that the base list repeats wins.
    for (size_t i = 0; i < baseTrapUids.size(); ++i) {
        if (baseTrapUids[i] != *unitId) continue;
        if (i >= themeTrapUids.size()) return baseEntry;
        const ResLoader* loader = ResLoader::instance();
        Node* prefab = loader ? loader->GetUnitPrefab(themeTrapUids[i]) : nullptr;
        if (!prefab) return baseEntry;
        return {baseEntry.data, MakePool(prefab)};
    }
    return baseEntry;
}

UseMapUnitViewPool::PoolDic UseMapUnitViewPool::MakeThemePoolDic(int themeId) const {
    // Always from the base theme's map: a map made from the current one would keep, for the traps that this theme
    // lacks, the objects of the theme before it.
    PoolDic dic;
    dic.reserve(_basePoolDic.size());
    for (const Entry& entry : _basePoolDic) dic.push_back(MakeThemeEntry(themeId, entry));
    return dic;
}

}  // namespace Ostrevan::Ingame::UseMap
