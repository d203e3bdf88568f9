/*
 * Keeps a row of pooled icons. The add calls take an icon from the pool, have it show itself and
 * admit it to the row, while Remove only hides one. OnLateUpdate gathers the icons that are off,
 * whether removed or run out, returns them to the pool and lays out the grid if the row changed.
 */
#include "battle/ui/hud/buff_icon_ctrl.h"

#include <algorithm>

namespace Ostrevan::Ingame::UI {

BuffIconCtrl* BuffIconCtrl::Make(Grid* grid, BuffIcon* prefab, MonoPoolSet<BuffIcon>* poolSet) {
    if (!grid || !prefab || !poolSet) return nullptr;
    auto* ctrl = grid->node()->AddComponent<BuffIconCtrl>();
    ctrl->Set(grid, prefab, *poolSet);
    return ctrl;
}

void BuffIconCtrl::Set(Grid* grid, BuffIcon* prefab, MonoPoolSet<BuffIcon>& poolSet) {
    // Comes before the pool is replaced, so that old icons return to the one they came from.
    Reset();
    _grid = grid;
    _pool = poolSet.GetPool(prefab);
}

void BuffIconCtrl::Reset() {
    for (; !_icons.empty(); _icons.pop_back()) {
        BuffIcon* icon = _icons.back();
        if (icon) icon->Hide();
        MonoPool<BuffIcon>::Pooling(icon, _pool);
        _gridDirty = true;
    }
}

BuffIcon* BuffIconCtrl::FindIcon(const void* key) const {
    for (BuffIcon* icon : _icons) {
        // Lasting icons hold a null key, so a null key must match none of them.
        if (key && icon && icon->GetDicKey() == key) return icon;
    }
    return nullptr;
}

void BuffIconCtrl::Add(Setting::ImpactType buffType, bool isBuff, float duration, const void* key) {
    BuffIcon* icon = FindIcon(key);
    // An icon hidden earlier in the frame is still listed, and is shown anew rather than doubled.
    if (icon && icon->IsOn()) return icon->SetDuration(duration);
    if (!icon) icon = TakeIcon();
    if (!icon) return;
    icon->Show(buffType, isBuff, duration, key);
    Admit(*icon, Place::Last);
}

void BuffIconCtrl::AddTeamBuff(Setting::ImpactType buffType) {
    BuffIcon* icon = TakeIcon();
    if (!icon) return;
    icon->ShowTeamBuff(buffType);
    Admit(*icon, Place::First);
}

void BuffIconCtrl::AddBonus(const std::string& iconName) {
    BuffIcon* icon = TakeIcon();
    if (!icon) return;
    icon->ShowBonus(iconName);
    Admit(*icon, Place::First);
}

void BuffIconCtrl::Admit(BuffIcon& icon, Place place) {
    const bool listed = std::ranges::any_of(_icons, [&](const BuffIcon* other) { return other == &icon; });
    if (!icon.IsOn()) {
        // A listed icon that stayed off is left to OnLateUpdate; pooled here, it would be returned
        // twice.
        if (!listed) MonoPool<BuffIcon>::Pooling(&icon, _pool);
        return;
    }
    Node& row = *_grid->node();
    icon.node()->SetParent(&row, false);
    icon.node()->SetSiblingIndex(place == Place::First ? 0 : row.ChildCount() - 1);
    _gridDirty = true;
    if (!listed) _icons.emplace_back(&icon);
}

void BuffIconCtrl::Remove(const void* key) {
    if (BuffIcon* icon = FindIcon(key)) icon->Hide();
}

void BuffIconCtrl::OnLateUpdate() {
    const size_t collected = std::erase_if(_icons, [&](BuffIcon* icon) {
        if (icon && icon->IsOn()) return false;
        MonoPool<BuffIcon>::Pooling(icon, _pool);
        return true;
    });
    // The exchange stands first so that the flag is cleared even when icons were collected.
    if ((std::exchange(_gridDirty, false) || collected > 0) && _grid) _grid->Reposition();
}

}  // namespace Ostrevan::Ingame::UI
