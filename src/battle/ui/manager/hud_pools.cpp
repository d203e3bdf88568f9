/*
 * Builds the pools for the HUD's texts, bars, icons and markers from the layout's templates, and
 * picks the text pool that suits a change of health. Texts and markers own a pool each, while
 * health bars, timers and buff icons draw on shared sets and are reached through borrowed pointers
 * or rows. The layout must already have its HUD panel, which is dereferenced without a test.
 */
#include "battle/ui/manager/hud_pools.h"

#include "battle/ui/manager/ui_layout.h"
#include "battle/ui/panels/ingame_scene_explorer.h"
#include "engine/ui/panel.h"

namespace Ostrevan::Ingame::UI {

namespace {

constexpr int kPrefilledTexts = 10;

template <class T>
void MakeMonoPool(HudPools::Pool<T>& pool, const Node* prefab, const Component& parent) {
    pool = MonoPool<T>::Make(HudPools::PartOf<T>(prefab), parent.node(), true);
}

}  // namespace

// The three sets are declared before the pointers and rows drawn from them, so they exist when
// these initialisers run. Moving them below in the struct would break that.
HudPools::HudPools(const UILayout& layout)
    : hpBars(layout.hud->node(), true),
      timers(layout.hud->node(), true),
      buffIcons(layout.hud->node(), true),
      summonTimer(timers.GetPool(PartOf<TimerBar>(layout.summonTimerPrefab))),
      buildTimer(timers.GetPool(PartOf<TimerBar>(layout.buildTimerPrefab))),
      leaderBuffs(BuffIconCtrl::Make(layout.leaderBuffGrid, PartOf<BuffIcon>(layout.leaderBuffPrefab), &buffIcons)),
      bonusBuffs(BuffIconCtrl::Make(layout.leaderBuffGrid, PartOf<BuffIcon>(layout.bonusBuffPrefab), &buffIcons)),
      bossBuffs(BuffIconCtrl::Make(layout.bossDebuffGrid, PartOf<BuffIcon>(layout.bossBuffPrefab), &buffIcons)) {
    const Panel& hud = *layout.hud;
    MakeMonoPool(player.damage, layout.damagePlayerPrefab, hud);
    MakeMonoPool(player.critical, layout.damageCriPlayerPrefab, hud);
    MakeMonoPool(player.overTime, layout.damageDotPlayerPrefab, hud);
    MakeMonoPool(player.heal, layout.healPlayerPrefab, hud);
    MakeMonoPool(enemy.damage, layout.damageEnemyPrefab, hud);
    MakeMonoPool(enemy.critical, layout.damageCriEnemyPrefab, hud);
    MakeMonoPool(enemy.overTime, layout.damageDotEnemyPrefab, hud);
    MakeMonoPool(enemy.heal, layout.healEnemyPrefab, hud);
    MakeMonoPool(spText, layout.spPlayerPrefab, hud);
    MakeMonoPool(immuneText, layout.immuneTextPrefab, hud);
    // Only the plain damage pools are filled ahead, and a side without that template is passed
    // over.
    for (const Side* side : {&player, &enemy}) {
        if (side->damage) side->damage->SetPooledCount(kPrefilledTexts);
    }

    player.hpBar = hpBars.GetPool(PartOf<HeadHpBar>(layout.hpPlayerPrefab));
    enemy.hpBar = hpBars.GetPool(PartOf<HeadHpBar>(layout.hpEnemyPrefab));
    MakeMonoPool(follow, layout.followPrefab, hud);
    MakeMonoPool(attack, layout.attackPrefab, hud);
    MakeMonoPool(combat, layout.combatPrafab, hud);
    MakeMonoPool(mimicGem, layout.mimicGemPrefab, hud);
    // This pool hangs under the explorer panel instead of the HUD, so it needs that panel as well
    // as its template.
    if (layout.ingameExplorer) MakeMonoPool(explorerBox, layout.explorerBoxPrefab, *layout.ingameExplorer);
}

// A gain comes first, then damage over time, then a critical hit: -5 with both flags set takes the
// over-time pool. A change of 0 counts as damage. Only the over-time pool falls back on plain
// damage; the result may be null.
MonoPool<DamageText>* HudPools::Side::TextPool(float hpChange, bool isCri, bool isDot) const {
    if (hpChange > 0) return heal.get();
    if (isDot) return overTime ? overTime.get() : damage.get();
    return isCri ? critical.get() : damage.get();
}

}  // namespace Ostrevan::Ingame::UI
