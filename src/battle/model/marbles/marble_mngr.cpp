/*
 * Turns amounts of HP and SP into pooled orbs and pays what is absorbed to the teams that are not
 * monsters. Live orbs sit in one list and absorbed amounts in a second, and the nodes of both
 * return to their pools for reuse. UpdatePhy moves the orbs and lets them fill the second list,
 * ApplyMarbleGets hands that list out, and UpdateView retires orbs whose view has ended.
 */
#include "battle/model/marbles/marble_mngr.h"

#include <ranges>

#include "battle/model/common/model_handler.h"
#include "battle/model/marbles/marble_summary.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

namespace {

bool IsAlive(const Unit* unit) {
    return unit && !unit->IsFlagOn(UnitFlag::State_NonAlive);
}

// Orbs fly to the point that missiles aim at.
std::optional<Vec3> TakerPoint(const Unit* taker) {
    if (!IsAlive(taker)) return std::nullopt;
    const Node* anchor = taker->GetUnitData()->missileHitPos;
    // Measured on the view but added to the next physics position: a mark 1.2 above the view's
    // root gives a point 1.2 above where the unit is about to stand.
    const Vec3 offset = anchor ? anchor->Position() - taker->GetView()->GetTrPos() : kZero3;
    return taker->GetPhy()->GetNextRootPos() + offset;
}

}  // namespace

// Defined here, where MarbleSummary is a complete type, as the unique_ptr needs that to delete it.
MarbleMngr::MarbleMngr() = default;
MarbleMngr::~MarbleMngr() = default;

Task MarbleMngr::SetMarbleParamAsync(Node* ingameRootTr, CoroutineTimer* timer) {
    // The summary exists before its lists are filled, so a second call returns at once even while
    // the first is still waiting.
    if (_summary) co_return;
    _summary = std::make_unique<MarbleSummary>(ingameRootTr);
    co_await _summary->MakeMarbleInfosAsync(timer);
}

void MarbleMngr::SetMarbleParam(Node* ingameRootTr) {
    RunToEnd(SetMarbleParamAsync(ingameRootTr, nullptr));
}

void MarbleMngr::ResetMngr() {
    for (Marble* marble : _marbleList) marble->Clear(_getPool);
    _marblePool.Add(_marbleList.PopAll());
    _getPool.Add(_getList.PopAll());
    _marbleSpUpRatio = 0;
}

void MarbleMngr::MakeMarbles(int worldMask, int hp, int sp, const Vec3& pos) {
    if (!_summary) return;
    MakeMarbles(worldMask, _summary->hpMarbleInfos, /*hpUp=*/true, hp, pos);
    MakeMarbles(worldMask, _summary->spMarbleInfos, /*hpUp=*/false, sp, pos);
}

void MarbleMngr::MakeMarbles(int worldMask, const std::vector<MarbleInfo>& marbleInfos, bool hpUp, int amount,
                             const Vec3& pos) {
    // Takes as many of each denomination as fit, from the last to the first: with values 1, 5 and
    // 10, an amount of 27 becomes 10, 10, 5, 1 and 1.
    for (const MarbleInfo& info : marbleInfos | std::views::reverse) {
        // Zero would keep the inner loop running forever, and a negative value would make the
        // amount grow.
        if (info.upValue <= 0) continue;
        for (; amount >= info.upValue; amount -= info.upValue) {
            Marble* marble = _marblePool.MakeItem();
            marble->Set(worldMask, hpUp, info, pos, _nextSoundId++, _getPool);
            _marbleList.Add(marble);
        }
    }
}

void MarbleMngr::UpdatePhy(float interval) {
    if (!_marbleList.GetHead()) return;
    for (const Team* team : LastToFirst(ModelHandler::instance()->GetTeams())) {
        if (team->IsMonster()) continue;
        const std::optional<Vec3> takerPoint = TakerPoint(team->GetLeaderOrBoss());
        for (Marble* marble : _marbleList) {
            if (marble->CanAbsorb(team->GetWorldMask())) marble->UpdatePhy(interval, takerPoint, _getList);
        }
    }
}

void MarbleMngr::ApplyMarbleGets() {
    if (!_getList.GetHead()) return;
    LinkedList<MarbleGet> gets = std::move(_getList);
    for (const Team* team : LastToFirst(ModelHandler::instance()->GetTeams())) {
        if (team->IsMonster()) continue;
        for (const MarbleGet* marbleGet : gets) {
            if (marbleGet->CanAbsorb(team->GetWorldMask())) Give(*marbleGet, *team);
        }
    }
    // Records that matched no team are recycled here as well, so they are not offered again.
    _getPool.Add(gets.PopAll());
}

void MarbleMngr::Give(const MarbleGet& marbleGet, const Team& team) const {
    const auto giveTo = [&](Unit* unit) {
        if (IsAlive(unit)) marbleGet.Apply(unit, _marbleSpUpRatio);
    };
    // HP reaches each living unit of the team unless the setting limits it; SP goes to the leader
    // or boss alone.
    if (marbleGet.IsHpUp() && !Setting::SharedSystemData::instance()->marbleHpUpOnlyForLeader) {
        for (Unit* unit : LastToFirst(team.GetUnits())) giveTo(unit);
    } else {
        giveTo(team.GetLeaderOrBoss());
    }
}

void MarbleMngr::UpdateView(float timeRatio) {
    Marble* prev = nullptr;
    while (Marble* marble = _marbleList.GetNext(prev)) {
        if (marble->UpdateView(timeRatio)) {
            // Moves on only past an orb that stays. After a removal, the node that follows `prev`
            // is already the next one to look at.
            prev = marble;
            continue;
        }
        marble->Clear(_getPool);
        _marblePool.Add(_marbleList.PopNext(prev));
    }
}

}  // namespace Ostrevan::Ingame::Model
