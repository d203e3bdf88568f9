/*
 * Finds each sprite name that the tables lead to and fails the row behind a name that no atlas
 * holds. Names come from three places: cells of the icon columns, names that the game builds from
 * a grade, and names that it builds from a card's record. Every one of them ends in the same
 * Require check, so an error names the row and column to mend.
 */
#include "bake/tables/table_sprites.h"

#include <fmt/format.h>

#include "bake/bake.h"
#include "bake/tables/card_unit_checks.h"
#include "bake/tables/table_set.h"
#include "core/tables/db_card.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_reward.h"
#include "engine/ui/atlas.h"

namespace Ostrevan::Baking {
namespace {

using Row = TableSource::Row;

// An empty name passes, because a row may leave its sprite out.
void Require(const Row& row, std::string_view column, std::string_view sprite) {
    if (!sprite.empty() && !Atlas::HasSprite(sprite))
        row.Fail(fmt::format("{}: there is no sprite '{}'", column, sprite));
}

void CheckCells(const TableSource& table) {
    // The test goes by prefix, so a further text column whose name starts with "icon" is checked
    // with no change here.
    for (std::string_view column : table.schema().Columns(DbKind::Str)) {
        if (!column.starts_with("icon")) continue;
        for (const Row& row : table.rows()) Require(row, column, row.Text(column));
    }
}

// The names that the game derives from a grade, which no cell shows.
void CheckGrade(const TableSet& tables, const Row& grade) {
    using enum GradeSpriteType;
    Asset<Atlas> atlas;
    for (GradeSpriteType type : {CardFrame, ItemBg, ItemTypeBg})
        Require(grade, "id", DbGrade_Record::GetGradeSpriteName(grade.key, type, atlas));
    Require(grade, "id", DbReward::instance()->GetBgSpriteName(RewardType::Item, grade.key));

    // Every icon is looked up once for each grade, so adding a grade asks for its variant of all
    // item and card icons.
    for (std::string_view table : {"Item", "Card"}) {
        for (const Row& row : tables[table].rows())
            Require(row, "icon", DbSpriteUtil::WithGrade(row.Text("icon"), grade.key));
    }
}

void CheckCard(const Row& card) {
    using enum CardSpriteType;
    Asset<Atlas> atlas;
    const DbCard_Record* record = DbCard::instance()->GetRecord(card.key);
    // The names are built by the record, not by the row, so a card without a record is passed
    // over.
    if (!record) return;
    for (CardSpriteType type : {IconOff, JobType, JobTypeOff, AtkType, AtkTypeOff, Frame, FrameOff})
        Require(card, "icon", record->GetRecordSpriteName(type, atlas));
}

}  // namespace

void CheckTableSprites(Bake& bake) {
    const TableSet tables(bake.Source());
    // The rescan has to precede the first lookup, since every check below asks the atlases.
    Atlas::Rescan();
    for (const auto& [name, table] : tables.tables()) CheckCells(table);
    for (const Row& grade : tables["Grade"].rows()) CheckGrade(tables, grade);
    for (const Row& card : tables["Card"].rows()) CheckCard(card);
    CheckCardsAgainstUnits(bake, tables);
}

}  // namespace Ostrevan::Baking
