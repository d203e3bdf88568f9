/*
 * Wires the buttons of the three result faces, fills in the league figures and shows the one face
 * that fits the outcome. Quit and retry pass through TakeClick, raise _waitOnExit and call the
 * handler given to SetButtonHandlers; further clicks are then refused until ClearWaitOnExit or the
 * next enable. What the defeat face offers depends on whether the scene can change points, on the
 * league retry state and on the tutorial.
 */
#include "battle/ui/results/ingame_result_multi.h"

#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/hud/icon_level.h"
#include "battle/ui/results/league_player.h"
#include "battle/ui/results/map_tutorial_ingame_result.h"
#include "battle/ui/results/play_reward_ctrl.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;

namespace {

bool ChangesPoints() {
    const SceneMngr* scenes = SceneMngr::instance();
    return scenes && scenes->CanPointChange();
}

}  // namespace

void IngameResultMulti::OnCreate() {
    for (const Win* face : Faces()) {
        AddClick(face->ok, this, [this] { OnClickQuit(); });
        // The tutorial hears of the OK button through ButtonEnabled, when a face's button tween
        // has finished.
        if (face->buttonTween) face->buttonTween->onFinished.Add(this, [this] { ButtonEnabled(); });
    }
    AddClick(_defeat.retry, this, [this] { OnClickRetry(); });
    AddClick(_defeat.deck, this, [this] { OnClickDeck(); });
}

void IngameResultMulti::OnEnable() {
    ClearWaitOnExit();
    SetActive(_ingameDeck, false);
}

void IngameResultMulti::OnDisable() {
    // The handle is emptied before the call, so a later disable tells the tutorial nothing unless
    // SetTutorial is called again.
    if (MapTutorialIngameResult* tutorial = std::exchange(_tutorial, nullptr)) tutorial->ResultDisabled();
}

void IngameResultMulti::SetButtonHandlers(Action quitHandler, Action retryHandler) {
    _quitHandler = std::move(quitHandler);
    _retryHandler = std::move(retryHandler);
}

void IngameResultMulti::SetLeaguePlayerInfo(const std::string& userName, int tierId, int point,
                                            const std::string& enemyName, int enemyTierId, int enemyPoint) {
    for (const Win* face : Faces()) {
        if (face->myLeagueInfo) face->myLeagueInfo->Set(userName, tierId, point);
        if (face->enemyLeagueInfo) face->enemyLeagueInfo->Set(enemyName, enemyTierId, enemyPoint);
    }
}

void IngameResultMulti::ShowResult(bool win, const std::string& playTime, bool /*canRevive*/) {
    ButtonsOnOff(true);
    const DataMngr* data = DataMngr::instance();
    const Win* shown = &_defeat;
    // A win without a reward, or without a data manager, gets the plain face.
    if (win) shown = data && data->HasReward() ? &_win : &_noRewardWin;

    win ? ShowResultWin(*shown, playTime) : ShowResultDefeat(_defeat, playTime);
    for (const Win* face : Faces()) SetActive(face->root, face == shown);
}

void IngameResultMulti::ShowResultWin(const Win& face, const std::string& playTime) const {
    // Where points cannot change, the face keeps what SetLeaguePlayerInfo put there.
    if (ChangesPoints() && face.myLeagueInfo && DataMngr::instance()) {
        const LeagueStanding standing = LeagueStanding::OfPlayer();
        face.myLeagueInfo->SetTierPoint(standing.tierId, standing.point, standing.pointUp);
    }
    SetText(face.time, playTime);
}

void IngameResultMulti::ShowResultDefeat(const Defeat& face, const std::string& playTime) const {
    // Null when the scene cannot change points or there is no data manager. The point change is
    // then disabled and the try count is 0.
    const DataMngr* league = ChangesPoints() ? DataMngr::instance() : nullptr;
    if (league) SetText(face.pointChange, FormatText("({0})", league->leaguePointUp));
    Enable(face.pointChange, league != nullptr);
    SetText(face.time, playTime);
    if (face.tryCount) face.tryCount->SetCount(league ? league->leagueRetryCount : 0);

    // Where points can change, the data manager must allow the retry, and a missing manager counts
    // as a refusal. Elsewhere a retry is offered unless a tutorial is attached.
    const bool mayRetry = ChangesPoints() ? league && league->CanLeagueRetry() : !_tutorial;
    SetActive(face.retry, mayRetry);
    SetActive(face.deck, mayRetry);
    SetActive(face.lastChance, mayRetry && league && league->NeedLeagueRetryAd());
}

Node* IngameResultMulti::GetActiveOkButton() const {
    for (const Win* face : Faces()) {
        if (face->ok && face->ok->node()->IsActiveInTree()) return face->ok->node();
    }
    return nullptr;
}

void IngameResultMulti::ButtonsOnOff(bool onOff) {
    for (Button* button : {_win.ok, _noRewardWin.ok, _defeat.ok, _defeat.retry, _defeat.deck}) Enable(button, onOff);
}

bool IngameResultMulti::TakeClick() {
    // The tooltip closes even when the click is then refused.
    if (_rewardCtrl) _rewardCtrl->HideRewardTooltip();
    return !_waitOnExit;
}

void IngameResultMulti::OnClickQuit() {
    if (!TakeClick() || !_quitHandler) return;
    // Raised before the handler runs, so a handler that fails at once can call ClearWaitOnExit
    // without having that undone here.
    _waitOnExit = true;
    ButtonsOnOff(false);
    Call(_quitHandler);
}

void IngameResultMulti::OnClickRetry() {
    if (!TakeClick() || !_retryHandler) return;
    _waitOnExit = true;
    Call(_retryHandler);
}

void IngameResultMulti::OnClickDeck() {
    // Opening the deck is no exit: the flag stays down, so quit and retry still work afterwards.
    if (TakeClick()) SetActive(_ingameDeck, true);
}

void IngameResultMulti::ButtonEnabled() {
    if (_tutorial) _tutorial->ResultOkEnabled();
}

}  // namespace Ostrevan::Ingame::UI
