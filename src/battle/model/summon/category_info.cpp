/*
 * Fills one category with summon entries, one card or spell at a time, and serves them by index.
 * The init tasks share a pattern: the work slice may suspend before an entry is made, then the
 * result goes to the end of the list, null included, so that list position equals deck position.
 * The other methods therefore allow for empty slots, and see a shorter list while a task is still
 * under way.
 */
#include "battle/model/summon/category_info.h"

#include "battle/model/summon/bldg_info.h"
#include "battle/model/summon/hero_info.h"
#include "battle/model/summon/spell_info.h"
#include "battle/setup/records/defense_deck.h"
#include "core/work_slice.h"

namespace Ostrevan::Ingame::Model {

// The cards come by value because a coroutine keeps its own copy of such parameters, while a
// reference could dangle across a suspension.
Task CategoryInfo::InitBldgAsync(SummonCategory categoryType, int playerTeamId, Cards cards, OnClicked onButtonClicked,
                                 IBldgGroup* bldgGroup, CoroutineTimer* timer) {
    WorkSlice slice(timer);
    for (const auto& card : cards) {
        co_await slice.Yield();
        _summonInfos.push_back(BldgInfo::Make(categoryType, playerTeamId, card, onButtonClicked, bldgGroup));
    }
}

Task CategoryInfo::InitHeroAsync(SummonCategory categoryType, int playerTeamId, Cards cards, OnClicked onButtonClicked,
                                 IHeroSpawner* heroSpawner, CoroutineTimer* timer) {
    WorkSlice slice(timer);
    for (const auto& card : cards) {
        co_await slice.Yield();
        _summonInfos.push_back(HeroInfo::Make(categoryType, playerTeamId, card, onButtonClicked, heroSpawner));
    }
}

Task CategoryInfo::InitSpellAsync(SummonCategory categoryType, Spells spells, OnClicked onButtonClicked,
                                  CoroutineTimer* timer) {
    WorkSlice slice(timer);
    for (const auto& spell : spells) {
        co_await slice.Yield();
        // The spell keeps a reference to the list it is about to join, so it later reaches the
        // spells added after it as well.
        _summonInfos.push_back(SpellInfo::Make(categoryType, spell, onButtonClicked, _summonInfos));
    }
}

View::DefenseButtonInfos CategoryInfo::MakeButtonInfos() const {
    View::DefenseButtonInfos buttons;
    for (const auto& info : _summonInfos) buttons.push_back(info ? info->GetButtonInfo() : nullptr);
    return buttons;
}

ISummonInfo* CategoryInfo::GetSummonInfo(int indexInCategory) const {
    // With three entries, 0 to 2 are looked up, while -1 and 3 give null.
    if (indexInCategory < 0 || indexInCategory >= std::ssize(_summonInfos)) return nullptr;
    return _summonInfos[indexInCategory].get();
}

void CategoryInfo::CountTimer(float elapsedTime) {
    for (const auto& info : _summonInfos) {
        if (info) info->CountTimer(elapsedTime);
    }
}

void CategoryInfo::Reset() {
    for (const auto& info : _summonInfos) {
        if (info) info->ClearCool();
    }
}

}  // namespace Ostrevan::Ingame::Model
