#pragma once

#include <memory>

#include "battle/ui/hud/buff_icon_ctrl.h"
#include "battle/ui/hud/damage_text.h"
#include "battle/ui/hud/head_hp_bar.h"
#include "battle/ui/hud/mimic_gem.h"
#include "battle/ui/hud/timer_bar.h"
#include "battle/ui/hud/unit_markers.h"

namespace Ostrevan::Ingame::UI {

struct UILayout;

// The pools of all that the HUD shows for a hit or a unit. They last as long as the UI manager and only ever grow.
// Without its template a pool is none.
struct HudPools {
    template <class T>
    using Pool = std::unique_ptr<MonoPool<T>>;

    // Of one side of the battle.
    struct Side {
        MonoPool<DamageText>* TextPool(float hpChange, bool isCri, bool isDot) const;

        Pool<DamageText> damage, critical, overTime, heal;
        MonoPool<HeadHpBar>* hpBar = nullptr;
    };

    explicit HudPools(const UILayout& layout);

    template <class T>
    static T* PartOf(const Node* prefab) {
        return prefab ? prefab->GetComponent<T>() : nullptr;
    }

    HudItemCtrl items;  // Those that are out of their pools.
    MonoPoolSet<HeadHpBar> hpBars;
    MonoPoolSet<TimerBar> timers;
    MonoPoolSet<BuffIcon> buffIcons;

    Side player, enemy;
    Pool<DamageText> spText, immuneText;
    MonoPool<TimerBar>* summonTimer;
    MonoPool<TimerBar>* buildTimer;
    Pool<Follow> follow;
    Pool<Attack> attack;
    Pool<Combat> combat;
    Pool<Icon2dIn3d> explorerBox;
    Pool<MimicGem> mimicGem;
    Handle<BuffIconCtrl> leaderBuffs, bonusBuffs, bossBuffs;
};

}  // namespace Ostrevan::Ingame::UI
