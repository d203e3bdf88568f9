/*
 * Turns the loaded profile and the cached player data into what the lobby shows: badges, timers,
 * button locks and the background effects. OnUserDataLoaded refreshes the caches first and the
 * displays after them, then starts the login rewards. From then on the badges are worked out anew
 * on each pass instead of being stored, and UpdatingUI runs such a pass once a second through
 * UpdateTimeUI. The character, talent and growth badges are outside that pass, so a change to them
 * shows only when their own methods are called.
 */
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/grid.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/ui_root.h"
#include "outgame/progression/lobby/play_mode_button_list_view_v2.h"
#include "outgame/screens/buff_icon.h"
#include "outgame/shell/loaded_user.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "outgame/shell/outgame_ui.h"
#include "outgame/shell/widgets/render_queue.h"
#include "player/quests/quest_cache_ctrl.h"

namespace Ostrevan::Outgame {

namespace {

constexpr int kLastLevelWithoutGrowth = 3;

// A badge the scene does not hold counts as not shown, so callers may pass a null handle.
bool IsShown(const Node* badge) {
    return badge && badge->IsActive();
}

}  // namespace

void OutgameCtrlV2::OnUserDataLoaded() {
    if (DataMngr* data = DataMngr::instance()) {
        data->ResetComposableItems();
        data->ResetComposableCards();
        // The weekday event needs the network time, which a start-up screen asks for as it closes.
        if (!GetModeCtrl(Mode::LegalAgree)) data->CheckEventTime();
    }
    if (QuestCacheCtrl* quests = QuestCacheCtrl::instance()) quests->Reload();
    // The locks are collected again from this node before they are updated, because
    // UpdateButtonLocks works only on the collected set.
    _buttonLocks = ButtonLockV2::GetButtonLocks(node());
    UpdateButtonLocks();
    UpdateStageButtons();
    UpdateTimeUI();
    StartLoginReward();
}

void OutgameCtrlV2::UpdateButtonLocks() {
    ButtonLockV2::UpdateButtonLocks(_buttonLocks);
}

void OutgameCtrlV2::UpdateStageButtons() {
    if (!_playMode) return;
    if (_curMode == Mode::Lobby) _playMode->Set(kMainStageType);
    if (_curMode == Mode::Tower) _playMode->Set(kTowerStageType);
    if (_curMode == Mode::Sprint) _playMode->Set(kSprintStageType);
}

// Has no end of its own; it runs until whoever holds the task stops it. The first pass comes at
// once, before the first wait.
Task OutgameCtrlV2::UpdatingUI() {
    for (;;) {
        UpdateTimeUI();
        co_await Seconds(1);
    }
}

void OutgameCtrlV2::UpdateTimeUI() {
    // Outside the lobby nothing is refreshed, so its badges keep their last state until a pass
    // runs there again.
    if (_curMode != Mode::Lobby) return;
    UpdateBuff();
    UpdateShop();
    UpdateItemCompose();
    UpdateCardCompose();
    UpdateAds();
    UpdateMoreGame();
    UpdateAttendance();
    UpdateQuest();
    UpdateMenu();  // It sums up the two before it.
    UpdateTimeReward();
    UpdateEnergyGift();
}

void OutgameCtrlV2::UpdateBuff() {
    User* user = LoadedUser();
    ShowBuffIcon(user ? user->GetBuff_Atk() : nullptr, _buffAtkIcon, _buffAtkTimer);
    ShowBuffIcon(user ? user->GetBuff_Hp() : nullptr, _buffHpIcon, _buffHpTimer);
    if (user && _buffGrid) _buffGrid->Reposition();
}

void OutgameCtrlV2::UpdateShop() {
    if (!_shopNew) return;
    const User* user = LoadedUser();
    // DataMngr is used without a check here and in the methods below, so a loaded user must imply
    // that it exists.
    _shopNew->SetActive(user && (user->boxKey > 0 || user->goldKey > 0 || user->GetMonthRewardCount() > 0 ||
                                 DataMngr::instance()->HasNewShopAd()));
}

void OutgameCtrlV2::UpdateItemCompose() {
    if (_itemComposeNew) _itemComposeNew->SetActive(LoadedUser() && DataMngr::instance()->HasComposableItems());
}

void OutgameCtrlV2::UpdateCardCompose() {
    if (_cardComposeNew) _cardComposeNew->SetActive(LoadedUser() && DataMngr::instance()->HasComposableCards());
}

void OutgameCtrlV2::UpdateAds() {
    const User* user = LoadedUser();
    const Ad* ad = user ? DataMngr::instance()->GetAd(AdType::Gem) : nullptr;
    const bool offered = ad && ad->isLoaded() && ad->canRestCount() > 0 && user->TutorialCleared();
    SetActive(_gemAd, offered);
    // The timer is set only while the button is offered; a hidden one keeps its old value.
    if (offered && _gemAdTimer) _gemAdTimer->Set(ad->restTime());
}

void OutgameCtrlV2::UpdateMoreGame() {
    if (_moreGame) SetActive(_moreGame, _outgameUI && _outgameUI->IsMoreGameReady());
}

void OutgameCtrlV2::UpdateAttendance() {
    SetActive(_attendanceNew, LoadedUser() && LoadedUser()->attendance.CanAttend());
}

void OutgameCtrlV2::UpdateQuest() {
    // Without the badge the quest cache is not brought up to date here either.
    if (!_questNew) return;
    QuestCacheCtrl* quests = LoadedUser() ? QuestCacheCtrl::instance() : nullptr;
    if (quests) {
        quests->CheckDay();
        quests->UpdateCompleted();
    }
    _questNew->SetActive(quests && quests->HasCompleted());
}

void OutgameCtrlV2::UpdateMenu() {
    // The tween runs forward to close the menu, so only a factor of exactly 1 means fully closed.
    // At 0.6, on the way, the menu's badge stays off.
    const bool isClosed = _curMode == Mode::Lobby && _menuTween && _menuTween->tweenFactor() == 1;
    SetActive(_menuNew, isClosed && (IsShown(_questNew) || IsShown(_attendanceNew)));
}

void OutgameCtrlV2::UpdateTimeReward() {
    // A remainder of 0 turns the badge on, while 1 still leaves it off.
    SetActive(_timeRewardNew, LoadedUser() && LoadedUser()->timeReward.GetRestRewardTime() < 1);
}

void OutgameCtrlV2::UpdateEnergyGift() {
    const Ad* gift = LoadedUser() ? CurrentEnergyGift() : nullptr;
    SetActive(_energyGift, gift && gift->canRestCount() > 0);
}

void OutgameCtrlV2::UpdateCharacter() {
    if (!_characterNew) return;
    const User* user = LoadedUser();
    const DataStore<int>* seen = user ? DataMngr::instance()->cachedCards.get() : nullptr;
    // Either reason is enough: a card counted as new, or at least one owned card that can be
    // levelled up.
    _characterNew->SetActive((seen && seen->NewCount() > 0) ||
                             (user && std::ranges::any_of(user->cards, &Card::canLevelUp)));
}

void OutgameCtrlV2::UpdateTalent() {
    SetActive(_talentUp, LoadedUser() && LoadedUser()->readyToTalentUp());
}

void OutgameCtrlV2::UpdateGrowth() {
    User* user = LoadedUser();
    const Progress* progress = user ? user->defaultStage() : nullptr;
    // With the limit at 3, level 3 still hides the button and level 4 is the first to show it,
    // provided growth is on.
    SetActive(_toGrowth, progress && user->IsGrowthOn() && progress->level > kLastLevelWithoutGrowth);
    SetActive(_growthNew, user && user->HasRestGrowthReward());
    SetActive(_removeAd, !(user && user->NoAd()));
}

void OutgameCtrlV2::PlayBgClickFx() {
    const Camera* camera = UiRoot::camera();
    if (!_fx_bgClick || !camera) return;
    Node* effect = _fx_bgClick->node();
    const Vec3 touched = camera->ScreenToWorldPoint({TouchRouter::lastTouchPosition(), 0});
    // Only x and y follow the touch; the effect keeps its own z, so its depth in the scene does
    // not change.
    effect->SetPosition({touched.x, touched.y, effect->Position().z});
    _fx_bgClick->Play();
}

void OutgameCtrlV2::SetBgFxWidget(Widget* widget) {
    if (_fx_bgOn) _fx_bgOn->SetWidget(widget);
}

void OutgameCtrlV2::PlayBgFx(bool onOff) {
    SetActive(_fx_bgOn, onOff);
}

}  // namespace Ostrevan::Outgame
