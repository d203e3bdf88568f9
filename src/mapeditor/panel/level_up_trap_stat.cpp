/*
 * Fills the rows that show how a trap's stats change from one level to another. SetTrap collects
 * the rows once, gives one to each stat the trap's table lists, and hides those left over.
 */
#include "mapeditor/panel/level_up_trap_stat.h"

#include "core/tables/db_trap.h"
#include "core/tables/trap_stat_calc.h"
#include "engine/ui/label.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UseMap {

void LevelUpTrapStat::Set(TrapStatType statType, float beforeStat, float afterStat, bool hasNextLevel) {
    DbTrap::SetStatTypeLabel(_nameLabel, statType);
    if (hasNextLevel) {
        DbTrap::SetLevelUpStatLabels(_fromStat, _toStat, _addedStat, statType, beforeStat, afterStat);
    } else {
        DbTrap::SetStatLabel(_fromStat, statType, beforeStat);
        // Rows are reused, so texts from an earlier trap must be blanked when there is no next
        // level.
        if (_toStat) _toStat->SetText("");
        if (_addedStat) _addedStat->SetText("");
    }
    SetActive(_arrow, hasNextLevel);
    Show();
}

void LevelUpTrapStatSet::CollectStats() {
    // A flag is used instead of testing for an empty list, so a missing or empty grid is not
    // searched again.
    if (_statsCollected) return;
    _statsCollected = true;
    if (!_grid) return;
    for (LevelUpTrapStat* stat : _grid->GetComponentsInChildren<LevelUpTrapStat>(true)) _stats.emplace_back(stat);
}

void LevelUpTrapStatSet::SetTrap(int trapId, int levelFrom, int levelTo, bool hasNextLevel) {
    CollectStats();
    if (_stats.empty()) return;
    size_t rowIndex = 0;
    const std::vector<int>& statEntries = DbTrap::instance()->GetIntArr(trapId, DbTrap::IntArr::levelUpStats);
    if (DataMngr::instance() && !statEntries.empty()) {
        const TrapStatCalc calc(trapId, levelFrom, levelTo);
        for (const int entry : statEntries) {
            if (rowIndex >= _stats.size()) break;
            const TrapStatType statType = DbTrap::GetLvUpStatType(entry);
            // An entry without a stat type takes no row, so the next stat closes the gap.
            if (statType == TrapStatType::None) continue;
            float beforeStat = 0;
            float afterStat = 0;
            if (hasNextLevel) {
                calc.GetLevelUpInfo(statType, beforeStat, afterStat);
            } else {
                beforeStat = afterStat = calc.GetStat(statType, levelFrom);
            }
            if (LevelUpTrapStat* row = _stats[rowIndex]) row->Set(statType, beforeStat, afterStat, hasNextLevel);
            ++rowIndex;
        }
    }
    // Also hides all the rows when the trap lists no stats or there is no data manager, as
    // rowIndex is then still 0.
    for (; rowIndex < _stats.size(); ++rowIndex) {
        if (LevelUpTrapStat* row = _stats[rowIndex]) row->Hide();
    }
}

}  // namespace Ostrevan::Ingame::UseMap
