/*
 * Fills the upgrade pop-up for one rune and redraws it after a successful upgrade. The button and
 * slot forms of Set record where the rune came from, then hand it to Set(const Rune*), which shows
 * the price or hides the pop-up. UpgradeResponse uses that record to refresh the source and show
 * the next price in the same pop-up. The _clicked flag blocks a second request in the meantime.
 */
#include "outgame/collection/legacy/rune_upgrade.h"

#include <fmt/format.h>

#include "core/text/db_local.h"
#include "outgame/collection/legacy/legacy_util.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame::Legacy {
namespace {

// The profile keeps no rune-point balance in this build.
constexpr int kRunePointBalance = 0;

}  // namespace

void RuneUpgrade::SetHandlers(Callback onClosed, Callback onUpgraded) {
    _onClosed = std::move(onClosed);
    _onUpgraded = std::move(onUpgraded);
}

void RuneUpgrade::OnCreate() {
    if (upgradeButton) upgradeButton->onClick.Add(this, [this] { Upgrade(); });
    if (cancelButton) cancelButton->onClick.Add(this, [this] { OnClickCancel(); });
    if (infoButton) infoButton->onClick.Add(this, [this] { OnClickInfo(); });
}

void RuneUpgrade::SwitchRunePoint(bool on) {
    AskRunePoint(_gemRpointSwitch, on);
}

void RuneUpgrade::OnEnable() {
    SetActive(upgradedFx, false);
    SetActive(runePointTooltip, false);
    SwitchRunePoint(true);
    SetText(title, DbLocal::instance()->GetStr(titleDefaultLocalId));
    _clicked = false;
}

// onClosed is reported from here, so it runs however the component comes to be disabled, not just
// after cancel.
void RuneUpgrade::OnDisable() {
    SwitchRunePoint(false);
    if (const Callback onClosed = _onClosed) onClosed();
}

// The other source is cleared, so that UpgradeResponse refreshes the right one.
void RuneUpgrade::Set(RuneButton* runeButton) {
    _runeButton = runeButton;
    _runeOfCard = nullptr;
    Set(runeButton ? runeButton->rune() : nullptr);
}

void RuneUpgrade::Set(RuneOfCard* runeOfCard) {
    _runeOfCard = runeOfCard;
    _runeButton = nullptr;
    Set(runeOfCard ? runeOfCard->rune() : nullptr);
}

// At the top grade next is below 1, so the cost is 0: the gauge is full, the label reads "0/0" and
// the button is off. A cost of 30 gives an empty gauge, "0/30" and again no button, since the
// balance of 0 does not cover it.
void RuneUpgrade::Set(const Rune* rune) {
    if (!rune) return Hide();
    const int next = rune->GetNextGradeRuneId();
    const int cost = next >= 1 ? rune->UpgradeCost() : 0;
    SetValue(runePointGauge, cost >= 1 ? 0.0f : 1.0f);
    SetText(runePointLabel, fmt::format("{}/{}", kRunePointBalance, cost));
    const bool upgradable = next >= 1 && kRunePointBalance >= cost;
    Outgame::SetEnabled(upgradeButton, upgradable);
    SetActive(upgradableFx, upgradable);
    Show();
}

// Makes Upgrade ignore further presses until OnEnable or UpgradeResponse clears the flag.
void RuneUpgrade::OnClickCancel() {
    _clicked = true;
}

void RuneUpgrade::OnClickInfo() {
    if (!runePointTooltip) return;
    runePointTooltip->IsOn() ? runePointTooltip->Hide() : runePointTooltip->Show(true);
}

void RuneUpgrade::OnClickBackground() {
    if (runePointTooltip) runePointTooltip->Hide();
}

void RuneUpgrade::Upgrade() {
    if (_clicked || !DataMngr::instance()) return;
    _clicked = true;
    // The data manager keeps no runes in this build: the request ends here, and no answer comes.
}

void RuneUpgrade::UpgradeResponse(bool success) {
    if (success) {
        PlayUiSound(_upgradeSound);
        const Rune* rune = nullptr;
        if (_runeOfCard) {
            // Setting the same id again makes the slot renew its record of whether it holds a
            // rune.
            _runeOfCard->Set(_runeOfCard->id());
            rune = _runeOfCard->rune();
        } else if (_runeButton) {
            _runeButton->Set(_runeButton->id());
            rune = _runeButton->rune();
        }
        // The new title and the effect last until the next OnEnable, which puts back the default
        // title and hides the effect.
        SetText(title, DbLocal::instance()->GetStr(titleUpgradeLocalId));
        SetActive(upgradedFx, true);
        // If the rune is no longer found, this hides the pop-up, yet onUpgraded still runs.
        Set(rune);
        if (const Callback onUpgraded = _onUpgraded) onUpgraded();
    }
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(this);
    // Cleared after a failure too, so that the player can try again.
    _clicked = false;
}

void RuneUpgrade::Show() {
    ShowThrough(popup, node());
}

void RuneUpgrade::Hide() {
    HideThrough(popup, node());
}

}  // namespace Ostrevan::Outgame::Legacy
