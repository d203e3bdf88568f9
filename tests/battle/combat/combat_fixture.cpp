/*
 * Builds the small battle that the combat tests share and the helpers that act on it. SetUp lays
 * out the map, starts the battle and adds the leader; tests then add units, build impacts and
 * either land them at once with Hit or reserve them and run steps. Impact data is kept by the
 * fixture, because a reserved deal refers to it by pointer. Things to show carry a label, by which
 * they are found again under the root.
 */
#include "battle/combat/combat_fixture.h"

#include "battle/model/units/buff_id_maker.h"
#include "battle/view/alerts/alert_sector.h"
#include "core/go_pool.h"
#include "engine/scene/register_components.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr int kBlocks = 16;
constexpr int kBossRoomBlocks = 3;

// Marks what a test has made to be shown.
struct Label : Component {
    std::string name;
    OSV_FIELDS(name)
};

}  // namespace

void CombatTest::SetUp() {
    RegisterComponents<Label>();
    std::vector rows(kBlocks, std::string(kBlocks, '.'));
    // Turns the last three blocks of the first three rows into the boss room, the corner where
    // Boss and EnterBossRoom put their units.
    for (int row = 0; row < kBossRoomBlocks; ++row)
        rows[row].replace(kBlocks - kBossRoomBlocks, kBossRoomBlocks, kBossRoomBlocks, 'B');
    SetMap(rows);
    Start();
    // EditLeader is virtual, so a derived fixture can shape the leader before it is spawned.
    leader = &Add(
        kPlayers, {-13, 0, -13}, [this](UnitData& data) { EditLeader(data); }, RoleType::LeaderOrBoss);
}

Unit& CombatTest::Add(int teamId, const Vec3& pos, const Edit& edit, RoleType role) {
    Testing::UnitKit kit("Dummy");
    UnitData& data = kit.Dummy().data();
    data.hp = ToInt(kHp);
    data.atk = 100;
    data.bodyRadius = data.navRadius = 0.5f;
    // The edit runs after the common values are set, so a test can override any of them.
    if (edit) edit(data);
    Unit& unit = *Spawn(kit, teamId, pos, role);
    // Sets the place again after spawning, so that tests can rely on exact distances.
    unit.GetPhy()->ResetRootPos(pos);
    return unit;
}

Unit& CombatTest::Boss() {
    return Add(kMonsters, {14, 0, 14}, {}, RoleType::LeaderOrBoss);
}

void CombatTest::EnterBossRoom() {
    leader->GetPhy()->ResetRootPos({12, 0, 12});
    Step();
}

void CombatTest::RaiseWallAtZ(float z) {
    const int tileZ = model->GetTileIdForPos(kWorld, false, z, false);
    for (int x = 0; x <= model->GetTileMaxX(kWorld); ++x)
        model->ChangeTile(kWorld, x, tileZ, false, false, false, this);
    Step();
}

// A chance of 0 does not keep an impact from landing; the tests' hits count on that.
ImpactParam CombatTest::Impact(Setting::ImpactType type, float value, float duration) {
    ImpactParam impact = Testing::UnitKit::Impact(type, value, duration);
    impact.chance = 0;  // As content leaves it.
    return impact;
}

ImpactParam CombatTest::Throw(Setting::ImpactType type) {
    ImpactParam impact = Impact(type, 0, 0.5f);
    impact.curveId = kArcCurve;
    impact.speed = 4;
    impact.height = 1;
    return impact;
}

ImpactParam CombatTest::ToEnemies(ImpactParam impact) {
    impact.toTarget = false;
    impact.toEnemies = true;
    return impact;
}

// In a stat buff, a height of 1 makes the value a multiplier: 0.3 gives 1.3 times the stat instead
// of 0.3 more. Throw uses the same field for a real height.
ImpactParam CombatTest::Multiplying(ImpactParam impact) {
    impact.height = 1;
    return impact;
}

ImpactData& CombatTest::Area(ImpactAreaShape shape, float radiusOrLength, float angleOrWidth,
                             const ImpactParam& impact) {
    // Adding to the end of a deque leaves references to its other elements valid, so a test may
    // hold several hits at a time. In a vector, a later hit could move the earlier ones.
    ImpactData& data = _hits.emplace_back();
    data.impactArea = {shape, radiusOrLength, angleOrWidth};
    data.impacts = {impact};
    return data;
}

// Takes one buff id for each impact, then applies the deal without waiting for a step. Without a
// target the hit is placed at the dealer.
void CombatTest::Hit(Unit& dealer, Unit* target, const ImpactData& data) {
    const int64_t buffIdMin = model->GetBuffIdMaker().AssignId(static_cast<int>(data.impacts.size()));
    model->ResvDeal(&dealer, target, &data, buffIdMin, Pos(target ? *target : dealer));
    model->ApplyDeals();
}

GoPool* CombatTest::MakePool(const std::string& name) {
    Node* prefab = Templates::Create(name);
    // The label goes on the prefab before the pool is made from it, so that its copies can be
    // found by name.
    prefab->AddComponent<Label>()->name = name;
    return GoPool::Make(prefab, root);
}

GoPool* CombatTest::MakeAlertPool(const std::string& name) {
    GoPool* pool = MakePool(name);
    pool->GetPrefab()->AddComponent<View::AlertSector>();
    return pool;
}

Setting::FxParam CombatTest::MakeFx(const std::string& name) {
    Setting::FxParam fx;
    fx.objPool = MakePool(name);
    fx.prefab = fx.objPool->GetPrefab();
    fx.anchor = Setting::FxAnchor::Center;
    fx.duration = 1;
    return fx;
}

std::vector<Node*> CombatTest::Shown(const std::string& name) const {
    std::vector<Node*> nodes;
    for (const Label* label : root->GetComponentsInChildren<Label>()) {
        if (label->name == name) nodes.push_back(label->node());
    }
    return nodes;
}

// Heals the unit as it reads, so each call gives the loss since the last one, and repeated hits do
// not add up to a death.
float CombatTest::TakeLoss(Unit& unit) {
    Stat& stat = *unit.GetStat();
    const float loss = stat.GetMaxHp() - stat.GetHp();
    stat.SetHp(stat.GetMaxHp());
    return loss;
}

}  // namespace Ostrevan::Ingame::Model
