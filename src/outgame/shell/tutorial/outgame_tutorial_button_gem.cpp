/*
 * Waits for a click on a button, reports the step's id as completed, and moves on once the reply
 * arrives. Turning the step on arms the click through Guide; OnClick then blocks input and sends
 * the request, and CompleteResponse turns the step off, shows the gems and plays the next step.
 * `_on` is tested at the click and again at the reply, since the step may have been stopped before
 * either.
 */
#include "outgame/shell/tutorial/outgame_tutorial_button_gem.h"

#include "outgame/shell/widgets/button_lock.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void OutgameTutorialButtonGem::InitTutorial() {
    NumberedTutorial::InitTutorial();
    SetActive(_noTouch, false);
}

void OutgameTutorialButtonGem::Guide(bool onOff) {
    SetActive(_help, onOff);
    SetActive(_offObj, !onOff);
    IgnoreButtonClick(_tapButton, onOff);
    if (!onOff) {
        if (_offOtherButtons) ButtonLock::SetDefaultTutorialLock(false);
        // OnClick raised this blocker. Lowering it here covers both a reply and a stop while the
        // request is still under way.
        SetActive(_noTouch, false);
    } else if (_skipAndReward) {
        // Turn sets `_on` before it calls Guide, so the check in OnClick already passes here.
        OnClick();
    } else {
        AwaitClick(*_button, [this] { OnClick(); });
    }
}

void OutgameTutorialButtonGem::OnClick() {
    if (!_on) return;
    SetActive(_noTouch, true);
    if (_offOtherButtons) ButtonLock::SetDefaultTutorialLock(true);
    SendCompleteTutorial();
}

void OutgameTutorialButtonGem::SendCompleteTutorial() {
    DataMngr* data = DataMngr::instance();
    if (!data) return StopTutorialAll();
    // The reply may come after this object is destroyed; the handle is then empty and the reply is
    // dropped.
    const auto respond = [self = Handle(this)](bool success, int gemUp, int keyUp) {
        if (self) self->CompleteResponse(success, gemUp, keyUp);
    };
    data->CompleteTutorial(_tutorialId, respond, false);
}

void OutgameTutorialButtonGem::CompleteResponse(bool /*success*/, int gemUp, int /*keyUp*/) {
    // Comes before the `_on` check, so the rewards are cleared even if the step has been stopped
    // meanwhile.
    if (DataMngr* data = DataMngr::instance()) data->ClearRewards();
    if (!_on) return;
    // Turning off first lifts the click block that Guide put on `_tapButton`, which is clicked
    // below.
    Turn(false);
    ShowGems(gemUp);
    if (ITapButton* tab = FaceOf<ITapButton>(_tapButton)) tab->OnButtonClicked();
    PlayNextTutorial();
}

// The counters fall back to the old amount and take the gems when the first icon lands, or at once when none flies.
void OutgameTutorialButtonGem::ShowGems(int gemUp) {
    IOutgameHub* hub = IOutgameHub::instance;
    if (!_particle || !_particleParam || _particleCount <= 0) {
        if (hub) hub->UpdateGem();
        return;
    }
    Callback landed;
    if (hub) {
        const ResvKey key = MakeResvKey();
        hub->ResvGemUp(key, gemUp, false);
        // Looks the hub up again, because it may be gone by the time the icon lands. The key ties
        // this call to the amount reserved above.
        landed = [key] {
            if (IOutgameHub::instance) IOutgameHub::instance->ApplyGemUp(key, false);
        };
    }
    _particle->SpreadParticles(_particleCount, "", _particleStart, &*_particleParam, nullptr, std::move(landed));
}

}  // namespace Ostrevan::Outgame
