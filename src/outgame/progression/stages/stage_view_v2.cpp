/*
 * Draws one cell of a stage list and reports clicks on it. Set works out from the level table
 * whether the stage is locked, then colours the cell and switches its stars and marks. A level
 * below 1 sends it to HideView, which empties the cell.
 */
#include "outgame/progression/stages/stage_view_v2.h"

#include "core/tables/db_stage.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Outgame {

namespace {

constexpr float kScaleDuration = 0.05f;

}  // namespace

void StageViewV2::OnCreate() {
    Outgame::SetClickHandler(_buttonHandler, [self = Handle<StageViewV2>(this)] {
        if (!self) return;
        // The handler is copied first, so it may replace itself on the view while it runs. Locked
        // stages report too.
        if (const auto handler = self->_clickHandler) handler(self.get());
    });
}

void StageViewV2::Set(int id, int maxPlayableLevel, int star, int currentPlayLevel) {
    _id = id;
    _level = DbStage::instance()->GetInt(id, DbStage_Int::level);
    if (_level < 1) return HideView();
    _locked = maxPlayableLevel < _level;
    const Color& color = _locked ? _offColor : _onColor;
    if (Button* button = _buttonHandler ? _buttonHandler->button.get() : nullptr) {
        button->pressedColor = color;
        button->hoverColor = color;
        button->normalColor = color;
    }
    if (_levelLabel) {
        _levelLabel->SetColor(color);
        _levelLabel->SetText(std::to_string(_level));
    }
    for (int index = 0; index < std::ssize(_stars); ++index) SetActive(_stars[index].get(), index < star);
    SetActive(_fx_locked, _locked);
    // With a highest playable level of 7 and a current level of 0, stage 7 gets the mark; with a
    // current level of 3, stage 3 does.
    const int nextLevel = currentPlayLevel >= 1 ? currentPlayLevel : maxPlayableLevel;
    SetActive(_fx_nextStage, _level == nextLevel);
    node()->SetActive(true);
}

void StageViewV2::SetSelected(bool isSelected) {
    if (isSelected == _selected) return;
    _selected = isSelected;
    const float scale = isSelected ? SelectedScale : 1;
    TweenScale::Begin(_scaleAnchor ? _scaleAnchor.get() : node(), kScaleDuration, Vec3(scale, scale, scale));
}

void StageViewV2::HideView() {
    _id = -1;
    _level = 0;
    _locked = true;
    for (const Handle<Sprite>& star : _stars) SetActive(star.get(), false);
    node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
