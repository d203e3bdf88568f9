/*
 * Fills a stage button from the stage table and plays its picture. Set comes first: it reads the
 * level and tier, makes a new reward object and pauses the animation. SetEnable then uses that
 * tier for its text, and IsSelected scales the button and starts the animation again.
 */
#include "outgame/progression/stages/stage_button.h"

#include "core/tables/db_stage.h"
#include "core/tables/db_tier.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Outgame {

namespace {

constexpr float kScaleDuration = 0.05f;

}  // namespace

void StageButton::Set(int stageId) {
    _stageId = stageId;
    _level = 0;
    _tierId = 0;
    // An id of 0 or less skips the table, leaving level and tier at 0, and the button is hidden
    // below.
    if (stageId > 0) {
        _level = DbStage::instance()->GetInt(stageId, DbStage_Int::level);
        _tierId = DbStage::instance()->GetInt(stageId, DbStage_Int::tier);
    }
    _stageReward = std::make_unique<StageReward>(stageId, _level);
    if (label) {
        label->SetText(std::to_string(_level));
        label->SetEnabled(true);
    }
    ShowNextStageFx(false);
    SetActive(button.get(), stageId > 0);
    Pause();
}

void StageButton::SetEnable(bool onOff, Color onColor, Color offColor, bool showBadTier) {
    _enable = onOff;
    if (button) {
        const Color color = onOff ? Color{1, 1, 1, 1} : button->disabledColor;
        // Hover and normal share one colour, so pointing at the button does not change its tint.
        button->hoverColor = color;
        button->normalColor = color;
    }
    if (label) label->SetColor(onOff ? onColor : offColor);
    if (tierLabel) tierLabel->SetText(showBadTier ? DbTier::instance()->GetLocalStr(_tierId, DbTier_Local::name) : "");
    SetActive(tierLock, showBadTier);
}

void StageButton::IsSelected(bool onOff, bool reset) {
    _isSelected = onOff;
    if (Node* scaler = _scaler ? _scaler.get() : node()) {
        const float scale = onOff ? SelectedScale : 1;
        TweenScale::Begin(scaler, kScaleDuration, Vec3(scale, scale, scale));
    }
    Play();
    // Without `reset` the picture plays on from its current frame.
    if (reset) ResetToBeginning();
}

void StageButton::ShowNextStageFx(bool onOff) {
    SetActive(nextStageFx, onOff);
}

// While selected it loops on and rests on `pauseIndex`.
void StageButton::Advance() {
    if (!_isSelected || pauseIndex <= 0) return SpriteAnimation::Advance();
    // With 10 frames and `pauseIndex` 4, frame 9 is followed by 0, and the picture rests at 4.
    const int next = frameIndex() + 1 >= frameCount() ? 0 : frameIndex() + 1;
    SetFrame(next);
    if (next == pauseIndex) Pause();
}

void StageButton::ShowFrame(const std::string& spriteName) {
    if (button) button->SetNormalSprite(spriteName);
}

}  // namespace Ostrevan::Outgame
