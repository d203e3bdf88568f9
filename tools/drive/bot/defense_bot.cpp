/*
 * Runs a defence battle as a fixed list of preferences, tried anew each turn until one gives an
 * order. Play measures everything from the castle: the foremost enemy sets the direction for
 * building and the target for spells and squads, and a closed gold box is the fallback. Place
 * turns a wished-for position into a real block, using the player's own summon input to learn what
 * is ready and where it may go. Orders leave through the shared Orders object, and the turn
 * counter is the only state kept between calls.
 */
#include "drive/bot/defense_bot.h"

#include "battle/model/units/i_spawner.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/unit_data.h"
#include "engine/scene/node.h"

namespace Ostrevan::Driving {

using namespace Ingame;
using namespace Ingame::Model;

namespace {

// Play acts on steps that divide evenly by this: 0, 15, 30 and so on.
constexpr int kStepsPerTurn = 15;
constexpr int kMostEntries = 8;
// From the castle.
constexpr float kTowerDist = 5;
constexpr float kSallyDist = 14;

}  // namespace

// Both components are dereferenced here, so they must exist before the bot is made. The bot keeps
// references and owns nothing, so the model, stage and orders must outlive it.
DefenseBot::DefenseBot(ModelHandlerImpl& model, Node& stage, Orders& orders)
    : _model(model),
      _orders(orders),
      _input(*model.node()->GetComponent<SummonToInput>()),
      _map(*stage.GetComponentInChildren<Setting::MapSetting>(true)) {}

void DefenseBot::Play() {
    const Unit* castle = _model.GetMyTeam()->GetLeaderOrBoss();
    if (!castle || !_model.IsAiUpdateOn() || _model.GetStepCount() % kStepsPerTurn != 0) return;
    const Vec3 home = castle->GetPhy()->GetRootPos();
    const Unit* enemy = FindForemostEnemy(_model, home);
    // Returning before the counter moves keeps the alternation of factories tied to turns that
    // have an enemy.
    if (!enemy) return FetchGoldBox(home);
    const Vec3 front = enemy->GetPhy()->GetRootPos();
    const Vec3 toFront = Normalized(FlatXZ(front - home));

    // One order a turn. Factories go beside the castle, where they block nobody's way.
    const Category factory = ++_turn % 2 == 0 ? Category::ShortRangeUnitFactory : Category::LongRangeUnitFactory;
    // With the castle at x = 0 and the enemy at x = 20, the factory is wanted near x = -5 and the
    // tower near x = 5. The tower is tried only when no factory could be placed.
    if (Place(factory, home - toFront * kTowerDist) || Place(Category::Tower, home + toFront * kTowerDist)) return;
    const ISpawner* waves = _model.GetTeam(enemy->GetTeamId())->GetSpawner();
    // An enemy 20 away is left alone while its team has more to spawn; at 10 away, or with no
    // spawns left, it is met.
    if (LengthXZ(front - home) > kSallyDist && waves && waves->HasMoreSpawn()) return FetchGoldBox(home);
    if (!Place(Category::Spell, front)) _orders.SendSquads(front);
}

const Unit* FindForemostEnemy(const ModelHandlerImpl& model, const Vec3& castlePos) {
    const Unit* foremost = nullptr;
    const auto distance = [&](const Unit* unit) { return LengthXZ(unit->GetPhy()->GetRootPos() - castlePos); };
    for (const Team* team : LastToFirst(model.GetTeams())) {
        if (!team->IsMonster()) continue;
        for (const Unit* unit : LastToFirst(team->GetUnits())) {
            // The strict comparison keeps the unit met first when two are equally near.
            if (!unit->IsFlagOn(Team::UncountedEnemyMask) && (!foremost || distance(unit) < distance(foremost)))
                foremost = unit;
        }
    }
    return foremost;
}

const Unit* FindClosedGoldBox(const ModelHandlerImpl& model, const Vec3& castlePos) {
    const Unit* nearest = nullptr;
    const auto distance = [&](const Unit* unit) { return LengthXZ(unit->GetPhy()->GetRootPos() - castlePos); };
    for (const Team* team : model.GetTeams()) {
        if (!team || !team->IsMonster()) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit || !unit->GetUnitData()->IsGoldBox() || unit->IsFlagOn(UnitFlag::State_Die)) continue;
            if (!nearest || distance(unit) < distance(nearest)) nearest = unit;
        }
    }
    return nearest;
}

// Between waves the squads fetch the gold box that is still closed nearest the castle.
void DefenseBot::FetchGoldBox(const Vec3& home) {
    if (const Unit* box = FindClosedGoldBox(_model, home)) _orders.SendSquads(box->GetPhy()->GetRootPos());
}

// Only the first ready entry is tried: if no block takes it, the result is false and later entries
// wait. The loop's index outlives it because the order names the entry by category and index.
bool DefenseBot::Place(Category category, const Vec3& near) {
    ISummonInfo* entry = nullptr;
    int index = 0;
    for (; index < kMostEntries; ++index) {
        ISummonInfo* info = _input.GetSummonInfo(category, index);
        if (info && !info->GetButtonInfo()->locked && !info->IsCountMax() && !info->IsOnCool()) {
            entry = info;
            break;
        }
    }
    if (!entry) return false;

    _input.SelectSummon(entry);
    const Setting::MapBlockSetting* best = nullptr;
    Vec3 bestPos;
    for (int x = 0; x < _map.blockCount_x; ++x) {
        for (int z = 0; z < _map.blockCount_z; ++z) {
            const Vec3 pos = _model.GetBlockCenterPosWithFloor(kDefenseWorld, x, z);
            // The cheap distance test goes first, so blocks that are no nearer skip the costlier
            // checks. On a tie the earlier block stays.
            if (best && SqrLengthXZ(pos - near) >= SqrLengthXZ(bestPos - near)) continue;
            if (!_input.CanSummonToBlock(_map.GetBlock(x, z)) || (category != Category::Spell && IsBuiltOn(pos)))
                continue;
            best = _map.GetBlock(x, z);
            bestPos = pos;
        }
    }
    // The selection is dropped whether or not a block was found.
    _input.ClearSelection(false);
    if (best) _orders.Place(category, index, best->_id_x, best->_id_z);
    return best != nullptr;
}

// Neighbouring blocks count too: a solid row of buildings would shut the squads in.
bool DefenseBot::IsBuiltOn(const Vec3& blockCenter) const {
    // With blocks 2 long the limit is 3: a building one block away (2) or diagonal (about 2.83)
    // counts, one two blocks away (4) does not.
    return std::ranges::any_of(_model.GetMyTeam()->GetUnits(), [&](const Unit* unit) {
        return unit && unit->IsFlagOn(UnitFlag::Inborn_NoMove) &&
               LengthXZ(unit->GetPhy()->GetRootPos() - blockCenter) < 1.5f * _map.GetBlockLen_x();
    });
}

}  // namespace Ostrevan::Driving
