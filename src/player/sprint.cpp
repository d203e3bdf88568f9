/*
 * Keeps the player's sprint season: the ranking, the opponents, the past races and the points won
 * or lost. `Update` ranks the received list, copies the player's own entry into the season and
 * moves rankers and opponents into the working copies. `MakeNewRecord` then opens a race against
 * those opponents, `UpdateLastRecord` enters the real result, and `AddLastPlayPointChange` can
 * turn the place into points. The last two act on the newest record, and only until
 * `ClearLastRecord` closes the race.
 */
#include "player/sprint.h"

#include "competitive/records/sprint_run.h"
#include "core/tables/db_sprint_tier.h"
#include "core/tables/db_stage_sprint.h"
#include "engine/services/wall_clock.h"
#include "player/amounts.h"
#include "player/server_time_util.h"
#include "player/user.h"

namespace Ostrevan {
namespace {

int TierOf(int point) {
    return DbSprintTier::instance()->GetTierId(point);
}

int GoalSeconds(bool goalIn, float endTime) {
    // The 0 is what `IsGoalIn` later reads as not finished.
    return goalIn ? ToInt(endTime) : 0;
}

}  // namespace

int Sprint::tier() const {
    return TierOf(point);
}

Sprint_User::Sprint_User(const User& user)
    : id(user.id),
      name(user.name),
      level(user.level),
      cards(user.GetMultiplayCards()),
      uuid(user.uuid),
      cert(user.sprint.cert) {
    // Set in the body because `point` belongs to the base, which the initializer list cannot reach
    // member by member.
    point = user.sprint.point;
}

void Sprint_Data::SetEndTime(bool goalIn, float endTime) {
    goalInTime = GoalSeconds(goalIn, endTime);
}

// A run without a player becomes a participant with id 0 and no name, so it still takes a place in
// the record.
Sprint_RecordUser::Sprint_RecordUser(const Sprint_Data& data) : Sprint_RecordUser(data.player.value_or(Sprint_User())) {
    SetGoalInTime(data);
}

int Sprint_RecordUser::tier() const {
    return TierOf(point);
}

void Sprint_RecordUser::SetEndTime(bool goalIn, float endTime) {
    goalInTime = GoalSeconds(goalIn, endTime);
}

Sprint_Record::Sprint_Record(const Sprint_User* user, int myRank, bool iAmDead,
                             const std::vector<Sprint_Data>& enemyData, int raceTier, int raceType)
    : mapTier(raceTier), mapType(raceType), saveTime(ServerTimeUtil::instance()->GetUnixtime()) {
    // The player's tier sets the scale for the opponents' times; without a player the map's tier
    // stands in.
    const int tier = user ? user->tier() : mapTier;
    for (const Sprint_Data& enemy : enemyData) {
        Sprint_RecordUser& participant = data.emplace_back(enemy);
        // Without a recorded run, the time that came with the entry stays.
        if (enemy.playData.empty()) continue;
        const SprintRun run = SprintRunEncoder::DecodeFromStr(enemy.playData);
        // At a scale of 1.5, a run of 80 seconds is entered as 120.
        participant.SetEndTime(run.goalIn, run.endTime * DbStageSprint::GetEnemyTimeScale(tier));
    }
    // The player is added after the loop, since further growth of `data` could leave the pointer
    // passed here dangling.
    UpdateRanking(user ? &data.emplace_back(*user) : nullptr, myRank, iAmDead);
}

Sprint_RecordUser* Sprint_Record::GetRecordUser(uint64_t userId) {
    const auto participant = std::ranges::find(data, userId, &Sprint_RecordUser::id);
    return participant == data.end() ? nullptr : &*participant;
}

void Sprint_Record::SetGoalInTime(const Sprint_Data& entry) {
    if (Sprint_RecordUser* participant = GetRecordUser(entry)) participant->SetGoalInTime(entry);
}

// `myData` must point into `data`, because its index is worked out from the address.
void Sprint_Record::UpdateRanking(const Sprint_RecordUser* myData, int myRank, bool iAmDead) {
    if (data.empty()) return;
    std::optional<Sprint_RecordUser> mine;
    if (myData) {
        // Copied before the erase, which shifts or destroys the element that `myData` points to.
        mine = *myData;
        data.erase(data.begin() + (myData - data.data()));
    }
    // Those without the goal sort behind every finisher, and the stable sort keeps equal times in
    // their former order.
    std::ranges::stable_sort(
        data, {}, [](const Sprint_RecordUser& other) { return other.IsGoalIn() ? other.goalInTime : INT64_MAX; });
    // With three finishers among the others this is 4, and the player's own finish below makes it
    // 5.
    deadRank = 1 + static_cast<int>(std::ranges::count_if(data, &Sprint_RecordUser::IsGoalIn));
    if (!mine) return;
    // Rank 2 goes to index 1. A rank of 0 or one beyond the others puts the player last.
    data.insert(myRank >= 1 && myRank <= std::ssize(data) ? data.begin() + (myRank - 1) : data.end(), std::move(*mine));
    if (!iAmDead) ++deadRank;
}

int Sprint_Record::GetPointChange(uint64_t userId, const Sprint_RecordUser*& userData, int& rank) const {
    userData = nullptr;
    rank = 0;
    int tierSum = 0;
    int others = 0;
    // Walked from the last place up, so if an id occurs twice the better place is kept.
    for (int place = static_cast<int>(data.size()); place >= 1; --place) {
        if (data[place - 1].id == userId) {
            userData = &data[place - 1];
            rank = place;
        } else {
            tierSum += data[place - 1].tier();
            ++others;
        }
    }
    if (!userData) return 0;
    // The others' average tier is cut to a whole number: 3, 4 and 4 give 3. Without others the
    // player's own tier is used.
    return DbSprintTier::instance()->GetPointChange(userData->tier(), rank,
                                                    others > 0 ? tierSum / others : userData->tier());
}

int Sprint_League::pre_tier() const {
    return TierOf(pre_point);
}

void Sprint_League::Update() {
    // Must come first, since it sets the rank that the player's own entry passes on below.
    SortRankers();
    if (const Sprint_User* own = GetUserInfo(rankers)) {
        // Copies just the shared base part, with its point and rank. If the player is not in the
        // list, the old values stay.
        static_cast<Sprint&>(*this) = *own;
        pre_point = own->pre_point;
        pre_rank = own->pre_rank;
    }
    updateTime = WallClock::Steady();
    notified = true;
    UpdateRankers();
    UpdateEnemyData();
}

void Sprint_League::SortRankers() {
    std::ranges::stable_sort(rankers, std::greater(), &Sprint_User::point);
    int place = 0;
    for (int index = 0; index < std::ssize(rankers); ++index) {
        // Equal points share a place and the next one skips ahead: 90, 80, 80 and 70 give 1, 2, 2
        // and 4. Rankers without points, or placed beyond `RANK_MAX`, get 0.
        if (index == 0 || rankers[index].point != rankers[index - 1].point) place = index + 1;
        rankers[index].rank = rankers[index].point >= 1 && place <= RANK_MAX ? place : 0;
    }
}

void Sprint_League::MakeNewRecord(int mapTier, int mapType) {
    histories.emplace_back(GetUserInfo(), LastPlace(), true, _enemyDataClone, mapTier, mapType);
    // One record is added at a time, so dropping the oldest one is enough to keep the limit.
    if (histories.size() > Sprint_Record::MAX_RECORD_COUNT) histories.erase(histories.begin());
    _raceIsOpen = true;
}

void Sprint_League::UpdateLastRecord(const Sprint_Data* myData, bool iAmDead) {
    Sprint_Record* record = LastPlayData();
    if (!record) return;
    // Goes first, because the ranking below sorts by these times. Walked backwards, so if an
    // opponent occurs twice the first entry is written last and stays.
    for (auto enemy = _enemyDataClone.rbegin(); enemy != _enemyDataClone.rend(); ++enemy) record->SetGoalInTime(*enemy);
    if (myData) {
        record->SetGoalInTime(*myData);
        record->UpdateRanking(*myData, iAmDead);
    } else if (const Sprint_User* own = GetUserInfo()) {
        // Without a result of their own, the player is seated last and counted as not finished.
        record->UpdateRanking(own->id, LastPlace(), true);
    }
}

void Sprint_League::AddLastPlayPointChange() {
    Sprint_User* own = GetUserInfo();
    if (!own || !LastPlayData()) return;
    const Sprint_RecordUser* participant;
    int place;
    // Call this once for a race, as each call while it is open adds the change again. The sum is
    // then written to both the ranker's entry and the season, which keeps the two equal.
    AddAmount(own->point, LastPlayData()->GetPointChange(own->id, participant, place));
    // Below zero there is no tier, and so no race to win the points back in.
    point = own->point = std::max(own->point, 0);
}

bool Sprint_Transaction::NeedCheckTierUp(int pre_seasonNum, int tier) {
    // With tier 3 noted, reaching 4 gives true, and goes on doing so until `SetTierUpChecked`
    // notes the 4. A lower tier gives false and leaves the note alone.
    if (pre_seasonNum == preSeasonNum_tierUp) return tierUp < tier;
    SetTierUpChecked(pre_seasonNum, tier);
    return false;
}

void Sprint_Transaction::SetTierUpChecked(int pre_seasonNum, int tier) {
    preSeasonNum_tierUp = pre_seasonNum;
    tierUp = tier;
}

}  // namespace Ostrevan
