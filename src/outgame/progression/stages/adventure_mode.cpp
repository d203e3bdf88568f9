/*
 * Lets the player pick a stage by scrolling it to the centre of a list and starts its battle. Init
 * builds the buttons once, OnEnable sets their state from the player's progress and selects one,
 * and OnLateUpdate follows the scrolling. _selectedIndex is an index into the grid, not a stage
 * id, and -1 means none. A start runs through StageStart, OnStageStarted and LoadScene, and ends
 * in OnBattleClosed.
 */
#include "outgame/progression/stages/adventure_mode.h"

#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/manager/outgame_shell.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_type.h"
#include "outgame/progression/stages/follow_scrolling.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "outgame/shop/box/open_box.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

constexpr int kMainStageType = 0;

void Stop(AudioSource* sound) {
    if (sound) sound->Stop();
}

void PlayDefaultBgm() {
    if (SoundMngr* sound = SoundMngr::instance()) sound->PlayBgm(BgmType::Default);
}

}  // namespace

void AdventureMode::OnCreate() {
    if (tweensRoot) {
        for (Tween* tween : node()->GetComponentsInChildren<Tween>(true)) _tweens.emplace_back(tween);
    }
    if (stageGrid && stagePrefab) {
        _gridCtrl = std::make_unique<GridCtrl<StageButton>>(stageGrid.get(), stagePrefab.get(), true);
        // FollowScrolling is given the _scrolling member, which OnLateUpdate reads to tell a
        // moving list from one at rest.
        if (ScrollView* scroll = _gridCtrl->GetScroll()) FollowScrolling(*scroll, this, &AdventureMode::_scrolling);
    }
    SetClickHandler(startButton, Bind(this, &AdventureMode::OnStartClicked));
}

void AdventureMode::Init() {
    // OnEnable calls this each time, so the flag keeps the buttons from being made twice.
    if (_initDone) return;
    _initDone = true;
    if (!_gridCtrl) return;
    const int first = DbStageType::instance()->GetInt(kMainStageType, DbStageType_Int::stage_min);
    const int last = DbStageType::instance()->GetInt(kMainStageType, DbStageType_Int::stage_max);
    for (const int stageId : DbStage::instance()->GetKeys()) {
        // Both ends belong to the range: with a minimum of 1 and a maximum of 3, the keys 0, 1, 3
        // and 4 give buttons for stages 1 and 3, at indexes 0 and 1.
        if (stageId < first || stageId > last) continue;
        // Read before MakeItem adds the button, so the count is the new button's own index, which
        // its click handler captures.
        const int index = _gridCtrl->GetItemCount();
        Node* anchor = nullptr;
        StageButton* button = _gridCtrl->MakeItem(anchor, nullptr);
        if (!button) break;
        button->SetScaler(anchor);
        button->Set(stageId);
        if (button->button)
            button->button->onClick.Add(this, [self = Handle<AdventureMode>(this), index] {
                if (self) self->OnClickStageButton(index);
            });
    }
    _gridCtrl->RepositionGrid();
    if (scrollBg && _gridCtrl->GetItemCount() > 0)
        _gridCtrl->SetBackgroundWidth(scrollBg.get(), 0, _gridCtrl->GetItemCount() - 1);
}

// The pick is the furthest stage reached that is not beyond the one last started.
void AdventureMode::OnEnable() {
    Init();
    if (!_gridCtrl) return;
    User* user = CurrentUser();
    const Progress* progress = user ? user->GetProgress() : nullptr;
    // Without progress both values are -1, so a stage of level 0 or more is closed and the pick
    // stays on the first button.
    const int level = progress ? progress->level : -1;
    const int last = progress ? progress->lastLevel : -1;

    int pick = 0;
    for (int index = 0; index < _gridCtrl->GetItemCount(); ++index) {
        StageButton* button = _gridCtrl->GetItem(index);
        if (!button) continue;
        if (!user) {
            button->SetEnable(false, labelOnColor, labelOffColor, false);
            continue;
        }
        button->SetEnable(level >= button->GetLevel(), labelOnColor, labelOffColor, false);
        button->ShowNextStageFx(button->GetLevel() == level);
        const StageButton* picked = _gridCtrl->GetItem(pick);
        // With levels 0, 1, 2 and 3 and a last level of 2, the pick moves from 0 to 1 to 2 and
        // stays there, as 3 is above the last level. A player level of 3 still opens the fourth
        // button and gives it the next-stage effect.
        if (index > pick && picked && button->GetLevel() > picked->GetLevel() && button->GetLevel() <= last)
            pick = index;
    }
    // The old highlight must go before the index is reset, because Select finds the button to
    // clear through _selectedIndex.
    if (_selectedIndex >= 0 && _selectedIndex != pick)
        if (StageButton* old = _gridCtrl->GetItem(_selectedIndex)) old->IsSelected(false, false);
    _selectedIndex = -1;
    if (_gridCtrl->GetItemCount() > 0) {
        // The list jumps to the pick before CheckCenter runs, which would otherwise select
        // whatever stage was centred before.
        _gridCtrl->JumpTo_x(pick);
        Select(pick);
    }
    CheckCenter();
    for (const Handle<Tween>& tween : _tweens) {
        if (tween) tween->Restart();
    }
    // Comes after CheckCenter, which may have played the selection sound, so opening the screen
    // cuts it off.
    Stop(selectedSound.get());
    Stop(startSound.get());
}

