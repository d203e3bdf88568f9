#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace Ostrevan {
struct RewardFigure;
}

namespace Ostrevan::Ingame::Model {

// A box's reward as the battle holds it: the goods, which it only hands on, and the gold among them.
struct BoxReward {
    std::shared_ptr<const RewardFigure> reward;
    int gold = 0;
};

// The rewards of a stage's boxes, by box index; an entry without goods stands for no box.
using StageGoals = std::vector<BoxReward>;

// A reward box of the stage, and when it was opened.
class IngameBox {
public:
    explicit IngameBox(const BoxReward& reward) : _reward(reward.reward), _gold(reward.gold) {}
    explicit IngameBox(int gold) : _gold(gold) {}

    // False when it is open already. The time is whole seconds of play, and counts as at least 1.
    bool OpenBox(int time);
    void ResetBox() { _openTime = 0; }

    const RewardFigure* GetReward() const { return _reward.get(); }
    int GetGold() const { return _gold; }
    bool IsOpened() const { return _openTime > 0; }
    int GetOpenTime() const { return _openTime; }

private:
    std::shared_ptr<const RewardFigure> _reward;
    int _gold;
    int _openTime = 0;
};

// The stage's boxes, by the index that their carriers on the map have. An index may stand for no box.
class IngameBoxMngr {
public:
    static constexpr int kNotOpened = -1;

    // From the rewards when there is a list of them, even an empty one; else from the golds.
    void MakeBoxs(const StageGoals* rewards, const std::vector<int>& golds);
    void MakeBoxs(const StageGoals& rewards);
    void MakeBoxs(const std::vector<int>& golds);
    void ResetBoxs();
    bool OpenBox(int boxIndex, int time);

    bool HasBoxs() const { return !_boxs.empty(); }
    const IngameBox* GetBox(int boxIndex) const;
    const RewardFigure* GetReward(int boxIndex) const;
    int GetGold(int boxIndex) const;
    const std::vector<int>& GetGolds() const { return _boxGolds; }

    bool HasOpenedOrClosedBox(bool opened) const { return CountBoxs(opened) > 0; }
    bool HasOpenedBox() const { return HasOpenedOrClosedBox(true); }
    bool HasNotOpenedBox() const { return HasOpenedOrClosedBox(false); }
    int GetBoxOpenCount() const { return CountBoxs(true); }
    int GetBoxMaxCount() const { return static_cast<int>(_boxs.size()); }
    std::vector<bool> GetBoxOpenStatus() const;
    std::vector<int> GetBoxOpenTimes() const;

private:
    int CountBoxs(bool opened) const;

    std::vector<std::optional<IngameBox>> _boxs;
    std::vector<int> _boxGolds;
};

}  // namespace Ostrevan::Ingame::Model
