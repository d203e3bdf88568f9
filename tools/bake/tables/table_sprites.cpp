#include "bake/tables/table_sprites.h"

#include <fmt/format.h>

#include <map>

#include "bake/bake.h"
#include "bake/tables/table_set.h"
#include "core/tables/db_card.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_reward.h"
#include "engine/ui/atlas.h"

namespace Ostrevan::Baking {
namespace {

using Row = TableSource::Row;

void Require(const Row& row, std::string_view column, std::string_view sprite) {
    if (!sprite.empty() && !Atlas::HasSprite(sprite))
        row.Fail(fmt::format("{}: there is no sprite '{}'", column, sprite));
}

void CheckCells(const TableSource& table) {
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

    for (std::string_view table : {"Item", "Card"}) {
        for (const Row& row : tables[table].rows())
            Require(row, "icon", DbSpriteUtil::WithGrade(row.Text("icon"), grade.key));
    }
}

void CheckCard(const Row& card) {
    using enum CardSpriteType;
    Asset<Atlas> atlas;
    const DbCard_Record* record = DbCard::instance()->GetRecord(card.key);
    if (!record) return;
    for (CardSpriteType type : {IconOff, JobType, JobTypeOff, AtkType, AtkTypeOff, Frame, FrameOff})
        Require(card, "icon", record->GetRecordSpriteName(type, atlas));
}

// Unit id to the model that its template wears.
std::map<int, std::string> ReadUnitModels(Bake& bake) {
    std::map<int, std::string> models;
    for (const std::string& file : bake.List("units", ".yaml")) {
        const Json unit = bake.LoadYaml(file)["unit"];
        if (unit.IsObject() && unit.Has("id") && unit.Has("model"))
            models[unit["id"].AsInt()] = unit["model"].AsString();
    }
    return models;
}

// A card's face is the portrait that the models step painted of its own unit, so a card cannot wear another's.
void CheckPortrait(const Row& card, const std::map<int, std::string>& unitModels) {
    const std::vector<int> units = card.Ints("uIds");
    if (units.empty()) return;
    const auto model = unitModels.find(units.front());
    if (model == unitModels.end()) card.Fail(fmt::format("uIds: unit {} has no template with a model", units.front()));
    const std::string portrait = "portrait_" + model->second;
    for (std::string_view column : {"icon", "icon_token"}) {
        if (!card.Text(column).empty() && card.Text(column) != portrait)
            card.Fail(fmt::format("{}: '{}' is not the portrait of its unit's model, '{}'", column, card.Text(column),
                                  portrait));
    }
    if (card.Text("iconOff") != portrait + "_off")
        card.Fail(fmt::format("iconOff: '{}' is not '{}_off'", card.Text("iconOff"), portrait));
}

}  // namespace

void CheckTableSprites(Bake& bake) {
    const TableSet tables(bake.Source());
    Atlas::Rescan();
    for (const auto& [name, table] : tables.tables()) CheckCells(table);
    for (const Row& grade : tables["Grade"].rows()) CheckGrade(tables, grade);
    const std::map<int, std::string> unitModels = ReadUnitModels(bake);
    for (const Row& card : tables["Card"].rows()) {
        CheckCard(card);
        CheckPortrait(card, unitModels);
    }
}

}  // namespace Ostrevan::Baking
