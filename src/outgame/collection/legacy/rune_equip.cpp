/*
 * Handles putting a rune into a card slot, from the question to the effects. A request for an
 * occupied slot goes through a yes/no dialog when there is one; a free slot goes straight on. A
 * successful response updates the slot and starts the break and equip effects. Any response,
 * failed or not, reports the finish and unlocks the mode change.
 */
#include "outgame/collection/legacy/rune_equip.h"

#include "outgame/collection/legacy/legacy_util.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame::Legacy {

void RuneEquip::SetHandlers(RuneButtonAction onStarted, Callback onFinished) {
    _onStarted = std::move(onStarted);
    _onFinished = std::move(onFinished);
}

void RuneEquip::OnCreate() {
    _cardRuneEquipTweens.clear();
    if (!_cardRuneEquip) return;
    // Hidden children are included, since the effect is switched off whenever it is not playing.
    for (Tween* tween : _cardRuneEquip->node()->GetComponentsInChildren<Tween>(true))
        _cardRuneEquipTweens.emplace_back(tween);
}

void RuneEquip::OnEnable() {
    SetActive(_overrideWarning, false);
    SetActive(_cardRuneEquip, false);
}

void RuneEquip::TryEquipRune(const std::shared_ptr<Card>& card, int cardRuneIndex, RuneOfCard* cardRune,
                             RuneButton* runeButton) {
    if (!card || !cardRune || !runeButton) return;
    const int current = card->GetRune(cardRuneIndex);
    const bool runeBreak = current > 0;
    // Slot values below 1 mean empty. Without a dialog an occupied slot is not asked about either,
    // and goes on with the break flag off.
    if (current < 1 || !_overrideWarning) {
        EquipRune(card, cardRuneIndex, cardRune, runeButton, false);
        return;
    }
    // The rune in the slot breaks: ask first.
    _overrideWarning->Show(
        [self = Handle(this), card, cardRuneIndex, slot = Handle(cardRune), button = Handle(runeButton), runeBreak] {
            // The answer can come much later, so the panel, slot and button are held by handles
            // that may have emptied; the card itself is kept alive by the capture.
            if (self) self->EquipRune(card, cardRuneIndex, slot, button, runeBreak);
        },
        [dialog = Handle(_overrideWarning.get())] {
            if (dialog) dialog->SetClicked();
        });
}

void RuneEquip::EquipRune(const std::shared_ptr<Card>& card, int /*cardRuneIndex*/, RuneOfCard* cardRune,
                          RuneButton* runeButton, bool /*runeBreak*/) {
    if (!card || !cardRune || !runeButton || !runeButton->rune() || !DataMngr::instance()) return;
    // The data manager keeps no runes in this build: the request ends here, and no answer comes.
}

void RuneEquip::EquipRuneResponse(bool success, RuneOfCard* cardRune, int runeId, bool runeBreak) {
    if (success && cardRune) {
        cardRune->Set(runeId);
        if (runeBreak && _cardRuneBreakRoot) StartRuneBreakFx(cardRune);
        StartRuneEquipFx(cardRune->node()->Position(), runeId);
    }
    // Called through a copy, so a handler that replaces the stored callback does not destroy the
    // one still running.
    if (const Callback onFinished = _onFinished) onFinished();
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(this);
}

void RuneEquip::StartRuneEquipFx(const Vec3& pos, int equipId) {
    if (!_cardRuneEquip) return;
    _cardRuneEquip->Set(equipId);
    _cardRuneEquip->node()->SetPosition(pos);
    _cardRuneEquip->node()->SetActive(true);
    PlayUiSound(_runeEquipSound);

    Tween* longest = nullptr;
    for (Tween* tween : _cardRuneEquipTweens) {
        // Looping tweens are left alone: they have no end to wait for.
        if (!tween || tween->style != Tween::Style::Once) continue;
        tween->ResetToBeginning();
        tween->PlayForward();
        // The effect goes off with the tween that ends last, delay included: 0.2 + 0.5 outlasts 0
        // + 0.6.
        if (!longest || tween->delay + tween->duration > longest->delay + longest->duration) longest = tween;
    }
    if (longest) longest->onFinished.AddOnce(this, [this] { EquipEffectOff(); });
}

void RuneEquip::EquipEffectOff() {
    SetActive(_cardRuneEquip, false);
}

void RuneEquip::StartRuneBreakFx(RuneOfCard* cardRune) {
    // Both runs would drive the same node and animation, so an earlier break is stopped first.
    _runeBreakFx.Stop();
    _runeBreakFx = StartStep(RuneBreakFx(cardRune));
}

Task RuneEquip::RuneBreakFx(Handle<RuneOfCard> cardRune) {
    SetActive(_cardRuneEquip, false);
    if (_cardRuneBreakRoot) {
        if (cardRune) _cardRuneBreakRoot->SetPosition(cardRune->node()->Position());
        _cardRuneBreakRoot->SetActive(true);
    }
    if (_cardRuneBreak) {
        _cardRuneBreak->ResetToBeginning();
        _cardRuneBreak->Play();
        while (_cardRuneBreak && _cardRuneBreak->isPlaying()) co_await NextFrame();
    }
    SetActive(_cardRuneBreakRoot, false);
    _runeBreakFx = {};
}

}  // namespace Ostrevan::Outgame::Legacy
