/*
 * Keeps the table of teams by slot and carries units into and out of it. MakeTeam fills a slot,
 * MakeUnit has a team build a unit, AddUnitToTeam makes that unit join, and DestroyUnit takes it
 * out again. The last two also keep the pointers to my leader, wyvel, boss and goal in step with
 * the camera and the boss room, so joining and leaving must go through them.
 */
#include "battle/model/units/unit_mngr.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/unit.h"
#include "battle/model/units/unit_counter.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/units/anim_event_recver.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

UnitMngr::UnitMngr(const Setting::TutorialData* tutorialData, IUnitAi* leaderAi, IUnitAi* bossAi, IUnitAi* minionAi,
                   bool camFollowLeader)
    : _tutorialData(tutorialData),
      _leaderAi(leaderAi),
      _bossAi(bossAi),
      _minionAi(minionAi),
      _camFollowLeader(camFollowLeader),
      _skillSummaryMngr(std::make_unique<SkillSummaryMngr>()),
      _unitCounterMngr(std::make_unique<UnitCounterMngr>()),
      _recvdPool(std::make_unique<View::AnimEventRecver::RecvdPool>()) {}

// Members die in reverse order of declaration, so _teamStore goes before the summary manager, the
// counter manager and the pool, to which the teams hold raw pointers.
UnitMngr::~UnitMngr() = default;

// The teams keep their slots and are only emptied. Going through DestroyUnit is what clears the
// role pointers, the boss room and the camera target.
void UnitMngr::ResetMngr() {
    _bossWasSpawned = false;
    _hasMyLeaderDeadPos = false;
    _myLeaderDeadStartPos = _bossDeadPos = kZero3;
    for (Team* team : LastToFirst(_teams)) {
        for (Unit* unit : LastToFirst(team->GetUnits())) DestroyUnit(unit);
        team->Reset();
    }
    _badBattleUnitCount = true;
}

Team* UnitMngr::MakeTeam(int worldMask, int allianceId, int teamId, TeamType teamType, bool monster,
                         std::string_view teamName) {
    if (teamId < 0) return nullptr;
    // The gap is filled with null slots: id 5 in a table of one slot grows it to six and leaves 1
    // to 4 empty.
    if (teamId >= std::ssize(_teams)) _teams.resize(teamId + 1);
    _teamStore.push_back(std::make_unique<Team>(_tutorialData, worldMask, allianceId, teamId, teamType, monster,
                                                _recvdPool.get(), teamName));
    Team* team = _teams[teamId] = _teamStore.back().get();
    team->SetSkillSummaryMngr(_skillSummaryMngr.get());
    team->SetUnitCounterMngr(_unitCounterMngr.get());
    ModelHandler::instance()->AttachTeamCtrls(team);
    if (team->IsMyTeam()) {
        _myWorldMask = worldMask;
        _myTeamId = teamId;
    }
    _badBattleUnitCount = true;
    return team;
}

Team* UnitMngr::MakeTeam(int worldMask, int allianceId, TeamType teamType, bool monster, std::string_view teamName) {
    // The new id is one past the last slot, so ids of destroyed teams are not reused here. With
    // teams 1 and 2 made and 1 destroyed, the next is 3.
    return MakeTeam(worldMask, allianceId, static_cast<int>(_teams.size()), teamType, monster, teamName);
}

void UnitMngr::DestroyTeam(int teamId) {
    Team* team = GetTeam(teamId);
    if (!team) return;
    // The units go while the team is still in its slot, because DestroyUnit finds the team by id.
    // With the slot cleared first, it would return early and leave the role pointers set.
    for (Unit* unit : LastToFirst(team->GetUnits())) DestroyUnit(unit);
    _teams[teamId] = nullptr;
    team->Destroy();
    _badBattleUnitCount = true;
}

Team* UnitMngr::GetTeam(int teamId) const {
    return teamId >= 0 && teamId < std::ssize(_teams) ? _teams[teamId] : nullptr;
}

Unit* UnitMngr::GetUnit(UnitId* id) const {
    if (!id || !id->valid) return nullptr;
    if (const Team* team = GetTeam(id->teamId)) return team->GetUnit(id);
    // The team is gone, so the caller's id is marked invalid and its next lookup ends at the first
    // check.
    id->valid = false;
    return nullptr;
}

Setting::UnitModelId* UnitMngr::RegisterUnitPrefabs(int teamId, const Setting::UnitPrefab* prefabData,
                                                    const std::vector<int>& coSpawnCounts,
                                                    const std::vector<int>& spawnWeights, int initPoolSize) {
    Team* team = GetTeam(teamId);
    return team ? team->RegisterUnitPrefabs(prefabData, coSpawnCounts, spawnWeights, initPoolSize) : nullptr;
}

