#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ostrevan {
class RewardFigure;
}

namespace Ostrevan::Ingame::Model {

class ISideProfile;

// What the battle asks of whoever started it: the player's profile, which keeps the results, and the dialogs for a
// result that did not reach the server. The owner supplies it through ModelHandlerImpl::SetOwner; without one, or
// without a profile, a battle keeps nothing and simply quits where it would have asked.
class IBattleOwner {
public:
    using Done = std::function<void(bool success)>;
    using DoneWith = std::function<void(bool success, int number)>;

    // Whether the player's data is there to keep a result; the profile may still be missing.
    virtual bool HasPlayerData() const = 0;
    virtual bool HasProfile() const = 0;

    // The level up to which the player has cleared the stages; 0 without a profile.
    virtual int GetProgressLevel() const = 0;
    // The player's cards, traps and talents; null without a profile.
    virtual std::shared_ptr<const ISideProfile> GetPlayerProfile() const = 0;

    virtual bool IsOnline() = 0;
    virtual bool IsOnTowerSeason() const = 0;
    virtual bool IsOnSprintSeason() const = 0;
    // Whether the league of this kind of battle lets the player take no more gold today.
    virtual bool IsOutOfStolenGold(int sceneType) const = 0;

    // `goals` tells of each chest whether it was opened.
    virtual void StageResult(int type, int level, int seconds, bool win, const std::vector<bool>& goals,
                             int revivedCount, Done done) = 0;
    virtual void StageMimic(int type, int level, DoneWith done) = 0;
    virtual void MultiplayResult(int type, bool win, float duration, const std::vector<int>& cardUses,
                                 const std::vector<int>& goalTimes, Done done) = 0;
    virtual void CompleteTutorial(int step, const std::vector<bool>& goals, Done done, bool addRewardToHead) = 0;
    virtual void TowerResult(bool win, int level, int seconds, bool revived, Done done) = 0;
    virtual std::shared_ptr<RewardFigure> MakeSprintReward(int stageId, bool goalIn, int rank) = 0;
    // The callbacks of the race's results get the change of points.
    virtual void SprintResult(int stageId, const std::string& playData, int rank, float playTime, bool goalIn,
                              DoneWith done) = 0;
    virtual void TestSprintResult(int stageId, int rank, DoneWith done) = 0;
    // The race counts as lost and its reward is gone.
    virtual void SprintLost() = 0;
    virtual void ClearRewards() = 0;

    // False when there is no dialog to show, and the caller is to go on as if the player had left.
    virtual bool ShowNetworkFailExit(std::function<void()> callback) = 0;
    virtual bool ShowNetworkFailRetry(std::function<void()> yesCallback, std::function<void()> noCallback) = 0;

protected:
    ~IBattleOwner() = default;
};

}  // namespace Ostrevan::Ingame::Model