void AdventureMode::OnDisable() {
    Stop(selectedSound.get());
}

void AdventureMode::OnLateUpdate() {
    if (_scrolling) CheckCenter();
    // Decided again each frame: the reward icons show only while the list is at rest with a stage
    // selected.
    if (!stageRewardCtrl) return;
    const StageButton* selected = GetSelectedButton();
    if (_scrolling || !selected)
        stageRewardCtrl->Hide();
    else
        stageRewardCtrl->Show(selected->GetStageReward());
}

void AdventureMode::CheckCenter() {
    if (!_gridCtrl) return;
    const int center = _gridCtrl->GetCenterItemIndex_x();
    // An unchanged centre returns early, so the sound plays once for each new stage: scrolling
    // from index 2 through 3 to 4 plays it twice. A negative index means there is nothing to
    // select.
    if (center < 0 || center == _selectedIndex) return;
    Select(center);
    if (selectedSound) selectedSound->Play();
}

void AdventureMode::Select(int index) {
    // The old button is looked up before the index changes, since GetSelectedButton reads
    // _selectedIndex.
    if (StageButton* old = GetSelectedButton()) old->IsSelected(false, false);
    _selectedIndex = index;
    if (StageButton* button = GetSelectedButton()) button->IsSelected(true, true);
}

StageButton* AdventureMode::GetSelectedButton() const {
    return _gridCtrl ? _gridCtrl->GetItem(_selectedIndex) : nullptr;
}

void AdventureMode::OnClickStageButton(int index) {
    // A click selects nothing by itself. It raises _scrolling, so OnLateUpdate hides the reward
    // icons and lets CheckCenter select the stage that reaches the centre.
    if (_gridCtrl && index >= 0 && index < _gridCtrl->GetItemCount() && index != _selectedIndex) _scrolling = true;
}

// The battle loads only once the start has been paid for: a refused start plays nothing.
void AdventureMode::OnStartClicked() {
    const StageButton* button = GetSelectedButton();
    DataMngr* data = DataMngr::instance();
    IOutgameHub* hub = IOutgameHub::instance.get();
    if (!button || !button->IsEnabled() || !data || !SceneMngr::instance() || !hub) return;
    if (!hub->CanChangeMode() || data->IsTooManyWithErrMsg()) return;
    if (startSound) startSound->Play();
    // Captured by value, so the stage that loads is the one requested even if the selection moves
    // before the answer arrives.
    const int stageId = button->GetStageId();
    data->StageStart(_adventureType, button->GetLevel(), [self = Handle<AdventureMode>(this), stageId](bool success) {
        if (self) self->OnStageStarted(success, stageId);
    });
}

void AdventureMode::OnStageStarted(bool success, int stageId) {
    SceneMngr* scenes = SceneMngr::instance();
    if (!success || !scenes) return;
    const int index = _selectedIndex;
    // The bool handed to the closing callback is ignored, so OnBattleClosed runs the same for
    // either value.
    scenes->LoadScene(
        SceneMngr::PlayType::Single, stageId, nullptr,
        [self = Handle<AdventureMode>(this), index](bool) {
            if (self) self->OnBattleClosed(index);
        },
        0, 0);
}

void AdventureMode::OnBattleClosed(int index) {
    // Uses the index remembered when the battle was loaded, not the current selection.
    if (const StageButton* button = _gridCtrl ? _gridCtrl->GetItem(index) : nullptr)
        if (StageReward* reward = button->GetStageReward()) reward->SetBad();
    if (Ingame::UI::IOutgameShell* shell = Ingame::UI::IOutgameShell::instance.get()) {
        shell->ShowSetting(false);
        shell->ShowOutgame(true);
    }
    const DataMngr* data = DataMngr::instance();
    // With a reward waiting, PlayDefaultBgm is handed to the box as its callback instead of being
    // called here, and the return keeps the music from being started by both paths.
    if (openBox && data && data->HasReward()) return openBox->OpenSingleplayBox(PlayDefaultBgm);
    PlayDefaultBgm();
}

}  // namespace Ostrevan::Outgame