void UnitMngr::RegisterDefenseSetting(int teamId, Setting::DefenseSetting* defenseSetting) {
    Team* team = GetTeam(teamId);
    if (!team || !defenseSetting) return;
    team->ResolveDefenseSpells(defenseSetting);
    team->RegisterDefenseTraps(defenseSetting);
}

Unit* UnitMngr::MakeUnit(int modelId, int teamId, bool isLeaderOrBoss, bool isMinionTrapMob, int level,
                         float maxHpRatio) {
    Team* team = GetTeam(teamId);
    return team ? team->MakeUnit(modelId, isLeaderOrBoss, isMinionTrapMob, level, maxHpRatio) : nullptr;
}

void UnitMngr::AddUnitToTeam(Unit* unit, int teamId, int ingameId, RoleType roleType, bool goal, int level) {
    Team* team = GetTeam(teamId);
    if (!unit || !team) return;
    team->AddUnit(unit, ingameId, roleType, level);
    SetBadBattleUnitCount(team);

    if (unit->IsLeaderOrBoss() && team->IsMonster()) {
        if (unit->IsMyBoss()) {
            // Only my boss is remembered here, while the camera and the boss room below also
            // answer to others.
            _myBoss = unit;
            _bossWasSpawned = true;
        }
        if (unit->IsBoss()) View::ViewHandler::instance()->SetCameraBoss(unit->GetView()->GetTr());
        ShowBossRoom(*team, true);
    } else if (unit->IsMyLeader()) {
        _myLeader = unit;
        if (_camFollowLeader) View::ViewHandler::instance()->SetCameraDefaultTarget(unit->GetView()->GetTr());
    } else if (unit->IsMyWyvel()) {
        _myWyvel = unit;
    }

    // A goal boss keeps its place until it is dead or vegetable. Any other goal gives way to the
    // next unit that joins as one.
    const bool goalIsLivingBoss = _myGoal && _myGoal->IsBoss() && !_myGoal->IsFlagOn(UnitFlag::State_DieOrVegetable);
    if (goal && !goalIsLivingBoss) _myGoal = unit;
}

void UnitMngr::DestroyUnit(Unit* unit) {
    if (!unit) return;
    const UnitId* id = unit->GetId();
    if (!id || !id->valid) {
        // It was made but never joined, like a missile's passenger whose thrower is gone.
        if (Team* maker = unit->GetMakerTeam()) maker->DestroyUnit(unit);
        return;
    }
    Team* team = GetTeam(id->teamId);
    if (!team) {
        unit->Destroy();
        return;
    }
    team->DestroyUnit(unit);

    // The unit is still read after its team has destroyed it, so Team::DestroyUnit must leave the
    // object readable.
    if (unit->IsLeaderOrBoss() && team->IsMonster()) {
        if (unit == _myBoss) _myBoss = nullptr;
        ShowBossRoom(*team, false);
    } else if (unit == _myLeader) {
        _myLeader = nullptr;
        if (_camFollowLeader) View::ViewHandler::instance()->SetCameraDefaultTarget(nullptr);
    } else if (unit == _myWyvel) {
        _myWyvel = nullptr;
    }
    // Outside the chain above, since the goal may also be the boss or the leader.
    if (unit == _myGoal) _myGoal = nullptr;
}

void UnitMngr::ShowBossRoom(const Team& team, bool onOff) {
    ModelHandler::instance()->ActivateBossRoom(team.GetWorldMask(), onOff);
    View::ViewHandler::instance()->ActivateBossRoomFx(team.GetTeamId(), onOff);
}

void UnitMngr::SetBadBattleUnitCount(Team* team) {
    if (!team) return;
    // Both marks are needed: this one is for the team's own count, the next makes
    // UpdateBattleUnitCounter sum the teams again.
    team->SetBadBattleUnitCount();
    _badBattleUnitCount = true;
}

Unit* UnitMngr::GetLeaderOrBoss(int worldMask, bool monster) const {
    for (const Team* team : LastToFirst(_teams)) {
        // The matching team in the highest slot alone gives the answer, null included.
        if (team->IsMonster() == monster && team->SharesWorld(worldMask)) return team->GetLeaderOrBoss();
    }
    return nullptr;
}

void UnitMngr::SetMyLeaderDeadPos(const Vec3& pos, const Vec3& forward) {
    _myLeaderDeadPos = FlatXZ(pos);
    _myLeaderDeadForward = forward;
    _hasMyLeaderDeadPos = true;
}

// The body is followed for as long as the leader is not destroyed. After that comes the start
// position of the death, not the flattened one from SetMyLeaderDeadPos, and it is zero if none was
// set since the reset.
Vec3 UnitMngr::GetMyLeaderPos() const {
    return _myLeader ? _myLeader->GetPhy()->GetRootPos() : _myLeaderDeadStartPos;
}

Vec3 UnitMngr::GetBossPos() const {
    return _myBoss ? _myBoss->GetPhy()->GetRootPos() : _bossDeadPos;
}

}  // namespace Ostrevan::Ingame::Model
