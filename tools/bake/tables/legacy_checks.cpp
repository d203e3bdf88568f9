// The rules of the runes and the reward boxes that the older screens show.

#include <fmt/format.h>

#include "bake/tables/table_set.h"
#include "core/tables/card_types.h"

namespace Ostrevan::Baking {
namespace {

using Row = TableSource::Row;

constexpr int kStatTypeMax = static_cast<int>(UnitStatType::Size) - 1;

// The next grade of a rune is the next id, of the same stat, one grade up.
bool HasNextGrade(const TableSource& runes, const Row& rune) {
    const Row* next = runes.Find(rune.key + 1);
    return next && next->Int("statType") == rune.Int("statType") && next->Int("grade") == rune.Int("grade") + 1;
}

void CheckRunes(const TableSource& runes) {
    for (const Row& rune : runes.rows()) {
        // A slot takes a rune id of 0 or below for an empty one.
        if (rune.key < 1) rune.Fail("a rune id counts from 1; a slot reads a lower one as empty");
        if (rune.Int("grade") < 1) rune.Fail("grade: a rune's grade counts from 1");
        const int stat = rune.Int("statType");
        if (stat < 1 || stat > kStatTypeMax)
            rune.Fail(fmt::format("statType: {} is no stat; 1 to {}", stat, kStatTypeMax));
        for (std::string_view column : {"sell_point", "unequip_cost"}) {
            if (rune.Int(column) < 0) rune.Fail(fmt::format("{}: a price is not below 0", column));
        }
        // The upgrade pop-up offers a rune whose next grade costs nothing to every player.
        if (HasNextGrade(runes, rune) && rune.Int("upgrade_point") < 1)
            rune.Fail(fmt::format("upgrade_point: rune {} has a next grade, which would cost nothing", rune.key));
    }
}

// The box-opening screen shows a box closed, then open.
void CheckBoxes(const TableSource& boxes) {
    for (const Row& box : boxes.rows()) {
        for (std::string_view column : {"icon_001", "icon_002"}) {
            if (box.Text(column).empty()) box.Fail(fmt::format("{}: a box needs its sprite closed and open", column));
        }
    }
}

}  // namespace

void CheckLegacy(const TableSet& tables) {
    CheckRunes(tables["Rune"]);
    CheckBoxes(tables["Box"]);
}

}  // namespace Ostrevan::Baking
