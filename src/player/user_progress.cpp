// The profile's rules for level, talents, stages, notices and seasons.
#include "core/tables/db_lv_user.h"
#include "core/tables/db_notice.h"
#include "core/tables/db_stage_type.h"
#include "core/tables/db_talent.h"
#include "core/tables/db_talent_type.h"
#include "engine/math/random.h"
#include "player/user.h"

namespace Ostrevan {
namespace {

// The deal shuffles with a stream of its own, seeded by one draw from the game's source, so that a longer stage line
// leaves every later draw, and so every battle, as it was.
std::vector<int> DealMaps(int stageType) {
    const DbStageType& types = *DbStageType::instance();
    RandomStream deal(Random::Stream().Next());
    std::vector<int> maps;
    // Both ends are included. A last id below the first gives an empty list.
    for (int id = types.GetInt(stageType, DbStageType_Int::stage_min);
         id <= types.GetInt(stageType, DbStageType_Int::stage_max); ++id) {
        maps.push_back(id);
    }
    const int total = static_cast<int>(maps.size());
    // Each pass swaps a random entry from the first `count` into the last of those places, which
    // later passes leave alone. The entry may be that last one itself, so every order is possible.
    for (int count = total; count >= 2; --count) std::swap(maps[deal.Range(0, count)], maps[count - 1]);
    // Cut after the shuffle, so the choice of maps is random as well as their order: ids 1 to 10
    // with a `stage_count` of 4 give four different maps. The clamp matters because a larger size
    // would pad the list with zeros.
    maps.resize(Clamp(types.GetInt(stageType, DbStageType_Int::stage_count), 0, total));
    return maps;
}

}  // namespace

int User::maxExp() const {
    return level < 1 ? 0 : DbLvUser::instance()->GetInt(level, DbLvUser_Int::exp);
}

float User::expRatio() const {
    // With no experience to gain the bar counts as full, which also avoids dividing by zero.
    return maxExp() < 1 ? 1 : static_cast<float>(exp) / static_cast<float>(maxExp());
}

bool User::isMaxLevel() const {
    // The last level is the one that has no row of its own in the table.
    return level >= 1 && !DbLvUser::instance()->HasData(level);
}

// Reads just the rows added since the last call: at talent 5 with three rows read, it takes rows 4
// and 5. Rows already read are not undone if `talent` falls or the profile is replaced by
// assignment; `ClearTalentDic` makes the next call start over. While the table is empty nothing
// counts as read, so the rows are still picked up later.
void User::UpdateTalentDic() const {
    const DbTalent& table = *DbTalent::instance();
    const int lastRow = table.GetKeys().empty() ? 0 : table.GetKeys().back();
    while (_talents.rowsRead < std::min(talent, lastRow)) {
        // Counted before the type is checked, so that a row without a type is passed once and
        // cannot hold up the loop.
        const int row = ++_talents.rowsRead;
        const int type = table.GetInt(row, DbTalent_Int::type);
        if (type <= 0) continue;
        // A talent's level is the number of its rows read, while a stat's value is replaced, not
        // summed: rows of 5 and then 8 for one stat leave 8.
        ++_talents.levelByType[type];
        _talents.valueByStat[DbTalentType::instance()->GetInt(type, DbTalentType_Int::stat)] =
            table.GetFloat(row, DbTalent_Float::value);
    }
}

const std::map<int, int>& User::talentLevelDic() const {
    UpdateTalentDic();
    return _talents.levelByType;
}

const std::map<int, float>& User::dbStatTypeToTalentValueDic() const {
    UpdateTalentDic();
    return _talents.valueByStat;
}

int User::GetTalentLevel(int talentType) const {
    int talentLevel;
    TryGetValue(talentLevelDic(), talentType, talentLevel);
    return talentLevel;
}

bool User::TryGetTalentStatValue(int dbStatType, float& value) const {
    // This call brings the cache up to date, so `_talents` can be read directly on the next line.
    const bool learned = dbStatTypeToTalentValueDic().contains(dbStatType);
    value = learned ? _talents.valueByStat.at(dbStatType) : 0;
    return learned;
}

bool User::TryGetTalentValue(int talentType, float& value) const {
    // Values are kept by stat, so talent types that share a stat get the same value.
    return TryGetTalentStatValue(DbTalentType::instance()->GetInt(talentType, DbTalentType_Int::stat), value);
}

int User::talentUpCost() const {
    return DbTalent::instance()->GetInt(talent, DbTalent_Int::cost);
}

Progress* User::GetProgress(int stageType) {
    const std::vector<int>& types = DbStageType::instance()->GetKeys();
    // An empty list gets a record of the table's first type, whatever type was asked for. That can
    // move the list, so earlier pointers into it are no longer good.
    if (progress.empty()) progress.emplace_back(types.empty() ? 0 : types.front());
    const auto record = std::ranges::find(progress, stageType, &Progress::type);
    if (record == progress.end()) return nullptr;
    // An empty list of maps is the mark of a line not dealt yet; one that has maps keeps its
    // order.
    if (record->maps.empty()) record->maps = DealMaps(stageType);
    return &*record;
}

// The deal draws from the game's one random source, which battles draw from too. Left to the first screen that asks,
// it would fall wherever that screen happens to open, which may be in the middle of a battle.
void User::DealMissingMaps() {
    // Called for its effect of adding the first record to an empty profile. The loop then deals
    // whatever is still without maps.
    GetProgress(progress.empty() ? 0 : progress.front().type);
    for (Progress& record : progress) {
        if (record.maps.empty()) record.maps = DealMaps(record.type);
    }
}

int User::GetStar() const {
    int stars = 0;
    for (const Stage& stage : stages) stars += stage.GetStar();
    return stars;
}

Achievement* User::GetAchievement(const std::string& achievementID) {
    const auto record = std::ranges::find(achievements, achievementID, &Achievement::id);
    // Adds a record when the id is new, so the result is never null, but pointers to other
    // achievements may stop being good.
    return record == achievements.end() ? &achievements.emplace_back(Achievement{achievementID}) : &*record;
}

bool User::HasNewNotice() {
    if (notice > 0) return DbNotice::instance()->HasNextNotice(notice);
    // Starts just past the newest notice: with 12 as the highest id it stores 13, and nothing
    // counts as new.
    notice = DbNotice::instance()->GetIdMax() + 1;
    return false;
}

int User::GetNextValidNoticeId() {
    // Also stores the id it returns, so asking moves the profile's place in the notices.
    return notice = DbNotice::instance()->GetNextValidNoticeId(notice);
}

bool User::CanGetInfiniteTowerReward(int floor) const {
    // Needs an id at the game server, and a floor strictly below `totalLevel`: at 10, floor 9 can
    // qualify and floor 10 cannot.
    return id != 0 && floor < infiniteTower.totalLevel && infiniteTowerTrxn.IsRewardIn(floor);
}

bool User::HasInfiniteTowerSeasonReward() const {
    return id != 0 && infiniteTowerTrxn.HasSeasonReward(infiniteTower.pre_seasonNum, infiniteTower.pre_rank);
}

bool User::CanInfiniteTowerTierUp() const {
    return id != 0 && infiniteTowerTrxn.NeedCheckTierUp(infiniteTower.pre_seasonNum, infiniteTower.pre_tier) &&
           infiniteTower.pre_tier < infiniteTower.tier;
}

bool User::IsOnInfiniteTowerSeason() const {
    int restTime;
    return IsOnInfiniteTowerSeason(restTime);
}

bool User::HasSprintSeasonReward() const {
    return id != 0 && sprintTrxn.HasSeasonReward(sprint.pre_seasonNum, sprint.pre_point);
}

bool User::CanSprintTierUp() {
    return id != 0 && sprintTrxn.NeedCheckTierUp(sprint.pre_seasonNum, sprint.tier()) &&
           sprint.pre_tier() < sprint.tier();
}

bool User::IsOnSprintSeason() const {
    int restTime;
    return IsOnSprintSeason(restTime);
}

}  // namespace Ostrevan
