/*
 * Fills the stat rows of the acquired pop-up. The set gathers its row components when it has none,
 * gives the first rows to the stats named in a trap's level-up list, hides the rows left over and
 * then has the grid lay itself out again. A trap stat is introduced by its name label, a card stat
 * or level by its icon, and each setter switches the node on.
 */
#include "outgame/collection/legacy/card_get_stat.h"

#include "core/tables/db_card.h"
#include "core/tables/trap_stat_calc.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void CardGetStat::SetTrapStat(TrapStatType statType, float stat) {
    DbTrap::SetStatTypeLabel(_nameLabel, statType);
    DbTrap::SetStatLabel(_numLabel, statType, stat);
    Outgame::SetEnabled(_icon, false);
    Outgame::SetEnabled(_nameLabel, true);
    Show();
}

void CardGetStat::SetCardStat(int cardDotCardId, UnitStatType statType, float stat) {
    if (statType == UnitStatType::Atk) {
        DbCard::instance()->SetIntSprite(_icon, cardDotCardId, DbCard::Int::atkType);
    } else {
        DbCard::instance()->SetSprite(_icon, CardSpriteType::StatType, static_cast<int>(statType));
    }
    DbCard::instance()->SetStatLabel(_numLabel, cardDotCardId, statType, stat);
    Outgame::SetEnabled(_nameLabel, false);
    Show();
}

void CardGetStat::SetCardLevel(int level) {
    DbCard::instance()->SetSprite(_icon, CardSpriteType::StatType_Level, 0);
    SetText(_numLabel, std::to_string(level));
    Outgame::SetEnabled(_nameLabel, false);
    Show();
}

void CardGetStatSet::CollectStats() {
    if (!_stats.empty() || !_grid) return;
    for (CardGetStat* stat : _grid->node()->GetComponentsInChildren<CardGetStat>(true)) _stats.emplace_back(stat);
}

void CardGetStatSet::SetTrap(const Trap* trap) {
    CollectStats();
    if (_stats.empty()) return;
    const std::vector<int> listed =
        trap ? DbTrap::instance()->GetIntArr(trap->trap_id, DbTrap::IntArr::levelUpStats) : std::vector<int>();
    int row = 0;
    if (!listed.empty()) {
        // The calculator is given the present level and the next one, but the rows print the value
        // at the present level: a trap at level 4 passes 4 and 5 and shows the value for 4.
        const TrapStatCalc calc(trap->trap_id, trap->level, trap->level + 1);
        for (int entry : listed) {
            if (row >= std::ssize(_stats)) break;
            const TrapStatType kind = DbTrap::GetLvUpStatType(entry);
            if (kind == TrapStatType::None) continue;
            if (_stats[row]) _stats[row]->SetTrapStat(kind, calc.GetStat(kind, trap->level));
            // Counts only entries that have a kind, so a None between two kinds leaves no gap and
            // they fill rows 0 and 1.
            ++row;
        }
    }
    // With five rows and two stats this hides rows 4, 3 and 2. A null trap leaves row at 0, so all
    // of them go.
    for (int index = std::ssize(_stats) - 1; index >= row; --index) {
        if (_stats[index]) _stats[index]->Hide();
    }
    if (_grid) _grid->Reposition();
}

}  // namespace Ostrevan::Outgame
