/*
 * Passes the battle's questions and results on to the player's data manager, and its two
 * network-failure prompts to whichever dialog is registered. The object holds no state: manager,
 * user and dialog are looked up again on each call, so a change of any of them shows at the next
 * one. The level, the profile and the gold limit have fallbacks for a missing user. Completion
 * callbacks travel on with the results, and only the tutorial's is wrapped on the way, to fit the
 * manager's signature.
 */
#include "battle/setup/builder/player_battle_owner.h"

#include "battle/model/common/battle_owner.h"
#include "battle/setup/builder/network_fail_dialog.h"
#include "battle/setup/builder/side_profile_reader.h"
#include "player/data_mngr.h"
#include "player/league.h"
#include "player/profile_owner.h"
#include "player/reward_figure.h"
#include "player/user.h"

namespace Ostrevan::Ingame {
namespace {

// Every call but the two questions asks for the data manager, which the battle checks for first.
class Owner final : public Model::IBattleOwner {
public:
    bool HasPlayerData() const override { return DataMngr::instance(); }
    bool HasProfile() const override { return DataMngr::instance() && DataMngr::instance()->user(); }

    // A missing user and a missing progress record both give 0, so a caller can't tell them from a
    // real level 0.
    int GetProgressLevel() const override {
        const Progress* progress = CurrentUser() ? CurrentUser()->GetProgress() : nullptr;
        return progress ? progress->level : 0;
    }

    std::shared_ptr<const Model::ISideProfile> GetPlayerProfile() const override {
        return MakeSideProfile(CurrentUser());
    }

    bool IsOnline() override { return Data().CheckInternetReachable(/*showError=*/false); }
    // Needs a user as well as the manager, so HasProfile() has to hold first. The sprint question
    // below has the same precondition.
    bool IsOnTowerSeason() const override { return Data().user()->IsOnInfiniteTowerSeason(); }
    bool IsOnSprintSeason() const override { return Data().user()->IsOnSprintSeason(); }
    // Without a user or a league for this scene type the answer is false, so only a league that is
    // there can report the limit. With 1 left to steal it is still false, with 0 it is true.
    bool IsOutOfStolenGold(int sceneType) const override {
        const League* league = Data().user() ? Data().user()->GetLeague(sceneType) : nullptr;
        return league && league->GetRestStealGold() < 1;
    }

    void StageResult(int type, int level, int seconds, bool win, const std::vector<bool>& goals, int revivedCount,
                     Done done) override {
        Data().StageResult(type, level, seconds, win, goals, revivedCount, std::move(done));
    }
    void StageMimic(int type, int level, DoneWith done) override { Data().GetStageMimic(type, level, std::move(done)); }
    void MultiplayResult(int type, bool win, float duration, const std::vector<int>& cardUses,
                         const std::vector<int>& goalTimes, Done done) override {
        Data().MultiplayResult(type, win, duration, cardUses, goalTimes, std::move(done));
    }
    // The manager reports two more numbers with the completion flag. The lambda drops them,
    // because Done takes the flag alone.
    void CompleteTutorial(int step, const std::vector<bool>& goals, Done done, bool addRewardToHead) override {
        Data().CompleteTutorial(
            step, goals, [done = std::move(done)](bool completed, int /*gemUp*/, int /*keyUp*/) { done(completed); },
            addRewardToHead);
    }
    void TowerResult(bool win, int level, int seconds, bool revived, Done done) override {
        Data().InfiniteTowerResult(win, level, seconds, revived, std::move(done));
    }
    std::shared_ptr<RewardFigure> MakeSprintReward(int stageId, bool goalIn, int rank) override {
        return Data().MakeSprintReward(stageId, goalIn, rank);
    }
    void SprintResult(int stageId, const std::string& playData, int rank, float playTime, bool goalIn,
                      DoneWith done) override {
        Data().SprintResult(stageId, playData, rank, playTime, goalIn, std::move(done));
    }
    void TestSprintResult(int stageId, int rank, DoneWith done) override {
        Data().SprintResult_Test(stageId, rank, std::move(done));
    }
    void SprintLost() override { Data().SprintResult_NoServer(); }
    void ClearRewards() override { Data().ClearRewards(); }

    // Returns whether a dialog took the callback. On false the callback is dropped without being
    // called, so the caller has to carry on by itself. The retry prompt below works the same way
    // with both of its callbacks.
    bool ShowNetworkFailExit(std::function<void()> callback) override {
        INetworkFailDialog* dialog = INetworkFailDialog::instance();
        if (dialog) dialog->ShowNetworkFailExit(std::move(callback));
        return dialog;
    }
    bool ShowNetworkFailRetry(std::function<void()> yesCallback, std::function<void()> noCallback) override {
        INetworkFailDialog* dialog = INetworkFailDialog::instance();
        if (dialog) dialog->ShowNetworkFailRetry(std::move(yesCallback), std::move(noCallback));
        return dialog;
    }

private:
    // Dereferences the instance unchecked, so HasPlayerData() must be true before a call that
    // comes through here.
    static DataMngr& Data() { return *DataMngr::instance(); }
};

}  // namespace

Model::IBattleOwner& PlayerBattleOwner() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static Owner owner;
    return owner;
}

}  // namespace Ostrevan::Ingame
