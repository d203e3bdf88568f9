/*
 * Plays a bonus picture through two tweens, start and then end, moving the one sprite from the
 * first to the second. The callback waits in the component until the show ends or is cut short.
 */
#include "battle/ui/hud/bonus_buff.h"

namespace Ostrevan::Ingame::UI {

void BonusBuff::Reset() {
    node()->SetActive(false);
    // Dropped without being called, unlike at the end of a show.
    _callback = nullptr;
}

bool BonusBuff::HasMissingComponent() {
    if (start && end && bonus) return false;
    node()->SetActive(false);
    RunCallback();
    return true;
}

void BonusBuff::ShowBonusBuff(const std::string& getImage, std::function<void()> callback) {
    if (HasMissingComponent()) return;
    // The bonus of a show that is cut short still gets its icon.
    RunCallback();
    _callback = std::move(callback);
    node()->SetActive(true);
    bonus->SetSpriteName(getImage);
    MoveBonusTo(*start);
    start->ShowEvent();
    end->StopEvent(false);
}

void BonusBuff::NextPhase() {
    if (HasMissingComponent()) return;
    MoveBonusTo(*end);
    start->StopEvent(false);
    end->ShowEvent();
}

void BonusBuff::EndPhase() {
    if (HasMissingComponent()) return;
    start->StopEvent(false);
    end->StopEvent(false);
    RunCallback();
    node()->SetActive(false);
}

void BonusBuff::MoveBonusTo(EventTween& phase) {
    bonus->node()->SetParent(phase.node());
    // Comes after the parenting, because local values are relative to the new parent.
    bonus->node()->ResetLocal();
}

void BonusBuff::RunCallback() {
    // Emptied before the call, so each callback runs at most once.
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace Ostrevan::Ingame::UI
