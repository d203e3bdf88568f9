/*
 * Finds a rune's next grade and its upgrade price in the rune table, where the next grade has the
 * following id.
 */
#include "player/rune.h"

#include "core/tables/db_rune.h"

namespace Ostrevan {

int Rune::GetNextGradeRuneId() const {
    const DbRune_Record* own = DbRune::instance()->GetRecord(rune_id);
    const DbRune_Record* next = DbRune::instance()->GetRecord(rune_id + 1);
    if (!own || !next || next->GetInt(DbRune_Int::statType) != own->GetInt(DbRune_Int::statType)) return -1;
    // Equal stat types alone are not enough: grade 3 must be followed by grade 4.
    return next->GetInt(DbRune_Int::grade) == own->GetInt(DbRune_Int::grade) + 1 ? rune_id + 1 : -1;
}

int Rune::UpgradeCost() const {
    return DbRune::instance()->GetInt(rune_id, DbRune_Int::upgrade_point);
}

}  // namespace Ostrevan
