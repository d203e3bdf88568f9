#pragma once

#include <string>
#include <vector>

#include "battle/ui/hud/buff_icon.h"
#include "core/mono_pool.h"
#include "engine/ui/grid.h"

namespace Ostrevan::Ingame::UI {

// Fills a row with pooled buff icons: the lasting ones first, then the timed ones in order of arrival. A buff that is
// renewed under its key keeps its icon.
class BuffIconCtrl : public Component {
public:
    // Added to the grid's node; none when any argument is.
    static BuffIconCtrl* Make(Grid* grid, BuffIcon* prefab, MonoPoolSet<BuffIcon>* poolSet);

    void Set(Grid* grid, BuffIcon* prefab, MonoPoolSet<BuffIcon>& poolSet);
    void Reset();
    void Add(Setting::ImpactType buffType, bool isBuff, float duration, const void* key);
    void AddTeamBuff(Setting::ImpactType buffType);
    void AddBonus(const std::string& iconName);
    void Remove(const void* key);

private:
    enum class Place { First, Last };

    void OnLateUpdate() override;

    BuffIcon* TakeIcon() const { return _grid && _pool ? _pool->GetItem() : nullptr; }
    BuffIcon* FindIcon(const void* key) const;
    // Puts the icon in the row when it turned on, else back in the pool.
    void Admit(BuffIcon& icon, Place place);

    Handle<Grid> _grid;
    MonoPool<BuffIcon>* _pool = nullptr;
    std::vector<Handle<BuffIcon>> _icons;  // Oldest first. A row is short, so keys are found by walking it.
    bool _gridDirty = false;
};

}  // namespace Ostrevan::Ingame::UI
