/*
 * Reserves the leader, the Wyvel, a card's units and the saved survivors with ModelHandler.
 * ResetMngr first settles whether the saved data is kept, since both the Wyvel's spawn here and
 * the recall of survivors depend on it. SaveUnits fills that data from the player's team and
 * SummonSavedUnits reads it back. The model pointers come from InitAsync and may be null.
 */
#include "battle/model/summon/summon_deck.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/common/save_data.h"
#include "battle/model/common/summon_args.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/summon/deck_sources.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/i_wyvel_spawner.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/unit_data.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "core/work_slice.h"

namespace Ostrevan::Ingame::Model {

void SummonDeck::ResetMngr() {
    int leaderModelId = 0;
    // With no start place or no leader to pick, the saved data is left as it was.
    if (!_firstMapData || !_firstMapData->leaderStartPos || !TrySelectLeader(leaderModelId)) return;

    SaveData& saved = *SaveData::instance();
    if (saved.HasData()) {
        const SceneMngr* scenes = SceneMngr::instance();
        // Saved units carry over only when the scene asks for them. Otherwise they are dropped
        // here, before the leader's arrival could recall them.
        scenes && scenes->NeedLoadWinData() ? saved.MakeUnitInitializer() : saved.Clear();
    }

    const Node* start = _firstMapData->leaderStartPos;
    ResvLeader(leaderModelId, start->Position(), start->Forward());

    const Team* team = ModelHandler::instance()->GetTeam(_myTeamId);
    IWyvelSpawner* wyvel = team ? team->GetWyvelSpawner() : nullptr;
    // A Wyvel that was dead in the save is not spawned. RecallSurvivors starts its respawn
    // cool-down once the leader is placed.
    if (wyvel && (!saved.HasData() || saved.IsWyvelAlive())) wyvel->Spawn(_firstMapData->wyvelStartPos);
}

Task SummonDeck::ResetMngrAsync(CoroutineTimer* timer) {
    WorkSlice slice(timer);
    co_await slice.Yield();
    ResetMngr();
}

void SummonDeck::SummonLeader(const Vec3& pos, const Vec3& forward) {
    if (int modelId = 0; TrySelectLeader(modelId)) ResvLeader(modelId, pos, forward);
}

bool SummonDeck::TrySelectLeader(int& modelId) {
    if (!_leaderModelId) return false;
    int coSpawnCount = 0;
    _leaderModelId->ResetSpawnable();
    return _leaderModelId->TrySelectRandom(true, modelId, coSpawnCount);
}

void SummonDeck::ResvLeader(int modelId, const Vec3& pos, const Vec3& forward) {
    // The address of _deckCards is passed on and InitSkills reads it later, so this component must
    // still exist when the leader is placed.
    ModelHandler::instance()->ResvSummon({.pos = pos,
                                          .forward = forward,
                                          .modelId = modelId,
                                          .teamId = _myTeamId,
                                          .roleType = RoleType::LeaderOrBoss,
                                          .cardsForLeader = _deckCards.empty() ? nullptr : &_deckCards});
}

void SummonDeck::CardUnits(Unit* leader, int cardIndex) const {
    if (!leader || cardIndex < 0 || cardIndex >= std::ssize(_cardUnitModelIds) || !_cardUnitModelIds[cardIndex]) return;
    const Setting::UnitModelId& models = *_cardUnitModelIds[cardIndex];
    // The two lists run in parallel, and the last model goes first: three ids are taken as 2, 1,
    // 0.
    for (size_t i = models.GetIds().size(); i-- > 0;) {
        if (!models.GetIgnore()[i]) ModelHandler::instance()->ResvSummonByCard(leader, cardIndex, models.GetIds()[i]);
    }
}

void SummonDeck::SaveUnits() {
    SaveData& saved = *SaveData::instance();
    // Cleared first, so that a missing team leaves an empty save and not the last one.
    saved.Clear();
    const Team* team = ModelHandler::instance()->GetMyTeam();
    if (!team) return;

    for (const Unit* unit : team->GetUnits()) {
        // This comes before the check for the dead, so SP and the respawn cool-down are kept even
        // if the leader has fallen.
        if (unit && unit->IsLeaderOrBoss()) {
            saved.SetSp(unit->GetSp() ? unit->GetSp()->GetSp() : 0);
            if (const ISkillCtrl* skills = unit->GetSkillCtrl())
                saved.SetWyvelRespawnCool(skills->GetWyvelRespawnCool());
        }
        if (IsDead(unit)) continue;
        if (unit->IsWyvel()) saved.SetWyvelAlive();
        const bool leaderOrWyvel = unit->IsLeaderOrBoss() || unit->IsWyvel();
        if (leaderOrWyvel || unit->GetCardIndex() >= 0) {
            saved.AddUnit(leaderOrWyvel, unit->GetCardIndex(), unit->GetUnitData()->id, unit->GetStat()->GetHp());
        }
    }
}

void SummonDeck::ClearSavedUnits() {
    SaveData::instance()->Clear();
}

void SummonDeck::SummonSavedUnits(Unit* leader) {
    if (!leader) return;
    for (const SaveUnitData& saved : SaveData::instance()->GetUnitList()) {
        // ResetMngr reserves the leader and the Wyvel, so they are left out. HP is not passed on
        // here; RestoreSavedHp applies it when the unit is placed.
        Node* prefab = saved.leaderOrWyvel ? nullptr : DeckSources::FindUnit(saved.unitDataId);
        if (prefab)
            ModelHandler::instance()->ResvSummonByCard(leader, saved.cardIndex,
                                                       Setting::UnitModelId::GetModelId(prefab));
    }
}

}  // namespace Ostrevan::Ingame::Model
