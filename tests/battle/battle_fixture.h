#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/model/common/summon_args.h"
#include "battle/model/model_handler_impl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/unit_kit.h"
#include "battle/view/null_battle_ui.h"
#include "engine/scene/node.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {

// A battle UI that remembers how the battle ended, and holds a revival offer open until the test answers it.
class RecordingBattleUi : public Ingame::View::NullBattleUi {
public:
    struct Result {
        bool win;
        std::vector<int> boxOpenTimes;
        int revivedCount;
        bool canRevive;
        int pointChange;
    };
    struct RevivalOffer {
        bool withAd;
        std::function<void()> yes;
        std::function<void()> no;
    };

    void ShowResult(bool win, const std::vector<int>&, const std::vector<int>& boxOpenTimes, int revivedCount,
                    bool canRevive, bool, int pointChange) override {
        results.push_back({win, boxOpenTimes, revivedCount, canRevive, pointChange});
    }
    bool ShowRevivalPopup(int, bool withAd, bool, std::function<void()> yes, std::function<void()> no) override {
        if (offersRevival) offers.push_back({withAd, yes, no});
        return offersRevival;
    }
    void ShowSeasonEnd() override { ++seasonEnds; }
    void Quit() override { ++quits; }

    bool offersRevival = false;
    std::vector<Result> results;
    std::vector<RevivalOffer> offers;
    int seasonEnds = 0;
    int quits = 0;
};

// A real model and a real view, without a renderer, on a small map.
//
//     UnitKit knight = UnitKit("Knight").Melee();   // Shape units, `shared`, `map` and `mapData` first.
//     Start();
//     SpawnIdleLeader();
//     Unit* ours = Spawn(knight, kPlayers, {0, 0, 0});
//     Unit* theirs = Spawn(UnitKit("Post").Dummy(), kMonsters, {3, 0, 0});
//     EXPECT_TRUE(RunUntil([&] { return Hp(theirs) < 10000; }));
//
// Include "battle/model/model_mngrs.h" to reach a manager through `model->GetMngrs()`.
class BattleTest : public WorldTest {
protected:
    using Unit = Ingame::Model::Unit;
    using RoleType = Ingame::Model::RoleType;

    static constexpr int kWorld = 1;
    static constexpr int kPlayers = 0;
    static constexpr int kMonsters = 1;
    static constexpr float kStep = Ingame::Model::IngameUpdater::PhyUpdateInterval;
    static constexpr float kBlockLen = 2;
    // In `shared->curves`: up to 1 at half time, and down again.
    static constexpr int kArcCurve = 0;

    BattleTest();
    ~BattleTest() override;

    // Blocks of 2 x 2 tiles centred on the origin, the first row at the highest z: '.' ground, '#' wall, 'o' pit,
    // 'B' boss room, '1' to '9' ground on that floor. Without a call, an open field of 12 x 12 blocks.
    void SetMap(const std::vector<std::string>& rows);
    // The centre of a block, counted as in the rows given to `SetMap`.
    Vec3 BlockCenter(int column, int row) const;
    // A node of the stage at that place, for anchors, field mobs and triggers.
    Node* Marker(const Vec3& pos, Node* parent = nullptr);

    // Makes the model and its two teams. Call it only to set something up between that and `Start`.
    void Build();
    // Resets the battle, starts its clock and runs one frame.
    void Start();
    // Destroys the battle as leaving it does.
    void Close();

    int Register(const UnitKit& kit, int teamId);
    // Summons at once, together with whatever else was reserved. The unit faces +z.
    Unit* Spawn(const UnitKit& kit, int teamId, const Vec3& pos, RoleType role = RoleType::None);
    Unit* Spawn(const UnitKit& kit, Ingame::Model::SummonArgs args);
    Unit* SpawnLeader(const UnitKit& kit, const Vec3& pos) { return Spawn(kit, kPlayers, pos, RoleType::LeaderOrBoss); }
    Unit* SpawnBoss(const UnitKit& kit, const Vec3& pos) { return Spawn(kit, kMonsters, pos, RoleType::LeaderOrBoss); }

    // No hit does damage unless the players have a living leader. This one stands in a corner and takes no part.
    Unit* SpawnIdleLeader();

    // Frames of exactly one model step each.
    void RunSteps(int count = 1);
    // Steps in which nobody decides anything, so that an action started by hand runs undisturbed. Clips run on.
    void RunStepsWithoutAi(int count);
    // Steps until `done`, for at most that much game time.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10);

    // The units in a team's list that are not dying.
    std::vector<Unit*> Living(int teamId) const;
    static float Hp(const Unit* unit) { return unit->GetStat()->GetHp(); }
    static Vec3 Pos(const Unit* unit) { return unit->GetPhy()->GetRootPos(); }
    static bool IsDead(const Unit* unit) { return unit->IsFlagOn(Ingame::Model::UnitFlag::State_Die); }

    RecordingBattleUi ui;
    Ingame::Setting::SharedSystemData* shared;
    Node* root;
    Ingame::Setting::MapSetting* map;
    Ingame::Setting::MapData* mapData;  // Its monster, object and trigger roots exist and are empty.

    // What `Build` and `Start` hand to the model.
    Ingame::Setting::DefenseSetting* defenseSetting = nullptr;
    Ingame::Setting::TutorialData* tutorialData = nullptr;
    const Ingame::Setting::Deck* deck = nullptr;
    Node* portalRoot = nullptr;
    bool isOnSprint = false;

    std::shared_ptr<Ingame::View::ViewHandlerImpl> view;
    Ingame::Model::ModelHandlerImpl* model = nullptr;
    Ingame::Model::IngameUpdater* updater = nullptr;
    Ingame::Model::Team* players = nullptr;
    Ingame::Model::Team* monsters = nullptr;
};

}  // namespace Ostrevan::Testing
