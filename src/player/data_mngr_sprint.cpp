// The sprint race. A request that fails leaves the profile as it was.
#include "core/tables/db_chest.h"
#include "core/tables/db_sprint_ranker.h"
#include "core/tables/db_sprint_tier.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_type.h"
#include "engine/base/field_types.h"
#include "player/analytics.h"
#include "player/answer.h"
#include "player/data_mngr.h"

namespace Ostrevan {

namespace {

// The player takes a place as well, so with, say, 5 enemies the ranks would run from 1 to 6.
constexpr int kLastRank = Sprint_League::ENEMY_COUNT + 1;

std::optional<Sprint_League> ParseLeague(const std::optional<std::string>& reply) {
    return reply ? ParseRecord<Sprint_League>(*reply) : std::nullopt;
}

int SprintTypeOf(int tier) {
    return DbSprintTier::instance()->GetInt(tier, DbSprintTier_Int::sprintType);
}

// Goes from the stage to its sprint type, and from that to the tier. Null for a stage without a
// row, so callers test the result before they use it.
const DbSprintTier_Record* TierOfStage(int stageId) {
    const DbStageSprint_Record* stage = DbStageSprint::instance()->GetRecord(stageId);
    return stage ? DbSprintTier::instance()->GetSprintTypeRecord(stage->GetInt(DbStageSprint_Int::sprintType))
                 : nullptr;
}

int MapTypeOfStage(int stageId) {
    return DbStageSprint::instance()->GetInt(stageId, DbStageSprint_Int::mapType);
}

}  // namespace

void DataMngr::GetSprintLeague(SuccessFailDelegate callback) {
    if (!_user) return Answer(callback, false);
    const auto onReply = [this, callback](const std::optional<std::string>& text) {
        std::optional<Sprint_League> reply = ParseLeague(text);
        if (!reply || !TakePlayerId(reply->cert)) return Answer(callback, false);

        Sprint_League& league = _user->sprint;
        // A server time of 0 marks a league that has not been fetched yet. The test must come
        // before the reply overwrites that value.
        if (league.serverTime == 0) Analytics::LogEvent("sprint_first");
        // The reply replaces the whole league on the next line, so the histories held so far are
        // moved into it first, or they would be lost.
        reply->histories = std::move(league.histories);
        league = std::move(*reply);
        league.Update();
        _user->sprintTrxn.UpdateSeasonTime(league.serverTime, league.seasonStartTime, league.nextSeasonTime);
        _user->actCounter.UpdateSprintMaxTier(league.tier());
        SucceedAndSave(callback);
    };
    PostToGameServer("/sprint/get", ToJson(Sprint_User(*_user)).Dump(), onReply, true);
}

// Picks a stage, asks the server for opponents and answers with the stage to run, which
// OpenSprintRace may take from the opponents instead. No energy is spent here; UseSprintEnergy
// does that on its own.
void DataMngr::SprintStart(NumberDelegate callback) {
    if (!_user || !_user->IsOnSprintSeason()) return Answer(callback, false, 0);
    int mapType = 0;
    // GetRandomId also fills mapType, which goes to the server with the request.
    const int chosenStageId = DbStageSprint::instance()->GetRandomId(SprintTypeOf(_user->sprint.tier()), mapType);
    if (chosenStageId == 0) return Answer(callback, false, 0);

    const auto onReply = [=, this](const std::optional<std::string>& text) {
        std::optional<Sprint_League> reply = ParseLeague(text);
        const int stageId = reply ? OpenSprintRace(std::move(*reply), chosenStageId) : 0;
        if (stageId == 0) return Answer(callback, false, 0);
        Analytics::LogEvent("sprint_start");
        Answer(callback, true, stageId);
        SaveGame();
    };
    const std::string body = SimpleJsonConverter({{"id", _user->id}, {"uuid", _user->uuid}, {"mapType", mapType}});
    PostToGameServer("/sprint/start", body, onReply, true);
}

// The race is run on the opponents' map. Answers its stage, or 0 for a race that could not be loaded or reported.
int DataMngr::OpenSprintRace(Sprint_League reply, int chosenStageId) {
    std::vector<Sprint_Data>& enemies = reply.enemyData;
    if (enemies.size() > Sprint_League::ENEMY_COUNT) enemies.resize(Sprint_League::ENEMY_COUNT);

    int stageId = chosenStageId;
    const DbSprintTier_Record* tier = TierOfStage(chosenStageId);
    // Without opponents the stage picked by SprintStart stands. With them, the first one's mapTier
    // and mapType decide both stage and tier, and the others are taken to share that map.
    if (!enemies.empty()) {
        tier = DbSprintTier::instance()->GetRecord(enemies.front().mapTier);
        stageId = DbStageSprint::instance()->GetId(SprintTypeOf(enemies.front().mapTier), enemies.front().mapType);
    }
    // These checks come before the league is changed, so a race that gives 0 leaves the old cert
    // and opponents in place.
    if (reply.cert.empty() || !tier || stageId == 0) return 0;

    Sprint_League& league = _user->sprint;
    league.cert = std::move(reply.cert);
    league.enemyData = std::move(enemies);
    league.UpdateEnemyData();
    league.MakeNewRecord(tier->GetKey(), MapTypeOfStage(stageId));
    return stageId;
}

// Builds the reward ahead of the result and holds it in _sprintReward until GrantSprintReward pays
// it. A run that missed the goal, or a stage without a tier, gets an empty figure rather than
// null. Each call replaces the figure before it.
std::shared_ptr<RewardFigure> DataMngr::MakeSprintReward(int stageId, bool goalIn, int rank) {
    _sprintReward = std::make_shared<RewardFigure>();
    if (const DbSprintTier_Record* tier = goalIn ? TierOfStage(stageId) : nullptr) {
        const DbChest_Record* row = DbChest::instance()->GetRecord(tier->GetInt(DbSprintTier_Int::chestId));
        for (const RewardFigure& chest : GenerateChests(row, tier->GetChestCount(rank))) _sprintReward->Add(&chest);
    }
    return _sprintReward;
}

void DataMngr::GrantSprintReward() {
    // Taking the pointer out leaves null behind, so the same reward is not paid twice if another
    // result follows.
    const std::shared_ptr<RewardFigure> reward = std::exchange(_sprintReward, nullptr);
    SetPlayRewardAdUpFig(reward.get());
    GetReward(reward.get());
}

void DataMngr::SprintResult(int stageId, const std::string& playData, int rank, float playTime, bool goalIn,
                            NumberDelegate callback) {
    const DbSprintTier_Record* tier = TierOfStage(stageId);
    if (!tier) return Answer(callback, false, 0);
    Sprint_Data run;
    run.mapType = MapTypeOfStage(stageId);
    run.mapTier = tier->GetKey();
    run.playData = playData;
    run.SetEndTime(goalIn, playTime);
    SprintResult(&run, rank, goalIn, std::move(callback));
}

void DataMngr::SprintResult(const Sprint_Data* data, int rank, bool goalIn, NumberDelegate callback) {
    PostSprintResult("/sprint/result", data, rank, goalIn, std::move(callback));
}

void DataMngr::SprintBotRecord(const Sprint_Data* data, int rank, bool goalIn, NumberDelegate callback) {
    PostSprintResult("/sprint/record/", data, rank, goalIn, std::move(callback));
}

void DataMngr::PostSprintResult(std::string_view path, const Sprint_Data* data, int rank, bool goalIn,
                                NumberDelegate callback) {
    const bool isRacing = _user && !_user->sprint.cert.empty() && _user->IsOnSprintSeason();
    // The cert that OpenSprintRace stored shows that a race is open; without one there is nothing
    // to report.
    if (!data || data->playData.empty() || rank < 1 || rank > kLastRank || !isRacing) return Answer(callback, false, 0);
    // The reply comes after this call has returned, when the caller's record may be gone: the
    // first SprintResult passes a local one. The lambda therefore captures this copy.
    Sprint_Data run = *data;
    // The player's details come from the profile only if the record has none; a rank it already
    // carries is left alone.
    if (!run.player) run.player.emplace(*_user).rank = rank;

    const auto onReply = [=, this](const std::optional<std::string>& text) {
        ClearRewards();
        std::optional<Sprint_League> reply = ParseLeague(text);
        if (!reply) return Answer(callback, false, 0);

        Sprint_League& league = _user->sprint;
        league.UpdateLastRecord(&run, !goalIn);
        league.ClearLastRecord();
        // Copied before the new rankers and Update can move the points, so the answer is the
        // difference: 1200 before and 1225 after give 25, and a drop gives a negative number.
        const Sprint before = league;
        league.rankers = std::move(reply->rankers);
        league.Update();

        GrantSprintReward();
        _user->actCounter.IncSprintPlay(before.tier());
        _user->actCounter.UpdateSprintMaxTier(league.tier());
        Analytics::LogEvent("sprint_result");
        Answer(callback, true, league.point - before.point);
        SaveGame();
    };
    PostToGameServer(path, ToJson(run).Dump(), onReply, false);
}

// Closes a race without the server: it is recorded as one that missed the goal, its point change
// is booked here, and the pending reward is dropped unpaid.
void DataMngr::SprintResult_NoServer() {
    _sprintReward = nullptr;
    if (!_user) return;
    _user->sprint.UpdateLastRecord(nullptr, true);
    _user->sprint.AddLastPlayPointChange();
    _user->sprint.ClearLastRecord();
    SaveGame();
}

// Pays the pending reward and counts the play without a request. The point change is only worked
// out and answered, not added to the league.
void DataMngr::SprintResult_Test(int stageId, int rank, NumberDelegate callback) {
    ClearRewards();
    if (!_user) return Answer(callback, false, 0);
    const DbSprintTier_Record* row = TierOfStage(stageId);
    const int tier = row ? row->GetKey() : 0;
    GrantSprintReward();
    _user->actCounter.IncSprintPlay(tier);
    Answer(callback, true, DbSprintTier::instance()->GetPointChange(tier, rank, tier));
    SaveGame();
}

void DataMngr::GetSprintSeasonReward(SuccessFailDelegate callback) {
    if (!_user || !_user->HasSprintSeasonReward()) return Answer(callback, false);
    ClearRewards();
    const Sprint_League& league = _user->sprint;
    // Tier and rank prizes are paid as one grant: 50 for the tier and 30 for the rank make 80.
    const int gems = DbSprintTier::instance()->GetInt(league.pre_tier(), DbSprintTier_Int::seasonReward) +
                     DbSprintRanker::instance()->GetInt(league.pre_rank, DbSprintRanker_Int::reward);
    if (gems > 0) GrantGems(gems);
    // Marked even when the sum is 0, so the season is settled either way.
    _user->sprintTrxn.SetSeasonRewarded(league.pre_seasonNum);
    _user->actCounter.IncSprintSeasonReward(league.pre_tier());
    SucceedAndSave(callback);
}

void DataMngr::ClearPendingSprintTierUp() {
    if (!_user || _user->id == 0) return;
    _user->sprintTrxn.SetTierUpChecked(_user->sprint.pre_seasonNum, _user->sprint.tier());
    SaveGame();
}

void DataMngr::UseSprintEnergy(int stageType) {
    if (!_user) return;
    _user->UseEnergy(DbStageType::instance()->GetInt(stageType, DbStageType_Int::cost));
    SaveGame();
}

}  // namespace Ostrevan
