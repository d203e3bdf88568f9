/*
 * Starts a test battle and puts the outgame back once it closes. Load locks mode changes and
 * pauses the league info, and one of its two callbacks releases the lock. The other leads to
 * OnClosed, which locks again while the outgame is shown and a waiting reward is opened, and
 * Finish then undoes both. The lock and the pause are taken and released with this component as
 * their key.
 */
#include "outgame/progression/stages/load_test_scene.h"

#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/manager/outgame_shell.h"
#include "outgame/progression/stages/adventure_mode.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "outgame/shop/box/open_box.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

// The outgame takes no other mode change from the start of the load until the outgame is back.
void LoadTestScene::Load() {
    SceneMngr* scenes = SceneMngr::instance();
    IOutgameHub* hub = IOutgameHub::instance.get();
    if (!scenes || !hub || !hub->CanChangeMode()) return;
    hub->LockModeChange(this);
    _locked = true;
    hub->PauseLeagueInfoUpdate(this);
    scenes->UpdateBuffed();
    // The callbacks run later, when this component may be gone, so they hold a handle and test it.
    const Handle<LoadTestScene> self = this;
    scenes->LoadScene(
        SceneMngr::PlayType::TestScene, sceneId,
        [self] {
            if (!self) return;
            if (IOutgameHub* shown = IOutgameHub::instance.get()) shown->UnlockModeChange(self.get());
            self->_locked = false;
        },
        [self](bool) {
            if (self) self->OnClosed();
        },
        0, 0);
}

void LoadTestScene::OnClosed() {
    if (IOutgameHub* hub = IOutgameHub::instance.get()) {
        hub->LockModeChange(this);
        _locked = true;
    }
    if (Ingame::UI::IOutgameShell* shell = Ingame::UI::IOutgameShell::instance.get()) {
        shell->ShowSetting(false);
        shell->ShowOutgame(true);
    }
    const DataMngr* data = DataMngr::instance();
    if (openBox && data && data->HasReward()) {
        // With a reward waiting, Finish runs only when the box reports back; otherwise it runs at
        // once.
        return openBox->OpenSingleplayBox([self = Handle<LoadTestScene>(this)] {
            if (self) self->Finish();
        });
    }
    Finish();
}

void LoadTestScene::Finish() {
    if (SoundMngr* sound = SoundMngr::instance()) sound->PlayBgm(BgmType::Default);
    IOutgameHub* hub = IOutgameHub::instance.get();
    if (!hub) return;
    hub->ResumeLeagueInfoUpdate(this);
    if (_locked) hub->UnlockModeChange(this);
    _locked = false;
}

void LoadTestScene::OnDestroy() {
    // Keeps the pause of the league info from outlasting the component that asked for it.
    if (IOutgameHub* hub = IOutgameHub::instance.get()) hub->ResumeLeagueInfoUpdate(this);
}

}  // namespace Ostrevan::Outgame
