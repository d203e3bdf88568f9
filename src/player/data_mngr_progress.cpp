// Tutorials, quests, notices, attendance, talents and the player's name.
#include "core/tables/db_notice.h"
#include "core/tables/db_trap.h"
#include "core/tables/db_tutorial.h"
#include "player/analytics.h"
#include "player/answer.h"
#include "player/data_mngr.h"
#include "player/quests/quest_cache_ctrl.h"
#include "player/server_time_util.h"

namespace Ostrevan {

// Moves the player's progress on and pays out what it earns. A claim is checked against the
// player's record, the record is advanced, GetReward() grants the bundle and queues the gains, and
// the callback gets the outcome. ClearRewards() empties the queue for a new claim, except when a
// tutorial reward is to go ahead of those already waiting. Only the player's current tutorial step
// can be completed, so a second call for the same step is refused.
void DataMngr::CompleteTutorial(int step, GemKeyUpDelegate callback, bool addRewardToHead) {
    if (!addRewardToHead) ClearRewards();
    if (!_user || step != _user->tutorial) return Answer(callback, false, 0, 0);

    const std::shared_ptr<RewardFigure> reward = GetTutorialRewardFigure(step);
    Analytics::LogLevelUp("tutorial", ++_user->tutorial);
    GetReward(reward.get(), addRewardToHead);
    // The level-ups may add gems of their own, but the callback is given only the tutorial's: a
    // reward of 20 gems is answered as 20. Without a reward both numbers are 0.
    LevelUpUserToCurrent([&] { Answer(callback, true, reward ? reward->gem : 0, reward ? reward->boxKey : 0); });
}

std::shared_ptr<RewardFigure> DataMngr::GetTutorialRewardFigure(int step) {
    return RewardFigure::MakeFromDbJson(DbTutorial::instance()->GetStr(step, DbTutorial_Str::reward));
}

void DataMngr::UpdateTutorialIdMax() {
    if (int id = 0; _ui && DbTutorial::instance()->TryGetIdMax(id)) _ui->SetTutorialIdMax(id);
}

void DataMngr::GetQuestReward(int questType, int questId, bool isDailyQuest, SuccessFailDelegate callback) {
    ClearRewards();
    const DbQuest_Record* row = DbQuest::instance()->GetRecord(questId);
    if (!row || !_user) return Answer(callback, false);

    // The day on which the player saw the quest completed, even if midnight has passed since.
    const int time = QuestCacheCtrl::instance()->GetTime();
    // One record per quest type holds the last quest paid. After id 5, quest 6 passes and quest 5
    // is refused, unless it is daily and IsInDayLimit() is false for the two times.
    const auto last = std::ranges::find(_user->quests, questType, &Quest::type);
    const bool isFirst = last == _user->quests.end();
    if (!isFirst && last->id >= questId &&
        (!isDailyQuest || ServerTimeUtil::instance()->IsInDayLimit(time, last->time)))
        return Answer(callback, false);

    GetReward(row->GetCachedRewardFigure());
    (isFirst ? _user->quests.emplace_back() : *last) = {questType, questId, time};
    QuestCacheCtrl::instance()->AddCompletedQuest(questType, questId);
    Answer(callback, true);
    SaveDataToLocal();
}

void DataMngr::GetNoticeReward(SuccessFailDelegate callback) {
    ClearRewards();
    const int id = _user ? _user->GetNextValidNoticeId() : 0;
    if (id == 0 || !DbNotice::instance()->HasData(id)) return Answer(callback, false);
    // Moved past the notice being paid: after notice 7 the field holds 8.
    _user->notice = id + 1;
    GetReward(GetNoticeRewardFigure(id).get());
    LevelUpAndSucceed(callback);
}

std::shared_ptr<RewardFigure> DataMngr::GetNoticeRewardFigure(int noticeId) {
    return RewardFigure::MakeFromDbJson(DbNotice::instance()->GetStr(noticeId, DbNotice_Str::reward));
}

void DataMngr::Attend(SuccessFailDelegate callback) {
    if (!_user || !_user->attendance.CanAttend()) return Answer(callback, false);
    ClearRewards();
    // Taken before Attend(), so that it is the reward for the attendance as it stood when the
    // claim was checked.
    const std::shared_ptr<RewardFigure> reward = _user->attendance.GetReward();
    const bool attended = _user->attendance.Attend();
    if (attended) {
        GetReward(reward.get());
        _user->actCounter.IncAttend();
    }
    SaveGame();
    Answer(callback, attended);
}

// Keeps the order of Attend() but works on the newcomer's reward and counter. A refused call
// returns before ClearRewards(), so the queue stays as it was.
void DataMngr::AttendFirst(SuccessFailDelegate callback) {
    if (!_user || !_user->attendance.CanFirstAttend()) return Answer(callback, false);
    ClearRewards();
    const std::shared_ptr<RewardFigure> reward = _user->attendance.GetFirstReward();
    const bool attended = _user->attendance.AttendFirst();
    if (attended) {
        GetReward(reward.get());
        _user->actCounter.IncAttendNewbie();
    }
    SaveGame();
    Answer(callback, attended);
}

void DataMngr::TalentUp(SuccessFailDelegate callback) {
    if (!_user || !_user->canTalentUp()) return Answer(callback, false);
    // Read before the talent goes up, since it is worked out from the player's current state and
    // the log below needs the amount that was paid.
    const int cost = _user->talentUpCost();
    _user->gold -= cost;
    Analytics::LogLevelUp("talent", ++_user->talent);
    LogIfDown(UserNumber::Gold, cost, LogSpendGold::Talent);
    Answer(callback, true);
    SaveDataToLocal();
}

void DataMngr::SetUserName(const std::string& newName, Action callback) {
    if (_user && _user->canNameChange()) {
        // Tested before the flag is set, which makes the first change free and charges the later
        // ones.
        if (_user->nameChanged) _user->gem -= User::nameChangeCost;
        _user->name = newName;
        _user->nameChanged = true;
        SaveGame();
    }
    Answer(callback);
}

// The result points into the caller's vector and holds only until that vector is changed; null
// means no trap of this type.
Trap* DataMngr::GetWaveBase(std::vector<Trap>& traps) {
    for (Trap& trap : traps) {
        if (DbTrap::instance()->GetInt(trap.trap_id, DbTrap_Int::type) == static_cast<int>(DbTrap_Type::Racing))
            return &trap;
    }
    return nullptr;
}

}  // namespace Ostrevan
