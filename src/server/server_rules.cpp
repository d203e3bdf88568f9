/*
 * Copies what the request code needs out of the content tables and the server.json files into
 * plain values. The tables are opened as private instances that last only for the copying. Tier
 * lookup and season arithmetic then work on those values alone.
 */
#include "server/server_rules.h"

#include "core/tables/db_card.h"
#include "core/tables/db_encoder.h"
#include "core/tables/db_sprint_tier.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_stage_tower_tier.h"
#include "engine/base/content.h"
#include "engine/base/field_types.h"
#include "engine/base/log.h"
#include "engine/services/stored_json.h"

namespace Ostrevan::Server {
namespace {

constexpr int64_t kDay = 24 * 60 * 60;
// Monday, 5 January 1970, 00:00 at UTC+9.
constexpr int64_t kFirstSeasonStart = 4 * kDay - 9 * 60 * 60;

// A table of the server's own, apart from the game's instance.
template <class Table>
struct PrivateTable : Table {
    // Without stored content the table stays empty, and so does a list drawn from it; users of the
    // rules have to reckon with that.
    PrivateTable() {
        if (const auto stored = Content::Read(this->GetClientFilePath()))
            this->Read(DbEncoder::DecodeDb(*stored), true);
    }
};

std::vector<ServerRules::SprintTier> ReadSprintTiers() {
    const PrivateTable<DbSprintTier> tiers;
    const PrivateTable<DbStageSprint> courses;
    std::vector<ServerRules::SprintTier> result;
    for (const int id : tiers.GetKeys()) {
        const DbSprintTier_Record& row = *tiers.GetRecord(id);
        ServerRules::SprintTier tier{id, row.GetInt(DbSprintTier_Int::point)};
        for (const int courseId : courses.GetKeys()) {
            const DbStageSprint_Record& course = *courses.GetRecord(courseId);
            // A tier and its courses are matched by sprintType, so a tier without a matching
            // course ends up with no map types.
            if (course.GetInt(DbStageSprint_Int::sprintType) != row.GetInt(DbSprintTier_Int::sprintType)) continue;
            tier.mapTypes.push_back(course.GetInt(DbStageSprint_Int::mapType));
        }
        // Ranks count from 1 and the array from 0: the change for rank 6 lies at index 5.
        for (int enemyTier = tiers.GetTierIdMin(); enemyTier <= tiers.GetTierIdMax(); ++enemyTier) {
            for (int rank = 1; rank <= ServerRules::kRacers; ++rank)
                tier.pointChanges[enemyTier][rank - 1] = row.GetPointChange(rank, enemyTier);
        }
        result.push_back(std::move(tier));
    }
    return result;
}

}  // namespace

ServerSettings ServerSettings::Load(const Path& dataFolder) {
    ServerSettings settings;
    FromJson(Json::Parse(Content::Read("server.json").value_or("")).value_or(Json()), settings);

    const Path file = dataFolder / "server.json";
    FieldReader reader{.strict = true};
    // Reads into the object that the shipped file has already filled, so this must come second.
    // Problems are logged and loading goes on.
    TypeOfField<ServerSettings>().Read(&settings, ReadStoredObject(file), reader);
    for (const FieldReader::Problem& problem : reader.problems) Log::Warning("{}: {}", file.string(), problem.message);
    return settings;
}

ServerRules ServerRules::FromContent() {
    ServerRules rules;
    rules.towerFloors = static_cast<int>(PrivateTable<DbStageTower>().GetKeys().size());
    const PrivateTable<DbStageTowerTier> towerTiers;
    for (const int id : towerTiers.GetKeys())
        rules.towerTiers.push_back({id, towerTiers.GetRecord(id)->GetInt(DbStageTowerTier_Int::upLevel)});
    rules.sprintTiers = ReadSprintTiers();

    const PrivateTable<DbCard> cards;
    for (const int id : cards.GetKeys()) {
        const auto type = static_cast<CardType>(cards.GetRecord(id)->GetInt(DbCard_Int::type));
        // Should several cards be leaders, the last in key order stays.
        if (type == CardType::Leader) rules.leaderCard = id;
        if (type == CardType::Normal) rules.minionCards.push_back(id);
    }
    return rules;
}

const ServerRules::SprintTier& ServerRules::SprintTierOf(int point) const {
    // Finds the first tier that asks for more points and steps back one. With tiers at 0, 100 and
    // 300, both 100 and 299 give the second. An empty list must be ruled out by the caller.
    const auto above = std::ranges::upper_bound(sprintTiers, point, {}, &SprintTier::point);
    return above == sprintTiers.begin() ? *above : *std::prev(above);
}

// A length below one day counts as one, which keeps the division valid, and a time before the
// first season falls into it. With 7 days, a moment 10 days after the first start has one whole
// season behind it: season 2, started on day 7 and ending on day 14.
Season Season::At(int64_t now, int days) {
    const int64_t length = std::max(days, 1) * kDay;
    const int64_t passed = std::max<int64_t>(now - kFirstSeasonStart, 0) / length;
    const int64_t start = kFirstSeasonStart + passed * length;
    return {static_cast<int>(passed) + 1, start, start + length};
}

}  // namespace Ostrevan::Server
