// How an attempt ends: boxes, revival offers, the revival itself and the result screen.

#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/summon/summon_deck.h"
#include "battle/model/summon/summon_to_input.h"
#include "battle/model/units/unit.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "battle/view/units/unit_view.h"
#include "battle/view/view_handler_impl.h"
#include "core/tables/db_ingame_rule.h"

namespace Ostrevan::Ingame::Model {

namespace {

// Accepts null, and leaves a unit that is already dying alone so that it isn't killed twice.
void KillIfAlive(Unit* unit) {
    if (unit && !unit->IsFlagOn(UnitFlag::State_Die)) unit->Kill();
}

}  // namespace

int ModelHandlerImpl::GetPlaySeconds() {
    return ToInt(GetPlayTime());
}

// Only notes that the reward was obtained; `ReportMimic` sends it when the result is due. Once a
// result is decided nothing is noted any more.
void ModelHandlerImpl::GetMimicReward(const Vec3& /*mimicPos*/) {
    if (!_result.resvdOnMimicResponse && !_result.winOnRevival && !_result.sent) _result.mimicObtained = true;
}

void ModelHandlerImpl::GetBoxReward(int boxIndex, const Vec3& boxPos) {
    // A result counts as decided while it waits for the mimic answer, while a win waits behind the
    // revival offer, and after it was sent. Boxes touched then give nothing, but the count on view
    // is still brought up to date.
    const bool decided = _result.resvdOnMimicResponse || _result.winOnRevival || _result.sent;
    if (!decided && _mngrs->boxMngr.OpenBox(boxIndex, GetPlaySeconds())) {
        _viewHandler->AddToBag(boxPos, _mngrs->boxMngr.GetReward(boxIndex));
    }
    UpdateBoxCount();
}

void ModelHandlerImpl::GetBoxGold(int /*goldBoxIndex*/, const Vec3& /*boxPos*/) {}

void ModelHandlerImpl::KillBoss() {
    KillIfAlive(_mngrs->unitMngr.GetMyBoss());
}

void ModelHandlerImpl::KillLeader() {
    KillIfAlive(_mngrs->unitMngr.GetMyLeader());
}

void ModelHandlerImpl::KillWyvel() {
    KillIfAlive(_mngrs->unitMngr.GetMyWyvel());
}

void ModelHandlerImpl::KillMinions() {
    const Team* myTeam = GetMyTeam();
    if (!myTeam) return;
    for (Unit* unit : LastToFirst(myTeam->GetUnits())) {
        // Units that match the ignore mask are spared.
        if (!unit->IsFlagOn(KillMinionIgnoreMask)) unit->Kill();
    }
}

void ModelHandlerImpl::Withdraw() {
    // Must be set before `ShowResult`, because `OfferRevival` reads it: a player who withdraws is
    // offered no revival.
    _result.withdrew = true;
    if (_mngrs->sprinterMngr) _mngrs->sprinterMngr->KillPlayer();
    ShowResult(false, nullptr);
}

void ModelHandlerImpl::ShowResult(bool win, ResultResponse resultResponse) {
    if (_result.resvdOnMimicResponse || _result.sent) return;
    // A win that comes while the offer is open is only remembered; `ReviveLeader` shows it if the
    // player accepts. The clock needs no pause here, as the defeat that opened the offer has
    // stopped it.
    if (win && _result.isRevivalPopupOn) {
        _result.winOnRevival = true;
        return;
    }
    PauseClock();
    // Comes before the saved units are touched, so a defeat that may yet be undone doesn't clear
    // them.
    if (!win && OfferRevival(resultResponse)) return;

    const SceneMngr* scenes = SceneMngr::instance();
    if (win && scenes && scenes->NeedSaveWinData()) {
        SummonDeck::SaveUnits();
    } else {
        SummonDeck::ClearSavedUnits();
    }
    if (!ReportMimic(win, resultResponse)) DoShowResult(win, std::move(resultResponse));
}

void ModelHandlerImpl::DoShowResult(bool win, ResultResponse resultResponse) {
    _result.resvdOnMimicResponse = false;
    // Set before the report, so that a callback answering at once already finds the result marked
    // as sent.
    _result.sent = true;
    _result.defeatOn = !win;
    // `ReportResult` takes the response by value, so it is still there to be called below when
    // nothing was reported.
    if (ReportResult(win, resultResponse)) return;
    if (resultResponse) {
        resultResponse(true);
    } else {
        ShowResultScreen(win, /*isGoldLimited=*/false);
    }
}

void ModelHandlerImpl::ShowResultScreen(bool win, bool isGoldLimited, int pointChange) {
    _viewHandler->ShowResult(win, _mngrs->boxMngr.GetGolds(), _mngrs->boxMngr.GetBoxOpenTimes(),
                             _result.leaderRevivedCount,
                             /*canRevive=*/!win && CanReviveLeader(), isGoldLimited, pointChange);
}

// Empty while the battle is undecided. An open revival offer counts as a defeat, even when a win
// is already waiting behind it.
std::optional<bool> ModelHandlerImpl::GetWin() const {
    if (_result.sent) return !_result.defeatOn;
    if (_result.isRevivalPopupOn) return false;
    return std::nullopt;
}

bool ModelHandlerImpl::CanReviveLeader() const {
    // A leader who fell off the map leaves no place to be revived at.
    if (!(_result.canReviveLeaderByAd || _result.canReviveLeaderByGem) || !HasMyLeaderDeadPos()) return false;
    const SceneMngr* scenes = SceneMngr::instance();
    return scenes && scenes->CanRevive();
}

// True while an offer is open. A refusal comes back to `ShowResult` with the offer still marked, and so passes through.
bool ModelHandlerImpl::OfferRevival(const ResultResponse& resultResponse) {
    if (_result.withdrew || _result.isRevivalPopupOn || !CanReviveLeader()) return false;
    _result.isRevivalPopupOn = true;
    _revivalResponse = resultResponse;
    const auto offer = [&](bool& isAvailable, bool withAd) {
        // Each kind of offer is used up as it is made. If both are available, the first death
        // offers the ad, the second the gem, and a third goes straight to the result. The gem also
        // follows at once if the ad popup can't be shown.
        if (!std::exchange(isAvailable, false)) return false;
        RevivalHandlers& handlers = _revivalHandlers[withAd ? 0 : 1];
        return _viewHandler->ShowRevivalPopup(GetPlaySeconds(), withAd, /*withGem=*/!withAd, std::move(handlers.yes),
                                              std::move(handlers.no));
    };
    return offer(_result.canReviveLeaderByAd, true) || offer(_result.canReviveLeaderByGem, false);
}

// Needs to run before the first offer. There are two equal pairs, index 0 for the ad and 1 for the
// gem, because showing a popup moves its pair away.
void ModelHandlerImpl::MakeRevivalHandlers() {
    for (RevivalHandlers& handlers : _revivalHandlers) {
        handlers.yes = WhileAlive([this] { ReviveLeader(); });
        handlers.no = WhileAlive([this] { ShowResult(false, _revivalResponse); });
    }
}

void ModelHandlerImpl::ReviveLeader() {
    // Cleared first, so that the next defeat can make a new offer and a remembered win isn't held
    // back again.
    _result.isRevivalPopupOn = false;
    UnitMngr& units = _mngrs->unitMngr;
    if (!units.HasMyLeaderDeadPos()) return;
    ++_result.leaderRevivedCount;

    const Unit* deadLeader = units.GetMyLeader();
    if (IActionCtrl* actions = deadLeader ? deadLeader->GetActionCtrl() : nullptr) {
        actions->RecvAnimEvent(Setting::AnimEventType::DieEnd, 0, 0);
    }
    // The steps up to the stun work with the old leader, which was fetched before the new one is
    // summoned.
    units.SpawnerOnOff(units.GetMyWorldMask(), true, /*byUnitEvent=*/true);
    StunMonstersForRevival(deadLeader);
    // A defence battle's leader is its castle, which the deck does not hold: it is built again where it stood.
    if (_summonToInput) {
        _summonToInput->SummonCastle();
    } else {
        _summonDeck->SummonLeader(units.GetMyLeaderDeadPos(), units.GetMyLeaderDeadForward());
    }

    _viewHandler->HideResult();
    // Without this `ShowResult` would turn away every later result, including the remembered win
    // below.
    _result.defeatOn = _result.sent = false;
    _mngrs->playTime.AddTime(DbIngameRule::RevivalTimeBonus);
    ResumeClock();
    if (_result.winOnRevival) ShowResult(true, nullptr);
}

// Gives the revived leader a moment before the monsters fall on it again.
void ModelHandlerImpl::StunMonstersForRevival(const Unit* deadLeader) {
    UnitMngr& units = _mngrs->unitMngr;
    // The radius comes from the rule named for a kill range, but here it bounds the stun; nothing
    // is killed.
    const float radius = DbIngameRule::instance()->GetValue(IngameRule::LeaderRevival_KillRange);
    const float stunTime = DbIngameRule::instance()->GetValue(IngameRule::LeaderRevival_RoamerStunTime);
    View::UnitAnimCtrl* anim = deadLeader ? deadLeader->GetView()->GetAnim() : nullptr;
    units.StunMonsters(units.GetMyWorldMask(), units.GetMyTeamId(), units.GetMyLeaderDeadPos(), radius, stunTime,
                       anim ? anim->GetMonsterStunParamWhenRevive() : nullptr, /*includeBoss=*/false,
                       /*includeRoamers=*/false, /*includeTraps=*/false);
    // Roamers are left out of the stun above and handled here instead, with the same time but
    // without a radius, so distance from the leader plays no part.
    units.RestartRoamers(units.GetMyWorldMask(), stunTime, anim ? anim->GetRoamerStunParamWhenRevive() : nullptr);
}

void ModelHandlerImpl::Quit() {
    if (View::IBattleUi* ui = View::IBattleUi::instance()) ui->Quit();
}

}  // namespace Ostrevan::Ingame::Model
