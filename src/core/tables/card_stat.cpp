/*
 * Computes a stat from a base value, growth per level and three kinds of bonus.
 * TryGetUnitStatParam reads base and growth from the unit's record, and the static GetStat
 * combines them with the bonuses by a formula that depends on the stat. Both member functions end
 * in that same formula.
 */
#include "core/tables/card_stat.h"

#include <algorithm>

#include "core/tables/db_card_skill.h"
#include "core/tables/db_unit.h"

namespace Ostrevan {

float CardStat::GetStat(int level) const {
    return GetStat(_dbStatType, level, _baseStat, _levelUpStat, _levelAddStat, _abilValue, _itemValue, _talentValue);
}

// Level 0 counts as level 1, so no growth enters.
float CardStat::GetAbilItemTalentStat(float baseStat) const {
    return GetStat(_dbStatType, 0, baseStat, 0, 0, _abilValue, _itemValue, _talentValue);
}

float CardStat::GetStat(DbStatType dbStatType, int level, float baseStat, float levelUpStat, float levelAddStat,
                        float abilValue, float itemValue, float talentValue) {
    using enum DbStatType;
    // Level 1 is the plain base; level 3 has two steps of growth.
    const float steps = static_cast<float>(std::max(level, 1) - 1);
    const float growth = steps * levelUpStat;
    const float added = steps * levelAddStat;
    const float sum = added + (growth + baseStat + abilValue + itemValue + talentValue);
    switch (dbStatType) {
        case Hp:
        // Growth and ability share one factor, while item and talent each multiply the result.
        // With base 100, growth 0.2, ability 0.2, item 0.5, talent 0 and nothing added: 1.4 * 100
        // * 1.5 = 210.
        case Atk: return added + (growth + 1 + abilValue) * baseStat * (itemValue + 1) * (talentValue + 1);
        case MoveSpd:
        // Here all bonuses share one factor, so the same numbers give 1.9 * 100 = 190.
        case IdleMoveSpd: return added + (growth + 1 + abilValue + itemValue + talentValue) * baseStat;
        case AtkSpd:
        case CriProb:
        case CriDamage:
        case AtkAbsorbHp:
        case Immune:
        // Penalties can't push these below 0; the stats under default may go negative.
        case CriResist: return std::max(sum, 0.0f);
        default: return sum;
    }
}

bool CardStat::TryGetUnitStatParam(const DbUnit_Record* dbUnit, DbStatType dbStatType, float& baseStat,
                                   float& levelUpStat, float& levelAddStat) {
    // Cleared before the check, so a caller that ignores the result still reads zeros.
    baseStat = levelUpStat = levelAddStat = 0;
    if (!dbUnit || dbStatType <= DbStatType::None || dbStatType >= DbStatType::Size) return false;

    using Column = DbUnit_Float;
    const auto whole = [&](DbUnit_Int base, Column up) {
        baseStat = static_cast<float>(dbUnit->GetInt(base));
        levelUpStat = dbUnit->GetFloat(up);
    };
    const auto fraction = [&](Column base, Column up) {
        baseStat = dbUnit->GetFloat(base);
        levelUpStat = dbUnit->GetFloat(up);
    };
    switch (dbStatType) {
        case DbStatType::Hp: whole(DbUnit_Int::hp, Column::hp_up); break;
        case DbStatType::Atk: whole(DbUnit_Int::atk, Column::atk_up); break;
        // No column is read: every unit starts at 1, without growth.
        case DbStatType::AtkSpd: baseStat = 1; break;
        case DbStatType::CriProb: fraction(Column::cri, Column::cri_up); break;
        case DbStatType::CriDamage: fraction(Column::criDmg, Column::criDmg_up); break;
        case DbStatType::Immune: fraction(Column::immune, Column::immune_up); break;
        case DbStatType::CriResist: fraction(Column::criResist, Column::criResist_up); break;
        case DbStatType::AtkRange:
            // The range is that of the unit's first skill.
            baseStat =
                DbCardSkill::instance()->GetFloat(dbUnit->GetInt(DbUnit_Int::skill_1), DbCardSkill_Float::distEnd);
            break;
        case DbStatType::MoveSpd:
            fraction(Column::moveSpd, Column::moveSpd_up);
            levelAddStat = dbUnit->GetFloat(Column::moveSpd_sum);
            break;
        case DbStatType::IdleMoveSpd:
            fraction(Column::idleMoveSpd, Column::idleMoveSpd_up);
            levelAddStat = dbUnit->GetFloat(Column::idleMoveSpd_sum);
            break;
        // A valid stat without a case here still returns true, with all three values 0.
        default: break;
    }
    return true;
}

}  // namespace Ostrevan
