/*
 * Runs a dungeon picker where the button nearest the centre of a scroll view becomes the selected
 * one. Set names the kind and resets its buttons before showing them, and OnEnable decides which
 * are open. During a drag or glide OnLateUpdate looks for the nearest open button and passes it to
 * Select, which turns the old one off before the new one on.
 */
#include "outgame/progression/stages/dungeon_mode.h"

#include <cmath>
#include <limits>

namespace Ostrevan::Outgame {

void DungeonButton::SetLevel(int level) {
    _level = level;
    node()->SetActive(level >= 1);
}

void DungeonButton::IsEnable(bool onOff) {
    _enable = onOff;
    if (button) button->SetEnabled(onOff);
}

void DungeonButton::IsSelected(bool onOff) {
    _isSelected = onOff;
    SetActive(label.get(), onOff);
    Play();
    if (onOff) ResetToBeginning();
}

// Like a stage button: while selected it loops on and rests on `pauseIndex`.
void DungeonButton::Advance() {
    // With 8 frames and `pauseIndex` 5, frame 7 is followed by 0, and the picture then runs on to
    // 5 and pauses. A `pauseIndex` of 0 or less leaves the normal animation in charge.
    if (!_isSelected || pauseIndex <= 0) return SpriteAnimation::Advance();
    const int next = frameIndex() + 1 >= frameCount() ? 0 : frameIndex() + 1;
    SetFrame(next);
    if (next == pauseIndex) Pause();
}

void DungeonButton::ShowFrame(const std::string& spriteName) {
    if (button) button->SetNormalSprite(spriteName);
}

void DungeonTypeButton::IsEnable(bool onOff) {
    if (button) button->SetEnabled(onOff);
    for (const Handle<Tween>& tween : _tweens) {
        if (tween) tween->SetEnabled(onOff);
    }
    SetActive(notYet, !onOff);
}

void DungeonSelectMode::Set(int typeId) {
    _typeId = typeId;
    if (nameLabel) nameLabel->SetText(DungeonMode::GetDungeonTypeName(typeId));
    for (const Handle<DungeonButton>& button : buttons) {
        if (button) button->SetLevel(-1);
    }
    node()->SetActive(true);
}

// No kind of dungeon has been reached, so no dungeon opens.
void DungeonSelectMode::OnEnable() {
    _reachedLevel = 0;
    DungeonButton* last = nullptr;
    for (const Handle<DungeonButton>& button : buttons) {
        if (!button) continue;
        // With a reached level of 0 no level can pass both tests, so `last` stays null and nothing
        // is scrolled or selected.
        const bool open = button->GetLevel() >= 1 && button->GetLevel() <= _reachedLevel;
        button->IsEnable(open);
        button->IsSelected(false);
        if (open) last = button.get();
    }
    if (!last) return;
    if (scroll) scroll->MoveRelative(scroll->node()->Position() - last->node()->Position());
    Select(last);
}

// The centre is shifted against the scroll's momentum, toward where the list will come to rest.
void DungeonSelectMode::OnLateUpdate() {
    if (!scroll || (!scroll->isDragging() && scroll->momentum() == Vec3(0))) return;
    // With the scroll at x 0 and a momentum of -30 the centre is 30, so a button at 40 beats one
    // at 0.
    const Vec3 center = scroll->node()->Position() - scroll->momentum();
    DungeonButton* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Handle<DungeonButton>& button : buttons) {
        if (!button || !button->node()->IsActiveInTree() || !button->IsEnabled()) continue;
        const float distance = std::abs(button->node()->Position().x - center.x);
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = button.get();
    }
    // Selecting only on a change matters, as Select restarts the button's animation and would
    // otherwise do so every frame.
    if (nearest && nearest != _selected.get()) Select(nearest);
}

void DungeonSelectMode::Select(DungeonButton* button) {
    if (_selected) _selected->IsSelected(false);
    _selected = button;
    if (button) button->IsSelected(true);
}

std::string DungeonMode::GetDungeonTypeName(int /*typeId*/) {
    return {};
}

std::string DungeonMode::GetProgressText(int /*typeId*/) {
    return {};
}

void DungeonMode::OnEnable() {
    SetActive(selectMode.get(), false);
}

}  // namespace Ostrevan::Outgame
