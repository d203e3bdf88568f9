/*
 * Shows the bin with the chosen rune's sale price and turns the answer to a sale into the
 * finishing callback. The rune-point switch is asked on when the bin shows, and off when the bin
 * hides or the component is disabled. A successful sale that brings points finishes by way of the
 * particles and AbsorbStarted; the other outcomes finish inside SellRuneResponse.
 */
#include "outgame/collection/legacy/rune_sell.h"

#include "core/tables/db_rune.h"
#include "engine/base/format.h"
#include "engine/ui/tween.h"
#include "outgame/collection/legacy/legacy_util.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame::Legacy {
namespace {

constexpr float kDeleteFadeSeconds = 0.2f;

}  // namespace

void RuneSell::SetHandlers(RuneButtonAction onStarted, Callback onFinished) {
    _onStarted = std::move(onStarted);
    _onFinished = std::move(onFinished);
}

void RuneSell::SwitchRunePoint(bool on) {
    AskRunePoint(_gemRpointSwitch, on);
}

// The bin starts hidden each time the component is enabled, until ShowRecycleBin is called.
void RuneSell::OnEnable() {
    if (_deleteAni) {
        _deleteAni->Pause();
        _deleteAni->node()->SetActive(false);
    }
    SetActive(_deleteButton, false);
}

void RuneSell::OnDisable() {
    SwitchRunePoint(false);
}

void RuneSell::ShowRecycleBin(RuneButton* runeButton) {
    const Rune* rune = runeButton ? runeButton->rune() : nullptr;
    // A null button, or one whose rune is not found, hides the bin, so callers can pass on an
    // empty choice as it is.
    if (!rune) return HideRecycleBin();
    if (_deleteAni) {
        SetText(_sellPrice, FormatNumber(DbRune::instance()->GetInt(rune->rune_id, DbRune::Int::sell_point), "N0"));
        _deleteAni->node()->SetActive(true);
        _deleteAni->ResetToBeginning();
        _deleteAni->Play();
    }
    if (_deleteButton) {
        // A sale before may have left the bin faded out.
        TweenAlpha::Begin(_deleteButton->node(), 0, 1)->SetEnabled(false);
        _deleteButton->node()->SetActive(true);
    }
    SwitchRunePoint(true);
}

void RuneSell::HideRecycleBin() {
    SetActive(_deleteAni, false);
    SetActive(_deleteButton, false);
    SwitchRunePoint(false);
}

void RuneSell::SellRune(RuneButton* runeButton) {
    if (!runeButton || !runeButton->rune() || !DataMngr::instance()) return;
    // The data manager keeps no runes in this build: the request ends here, and no answer comes.
}

// With 25 points and a switch present, the button fades over 0.2 seconds and the finish waits for
// the particles' callback. With 0 points, AbsorbStarted runs at once. A failure finishes without
// the sound. In each case the mode change is unlocked before returning, even if particles are
// still flying.
void RuneSell::SellRuneResponse(bool success, int runePointUp) {
    if (!success) {
        if (const Callback onFinished = _onFinished) onFinished();
    } else if (runePointUp >= 1 && _gemRpointSwitch) {
        if (_deleteButton) TweenAlpha::Begin(_deleteButton->node(), kDeleteFadeSeconds, 0);
        _gemRpointSwitch->ShowRunePointParticle(runePointUp, _particleStart,
                                                [self = Handle(this)] {
                                                    // The component may be gone when this runs, so the
                                                    // handle is tested first.
                                                    if (self) self->AbsorbStarted();
                                                },
                                                {});
    } else {
        AbsorbStarted();
    }
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(this);
}

void RuneSell::AbsorbStarted() {
    PlayUiSound(_runePointUpSound);
    if (const Callback onFinished = _onFinished) onFinished();
}

}  // namespace Ostrevan::Outgame::Legacy
