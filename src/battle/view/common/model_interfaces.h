#pragma once

#include <optional>
#include <vector>

#include "battle/view/common/view_fwd.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::View {

// Where one of the leader's army fights a foe, if one does: both stand on the ground, a few metres apart. And where
// the foe who fights the leader himself stands, if one does.
struct ArmyFight {
    bool armyFights = false;
    Vec3 side;
    Vec3 foe;
    std::optional<Vec3> leaderFoe;
};

// What the player watches about the leader besides the fight, where the camera keeps it clear of the HUD: the foes
// near enough to be coming at him, the army about him, and the gold box that he goes to open, not yet opened. All
// stand on the ground but a flying foe, who is found three eighths of his height over it, about the foot of his body
// as it is drawn; the lists keep the units' order.
struct Watched {
    std::vector<Vec3> foes;
    std::vector<Vec3> army;
    std::optional<Vec3> goldBox;
    // Every gold box not yet opened that stands far enough up the way to be drawn, the near one too.
    std::vector<Vec3> farBoxes;
    // Every foe as far up the way as the camera draws, the near ones too, a flyer raised as among `foes`.
    std::vector<Vec3> farFoes;
    // A boss who fights the army a little way off the leader, as while the leader stands caught above the boss's
    // ring, and the one of the army nearest him: a broad boss is struck from further off than the army's own fight
    // counts.
    struct BossFight {
        Vec3 boss{0};
        Vec3 side{0};
    };
    std::optional<BossFight> bossFight;
    // One whom only the army further off the leader fights, as an archer standing back in the ring below him.
    std::optional<BossFight> farBossFight;
    // Every fight of the army near the leader, not the nearest alone: each of it who stands engaged with a foe, and
    // the foes engaged with him, each once for him; and the boss, with each of it who holds him.
    std::vector<Vec3> armyFights;
    // And each of it with a foe in his last strides at him, in pairs: a fight about to begin.
    std::vector<Vec3> nearingFights;
    // And each of it who shoots at the foe he has taken on from further off than the fights count, as an archer.
    std::vector<Vec3> shooters;
    // Every unit of either side as far off as the camera draws, not the props nor the leader: the messages keep clear
    // of them all, and not of the fight about the leader alone.
    std::vector<Vec3> figures;
    // In a defence battle, where the squads of the player's barracks come out.
    std::vector<Vec3> posts;
    // And the enemies on the field, wherever they stand: the waves come in at its edges.
    std::vector<Vec3> waveFoes;
    // And the corners of the places at those edges where the waves come in.
    std::vector<Vec3> waveGates;
    // And the gold boxes on the field not yet opened, which the hero goes to on his own.
    std::vector<Vec3> fieldBoxes;
    // And where the castle stands: the camera looks at a place ahead of it, which the player pans.
    std::optional<Vec3> castle;
    // The fights of the army further behind the leader than those above, which he walks away from, as at a gate that he
    // strikes while the army holds off a wave at the door: each of it engaged or shooting, and the foes engaged with
    // him. They are kept whole between the screen's sides too.
    std::vector<Vec3> trailingFights;
    // The army a little further off than the army about him, as it walks up behind him: the camera meets one of it
    // who would come in under the stick before he is one of those about him.
    std::vector<Vec3> armyComing;
};

// What the view asks of the model.
class IModelToView {
public:
    virtual bool IsDefenseMode() = 0;
    virtual bool IsInMyWorld(int worldMask) = 0;
    virtual UnitView* GetMyLeaderView() = 0;
    virtual UnitView* GetMyBossView() = 0;
    // The map blocks that a circle covers.
    virtual void GetBlockIdRange(int worldMask, const Vec3& pos, float radius, int& blockIdMin_x, int& blockIdMax_x,
                                 int& blockIdMin_z, int& blockIdMax_z) = 0;
    virtual float GetPosY(int worldMask, const Vec3& pos) = 0;
    // The fight of the leader's army nearest him, not his own, where it is near enough to share his screen, and his
    // own; none where there is neither.
    virtual std::optional<ArmyFight> FindMyArmyFight() = 0;
    // Empties `watched` and fills it for this frame; it stays empty without a leader.
    virtual void FindWatched(Watched& watched) = 0;

protected:
    virtual ~IModelToView() = default;
};

// The commands that the battle UI gives the model.
class IModelToUi {
public:
    virtual void SetUpdateOnOff(bool onOff) = 0;
    virtual bool IsAiUpdateOn() = 0;
    virtual void ClearCardSummonTutorial() = 0;
    virtual void SetCardSummonTutorial(int index) = 0;
    virtual void Restart() = 0;
    virtual void Pause(Node* pauser) = 0;
    virtual void Resume(Node* pauser) = 0;

    virtual void StartClock() = 0;
    // Starts the clock once the battle has run this long. The opening that ends with the start is timed by the
    // model's steps, so that the clock starts on the same step at any frame rate.
    virtual void StartClockIn(float seconds) = 0;
    virtual void PauseClock() = 0;
    virtual void ResumeClock() = 0;
    virtual float GetPlayTime() = 0;
    // The time that the boss room's own limit added to the clock, which the result counts the time left from.
    virtual float GetBossRoomTime() { return 0; }
    // The time left that the fall of the wave base turned into SP: the clock no longer counts it.
    virtual float GetReservedTime() { return 0; }

    virtual void UserMove(const Vec3& moveDir) = 0;
    virtual void UserMoveStart() = 0;
    virtual void UserMoveEnd() = 0;
    virtual void UserAttack() = 0;
    virtual void UserAttackEnd() = 0;
    virtual void UserSummon(int index) = 0;
    virtual void UserFollow(bool onOff) = 0;

    virtual bool HasMyBoss() = 0;
    // Where the gold boxes, or the other switches, that can still be pressed stand, and what those switches open, for
    // the call-outs that name them.
    virtual void CollectSwitchSpots(bool goldBoxes, std::vector<Vec3>& spots) = 0;
    // Where those switches, but the gold boxes, stand themselves, without what they open.
    virtual void CollectPressSpots(std::vector<Vec3>& /*spots*/) {}
    virtual void Withdraw() = 0;
    virtual void ReviveLeader() = 0;
    virtual bool CanShowIngameSetting() = 0;

protected:
    virtual ~IModelToUi() = default;
};

}  // namespace Ostrevan::Ingame::View
