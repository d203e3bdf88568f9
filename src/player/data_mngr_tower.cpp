// The infinite tower. A request that fails leaves the profile as it was.
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_stage_tower_tier.h"
#include "core/tables/db_stage_type.h"
#include "engine/base/field_types.h"
#include "player/amounts.h"
#include "player/answer.h"
#include "player/data_mngr.h"

namespace Ostrevan {

namespace {

std::optional<InfiniteTower_League> ParseLeague(const std::optional<std::string>& reply) {
    return reply ? ParseRecord<InfiniteTower_League>(*reply) : std::nullopt;
}

}  // namespace

void DataMngr::GetInfiniteTowerLeague(SuccessFailDelegate callback) {
    if (!_user) return Answer(callback, false);
    const auto onReply = [this, callback](const std::optional<std::string>& text) {
        std::optional<InfiniteTower_League> reply = ParseLeague(text);
        if (!reply || !TakePlayerId(reply->cert)) return Answer(callback, false);

        // The reply replaces the whole league, so Update and the season records below work on the
        // new values.
        InfiniteTower_League& league = _user->infiniteTower = std::move(*reply);
        league.Update();
        _user->infiniteTowerTrxn.UpdateSeasonTime(league.serverTime, league.seasonStartTime, league.nextSeasonTime);
        _user->infiniteTowerTrxn.UpdateRewarded(league.pre_seasonNum);
        SucceedAndSave(callback);
    };
    PostToGameServer("/infiniteTower/get", ToJson(InfiniteTower_User(*_user)).Dump(), onReply, true);
}

// Opens a new run or carries on the old one, as isContinue says, and answers with the level to
// play, which comes from the server.
void DataMngr::InfiniteTowerStart(NumberDelegate callback, bool isContinue) {
    if (!_user || !_user->IsOnInfiniteTowerSeason()) return Answer(callback, false, 0);
    const auto onReply = [this, callback](const std::optional<std::string>& text) {
        const std::optional<InfiniteTower_League> reply = ParseLeague(text);
        if (!reply || reply->cert.empty()) return Answer(callback, false, 0);

        // Only the cert and the run's levels and times are taken over; the rest of the stored
        // league, such as its members, stays as it was.
        InfiniteTower_League& league = _user->infiniteTower;
        league.cert = reply->cert;
        league.currentLevel = reply->currentLevel;
        league.currentTime = reply->currentTime;
        league.totalLevel = reply->totalLevel;
        league.totalTime = reply->totalTime;
        Answer(callback, true, reply->currentLevel);
        SaveGame();
    };
    const std::string body = SimpleJsonConverter({{"id", _user->id}, {"uuid", _user->uuid}, {"continue", isContinue}});
    PostToGameServer("/infiniteTower/start", body, onReply, !isContinue);
}

void DataMngr::InfiniteTowerResult(bool win, int level, int time, bool revived, SuccessFailDelegate callback) {
    const bool isRunning = _user && _user->id != 0 && !_user->infiniteTower.cert.empty();
    // The cert shows that a run was opened. A won floor must have taken some time, while a lost
    // one is not held to that.
    if (!isRunning || (win && time < 1) || level < 1 || !_user->IsOnInfiniteTowerSeason())
        return Answer(callback, false);

    // The floor's time enters the profile only with the server's answer, or each retry would add it again.
    InfiniteTower_User report(*_user);
    report.currentLevel = level;
    // The sum is made in the copy: with 300 stored and 45 for this floor the report says 345, and
    // the profile keeps 300 until the reply. A retry then sends 345 again, not 390.
    AddAmount(report.currentTime, time);
    // Worked out before the request goes, but stored only once a valid reply is in, so a failed
    // request does not change the revival level.
    const int revivalLevel = _user->infiniteTowerTrxn.CalcRevivalLevel(win, level, revived);

    // The sum is captured by value because report is gone when the reply comes.
    const auto onReply = [=, this, runTime = report.currentTime](const std::optional<std::string>& text) {
        std::optional<InfiniteTower_League> reply = ParseLeague(text);
        if (!reply) return Answer(callback, false);

        InfiniteTower_League& league = _user->infiniteTower;
        league.currentLevel = level;
        league.currentTime = runTime;
        league.members = std::move(reply->members);
        // Update runs after the run's values and the new members are in place, so it works on the
        // finished result.
        league.Update();
        _user->infiniteTowerTrxn.revivalLevel = revivalLevel;
        _user->actCounter.IncTowerPlay();
        SucceedAndSave(callback);
    };
    // A win and the end of a run go to different paths with the same kind of report.
    PostToGameServer(win ? "/infiniteTower/result" : "/infiniteTower/end", ToJson(report).Dump(), onReply, false);
}

void DataMngr::InfiniteTowerRevive(SuccessFailDelegate callback) {
    if (!_user || _user->revival < 1) return Answer(callback, false);
    --_user->revival;
    SucceedAndSave(callback);
}

void DataMngr::GetInfiniteTowerReward(int floor, SuccessFailDelegate callback) {
    if (!_user || !_user->CanGetInfiniteTowerReward(floor)) return Answer(callback, false);
    ClearRewards();
    const DbStageTower& floors = *DbStageTower::instance();
    GetReward(floors.GetCachedRewardFigure(floors.GetLevelRecord(floor)));
    // The floor is marked before the save, so that the reward and its mark are stored together and
    // the floor is not paid again.
    _user->infiniteTowerTrxn.SetRewarded(floor);
    SucceedAndSave(callback);
}

void DataMngr::GetInfiniteTowerSeasonReward(SuccessFailDelegate callback) {
    if (!_user || !_user->HasInfiniteTowerSeasonReward()) return Answer(callback, false);
    ClearRewards();
    const InfiniteTower_League& league = _user->infiniteTower;
    const int gems = DbStageTowerTier::instance()->GetRewardCount(league.pre_tier, league.pre_rank);
    // A count of 0 grants nothing, yet the season is still marked as rewarded and saved.
    if (gems > 0) GrantGems(gems);
    _user->infiniteTowerTrxn.SetSeasonRewarded(league.pre_seasonNum);
    SucceedAndSave(callback);
}

void DataMngr::ClearPendingInfiniteTowerTierUp() {
    if (!_user || _user->id == 0) return;
    _user->infiniteTowerTrxn.SetTierUpChecked(_user->infiniteTower.pre_seasonNum);
    SaveGame();
}

void DataMngr::UseInfiniteTowerEnergy(int stageType, bool toContinue) {
    if (!_user) return;
    // Continuing a run costs an amount from the rule table; a new run costs what its stage type
    // asks.
    _user->UseEnergy(toContinue ? DbIngameRule::instance()->GetIntValue(IngameRule::TowerContinueCost)
                                : DbStageType::instance()->GetInt(stageType, DbStageType_Int::cost));
    SaveGame();
}

}  // namespace Ostrevan
