/*
 * Keeps the entries of one category behind an index, with separate init tasks for buildings,
 * heroes and spells.
 */
#pragma once

#include "battle/model/summon/summon_info.h"
#include "engine/scene/task.h"

namespace Ostrevan::Ingame::Model {

// The summon entries of one category, in the order of the deck.
class CategoryInfo {
public:
    using Cards = std::vector<Handle<Setting::DefenseCard>>;
    using Spells = std::vector<Handle<Setting::DefenseSpell>>;
    using OnClicked = ISummonInfo::OnClicked;

    Task InitBldgAsync(SummonCategory categoryType, int playerTeamId, Cards cards, OnClicked onButtonClicked,
                       IBldgGroup* bldgGroup, CoroutineTimer* timer);
    Task InitHeroAsync(SummonCategory categoryType, int playerTeamId, Cards cards, OnClicked onButtonClicked,
                       IHeroSpawner* heroSpawner, CoroutineTimer* timer);
    // Spells hold a reference to `_summonInfos`, so this object must not be moved once they are
    // made.
    Task InitSpellAsync(SummonCategory categoryType, Spells spells, OnClicked onButtonClicked, CoroutineTimer* timer);

    View::DefenseButtonInfos MakeButtonInfos() const;
    // Null for an index out of range and for an empty slot. The entry stays owned by the list.
    ISummonInfo* GetSummonInfo(int indexInCategory) const;
    void CountTimer(float elapsedTime);
    void Reset();

private:
    SummonInfos _summonInfos;
};

}  // namespace Ostrevan::Ingame::Model
