// The unit manager's share of a step and of a frame.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "battle/model/units/i_detector_ctrl.h"
#include "battle/model/units/i_leader_aura_ctrl.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/i_spawner.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/unit.h"
#include "battle/model/units/unit_ai.h"
#include "battle/model/units/unit_mngr.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/common/view_obj.h"
#include "battle/view/units/unit_view.h"
#include "engine/anim/animator.h"
#include "engine/platform/huge_pages.h"

namespace Ostrevan::Ingame::Model {

namespace {

void FinishAiTurn(Unit* unit) {
    ISkillCtrl* skills = unit->GetSkillCtrl();
    if (skills && !unit->IsFlagOn(UnitFlag::State_DieOrVegetable)) skills->StartPassiveSkills(/*byDamaged=*/false);
    if (IDetectorCtrl* detector = unit->GetDetectorCtrl()) detector->ClearRotationHistory();
}

void RunAiTurn(IUnitAi* ai, Unit* unit) {
    if (!ai || !unit) return;
    ai->UpdateAi(unit);
    FinishAiTurn(unit);
}

// How far ahead of the walk over the table of animator places its entries, and the animators that those entries will
// open, are fetched: in a large army each lies in a line of its own that is not in the cache, and a walk that waits for
// each in turn spends most of its time waiting.
constexpr int kFetchStepAhead = 16;
constexpr int kFetchAnimatorAhead = 8;
// A team smaller than this stays in the cache from one step to the next, and fetching ahead would only cost.
constexpr size_t kFetchFromUnits = 512;

void FetchAnimatorStepsAhead(const std::vector<AnimatorStep*>& steps, int index, float interval) {
    if (index > kFetchStepAhead) __builtin_prefetch(steps[index - kFetchStepAhead]);
    if (index <= kFetchAnimatorAhead) return;
    if (const AnimatorStep* ahead = steps[index - kFetchAnimatorAhead]; ahead && ahead->Opens(interval))
        ahead->FetchAnimator();
}

}  // namespace

void UnitMngr::AdviseHeapForArmy() {
    size_t army = 0;
    for (const Team* team : LastToFirst(_teams)) army += team->GetUnits().size();
    constexpr size_t kHeapAdviseFromUnits = 512;
    if (army < kHeapAdviseFromUnits || army < 2 * _heapAdvisedArmy) return;
    _heapAdvisedArmy = army;
    HugePages::AdviseHeap();
}

void UnitMngr::CountTimer(float elapsedTime) {
    AdviseHeapForArmy();
    for (Team* team : LastToFirst(_teams)) {
        team->CountTimer(elapsedTime);
        const std::vector<UnitStepCounts*>& counts = team->GetStepCounts();
        for (auto walk = LastToFirst(team->GetUnits()); walk != std::default_sentinel; ++walk)
            (*walk)->CountTimer(elapsedTime, *counts[walk.Index()]);
    }
}

// In the order of the walk over every unit, opening only the units whose events are due: passing the others by is what
// their own handling would have done.
void UnitMngr::HandleAnimEvents() {
    for (const Team* team : LastToFirst(_teams)) {
        for (auto walk = LastToFirst(team->GetAnimWorks()); walk != std::default_sentinel; ++walk) {
            if ((*walk)->IsDue()) team->GetUnits()[walk.Index()]->HandleAnimEvents();
        }
    }
}

// In the order of the walk over every unit, from the table of the teams' animator places, so that a step whose clips
// only run on reads no line of the units.
void UnitMngr::UpdateAnims(float interval) {
    for (const Team* team : LastToFirst(_teams)) {
        const std::vector<AnimatorStep*>& steps = team->GetAnimatorSteps();
        const bool fetch = steps.size() >= kFetchFromUnits;
        for (auto walk = LastToFirst(steps); walk != std::default_sentinel; ++walk) {
            if (fetch) FetchAnimatorStepsAhead(steps, walk.Index(), interval);
            (*walk)->Step(interval);
        }
    }
}

// A large army's units, and the controllers that move them, lie each in a line of its own that is out of the cache by
// the time the walk comes to it, and the walk would wait for each in turn: so it fetches the units some way ahead of
// it, and the controllers of those already fetched nearer. A small team stays in the cache from step to step.
void UnitMngr::UpdatePhy(float interval) {
    constexpr int kUnitAhead = 16;
    constexpr int kCtrlAhead = 8;
    constexpr size_t kFetchFromUnits = 512;
    for (const Team* team : LastToFirst(_teams)) {
        const std::vector<Unit*>& units = team->GetUnits();
        const bool fetch = units.size() >= kFetchFromUnits;
        for (auto walk = LastToFirst(units); walk != std::default_sentinel; ++walk) {
            if (const int index = walk.Index(); fetch) {
                if (index >= kUnitAhead && units[index - kUnitAhead]) units[index - kUnitAhead]->FetchPhyLine();
                if (index >= kCtrlAhead && units[index - kCtrlAhead]) units[index - kCtrlAhead]->FetchPhyCtrl();
            }
            (*walk)->UpdatePhy(interval);
        }
    }
}

void UnitMngr::Spawn() {
    for (const Team* team : LastToFirst(_teams)) {
        if (ISpawner* spawner = team->GetSpawner()) spawner->Spawn();
        // Most teams have no unit that spawns, and their units are not visited.
        if (!team->HasUnitSpawners()) continue;
        for (const Unit* unit : LastToFirst(team->GetUnits())) {
            if (ISpawner* spawner = unit->GetSpawner()) spawner->Spawn();
        }
    }
}

void UnitMngr::MakeLeaderAura() {
    for (const Team* team : LastToFirst(_teams)) {
        if (ILeaderAuraCtrl* aura = team->GetLeaderAuraCtrl()) aura->MakeAura();
    }
}

void UnitMngr::UpdateLeaderAi() {
    for (const Team* team : LastToFirst(_teams)) {
        if (!team->IsMonster()) RunAiTurn(_leaderAi, team->GetLeaderOrBoss());
    }
}

void UnitMngr::UpdateBossAi() {
    for (const Team* team : LastToFirst(_teams)) {
        if (team->IsMonster()) RunAiTurn(_bossAi, team->GetLeaderOrBoss());
    }
}

void UnitMngr::UpdateWyvelAi() {
    for (const Team* team : LastToFirst(_teams)) RunAiTurn(_minionAi, team->GetWyvel());
}

void UnitMngr::UpdateMinionAi(int aiTurn, int totalAiTurnCounts) {
    if (!_minionAi) return;
    // A unit's turn is that of its slot, which its id names, unless it never moves and takes the first; on the other
    // turns the walk passes the units of other slots by without reading them.
    const bool bySlot = aiTurn != 0 && totalAiTurnCounts > 0;
    for (const Team* team : LastToFirst(_teams)) {
        for (auto walk = LastToFirst(team->GetUnits()); walk != std::default_sentinel; ++walk) {
            const int slot = walk.Index();
            if (bySlot && slot % totalAiTurnCounts != aiTurn) continue;
            // The first turn reads every slot, and the spots' copies of the flags pass by those whose turn it is not
            // without a visit to them.
            const UnitFlag& flags = bySlot ? (*walk)->GetFlag() : team->GetFlagsOf(slot);
            if (flags.IsOn(NoMinionMask)) continue;
            const int ownTurn = flags.IsOn(UnitFlag::Inborn_NoMove) ? 0 : slot % totalAiTurnCounts;
            if (ownTurn != aiTurn) continue;
            Unit* unit = *walk;

            if (ISquad* squad = unit->GetSquad()) {
                if (squad->GetFirstMemberId() == unit->GetId()) squad->UpdateAi();
            } else {
                _minionAi->UpdateAi(unit);
            }
            FinishAiTurn(unit);
        }
    }
}

void UnitMngr::UpdateView(float elapsedTime, float timeAfterLastPhyUpdate, float timeRatio) {
    View::ViewFrames& frames = View::ViewFrames::Current();
    frames.StartFrame(timeRatio);
    // A ground that moves lifts every unit that stands on it, so then every unit has work.
    if (frames.AreFollowed() && !View::ViewHandler::instance()->HasMovingGround()) {
        UpdateListedUnitViews(elapsedTime, timeAfterLastPhyUpdate, timeRatio);
    } else {
        UpdateEveryUnitView(elapsedTime, timeAfterLastPhyUpdate, timeRatio);
    }
    ISkillCtrl* wyvelSkills = _myWyvel ? _myWyvel->GetSkillCtrl() : nullptr;
    View::ViewHandler::instance()->ShowCannotWyvelSkillFx(wyvelSkills && wyvelSkills->IsCannotWyvelSkillFxOn());
    UpdateBattleUnitCounter();
}

void UnitMngr::UpdateEveryUnitView(float elapsedTime, float timeAfterLastPhyUpdate, float timeRatio) {
    for (Team* team : LastToFirst(_teams)) {
        team->UpdateView();
        for (Unit* unit : LastToFirst(team->GetUnits()))
            unit->UpdateView(elapsedTime, timeAfterLastPhyUpdate, timeRatio);
    }
}

bool UnitMngr::IsListedLiving(const Unit* unit) const {
    const UnitId* id = unit->GetId();
    const Team* team = id && id->valid ? GetTeam(id->teamId) : nullptr;
    return team && id->recordId < std::ssize(team->GetUnits()) && team->GetUnits()[id->recordId] == unit;
}

// Every other unit would find nothing to do, so leaving it out changes nothing; the listed ones are visited in the
// order of the walk over every unit (the teams, then their slots, from the last down), each team after its own frame.
void UnitMngr::UpdateListedUnitViews(float elapsedTime, float timeAfterLastPhyUpdate, float timeRatio) {
    std::vector<View::FramedUnit*>& listed = View::UnitFrameWork::Current().Units();
    const auto leaves = [this](View::FramedUnit* framed) {
        const Unit* unit = static_cast<const Unit*>(framed);
        if (IsListedLiving(unit) && !unit->FrameRests()) return false;
        unit->GetView()->GetUnitParts()->LeaveFrameWork();
        return true;
    };
    _framedUnits.clear();
    for (View::FramedUnit* framed : listed) {
        Unit* unit = static_cast<Unit*>(framed);
        if (IsListedLiving(unit)) _framedUnits.push_back(unit);
    }
    const auto walkOrder = [](const Unit* unit) { return std::pair(unit->GetId()->teamId, unit->GetId()->recordId); };
    std::ranges::sort(_framedUnits, std::ranges::greater(), walkOrder);

    size_t next = 0;
    for (Team* team : LastToFirst(_teams)) {
        team->UpdateView();
        for (; next < _framedUnits.size() && _framedUnits[next]->GetId()->teamId >= team->GetTeamId(); ++next) {
            // An earlier unit's frame may have ended this one's life.
            Unit* unit = _framedUnits[next];
            if (IsListedLiving(unit)) unit->UpdateView(elapsedTime, timeAfterLastPhyUpdate, timeRatio);
        }
    }
    std::erase_if(listed, leaves);
}

void UnitMngr::UpdateBattleUnitCounter() {
    if (!std::exchange(_badBattleUnitCount, false)) return;
    int myTeamCount = 0;
    int monsterCount = 0;
    for (Team* team : LastToFirst(_teams))
        (team->IsMonster() ? monsterCount : myTeamCount) += team->GetBattleUnitCount();
    View::ViewHandler::instance()->ShowBattleUnitCounts(myTeamCount, monsterCount);
}

}  // namespace Ostrevan::Ingame::Model
