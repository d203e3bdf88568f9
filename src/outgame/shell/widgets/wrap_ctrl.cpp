/*
 * Places a wrapped list's cells around a pivot entry and moves its panel to show an entry, at once
 * or by a spring. SetPivotIndex decides which entries the cells hold, UpdateChildPositions places
 * the cells from it, and the clip offset decides which part is seen. Offsets are distances along
 * the list's axis, entry index times item size, and the panel node stands at their negative. While
 * the list scrolls freely, the scroll's centre hook calls Recenter; restricting it removes the
 * hook and limits offsets to the list's ends instead.
 */
#include "outgame/shell/widgets/wrap_ctrl.h"

#include "outgame/shell/widgets/scroll_ctrl.h"

namespace Ostrevan::Outgame {

namespace {

constexpr float kCenteringStrength = 25;

}  // namespace

void WrapCtrl::OnEnable() {
    WrapContent::OnEnable();
    if (_restrictWithinPanel || !_scroll) return;
    _scroll->centerHook = [self = Handle(this)] {
        if (self) self->Recenter();
    };
}

void WrapCtrl::OnDisable() {
    if (!_scroll) return;
    _scroll->centerHook = nullptr;
    _scroll->DisableSpring();
}

void WrapCtrl::SetRestrictWithinPanel() {
    _restrictWithinPanel = true;
    // The two modes choose the pivot by different rules, so the next ResetChildPositions has to
    // work it out again.
    _hasPivotIndex = false;
    if (_scroll) _scroll->centerHook = nullptr;
}

void WrapCtrl::SetPivotIndex(int realIndex) {
    _selectedIndex = realIndex;
    // Without cells the restricted rule has no window to fit, so the pivot is worked out again on
    // the next reset.
    _hasPivotIndex = !_restrictWithinPanel || CellCount() > 0;
    if (!_restrictWithinPanel) {
        _pivotIndex = Clamp(realIndex, minIndex, maxIndex);
    } else if (const int below = minIndex - GetChildrenRealIndexMin(realIndex); below > 0) {
        // The window of cells is shifted to stay inside the list: 9 cells over entries 0 to 19
        // with entry 2 chosen would start at -2, so the pivot becomes 4 and they hold 0 to 8.
        _pivotIndex = realIndex + below;
    } else {
        _pivotIndex = realIndex - std::max(GetChildrenRealIndexMax(realIndex) - maxIndex, 0);
    }
}

void WrapCtrl::ResetChildPositions() {
    if (!_hasPivotIndex) SetPivotIndex(_selectedIndex);
    UpdateChildPositions(true);
    RestrictWithinPanel();
}

void WrapCtrl::UpdateChildPositions(bool updateItem) {
    for (int index = 0; index < CellCount(); ++index) {
        if (!_cells[index]) continue;
        _cells[index]->SetLocalPosition(AlongAxis(GetChildPos(GetChildrenRealIndexMin() + index)));
        if (updateItem) UpdateItem(_cells[index], index);
    }
}

bool WrapCtrl::TryGetConstraintClipOffset(float& offset) {
    if (!_restrictWithinPanel || _cells.empty() || !(_panel || CacheScrollView())) return false;
    // With a view of 500, items of 100 and entries 0 to 9, the margin is 200 and the offset stays
    // within 200 to 700, where the end entries touch the view's edges.
    const float margin = (_panel->viewSize()[Axis()] - static_cast<float>(itemSize)) / 2;
    const float limited = Clamp(offset, GetChildPos(minIndex) + margin, GetChildPos(maxIndex) - margin);
    return std::exchange(offset, limited) != limited;
}

void WrapCtrl::SetClipOffset(float offset) {
    if (!_panel) return;
    Vec2 clipOffset = _panel->clipOffset();
    Vec3 position(Vec2(_panel->node()->LocalPosition()), 0);
    clipOffset[Axis()] = offset;
    // The node moves against the clip offset, so the view stays in place while the cells slide
    // under it.
    position[Axis()] = -offset;
    _panel->node()->SetLocalPosition(position);
    _panel->SetClipOffset(clipOffset);
}

void WrapCtrl::RestrictWithinPanel() {
    if (!_restrictWithinPanel) return;
    float offset = GetChildPos(_selectedIndex);
    TryGetConstraintClipOffset(offset);
    SetClipOffset(offset);
}

void WrapCtrl::MoveTo(int realIndex) {
    if (!_panel) CacheScrollView();
    SetPivotIndex(realIndex);
    UpdateChildPositions(false);
    _restrictWithinPanel ? RestrictWithinPanel() : SetClipOffset(GetChildPos(_pivotIndex));
    Wrap(true);
}

void WrapCtrl::JumpTo(int skipCount) {
    if (_scroll) _scroll->DisableSpring();
    MoveTo(_pivotIndex + skipCount);
}

Node* WrapCtrl::GetCenterChild() const {
    const Node* view = _scroll ? _scroll->node()->Parent() : nullptr;
    if (!view) return nullptr;
    // The small excess lets a cell exactly half an item off still count; between two such cells
    // the first in cell order wins.
    const float half = static_cast<float>(itemSize) / 2 + 0.0001f;
    for (Node* cell : _cells) {
        if (cell && std::abs(view->InverseTransformPoint(cell->Position())[Axis()]) < half) return cell;
    }
    return nullptr;
}

// Needs _panel, which each caller has checked.
void WrapCtrl::SpringTo(float offset, float strength) {
    Vec3 position = _panel->node()->LocalPosition();
    position[Axis()] = -offset;
    SpringPanel::Begin(_panel->node(), position, strength);
}

void WrapCtrl::CenterOn(int realIndex) {
    if (!_panel || !_scroll) return;
    SetPivotIndex(realIndex);
    float offset = GetChildPos(realIndex);
    TryGetConstraintClipOffset(offset);
    SpringTo(offset, kCenteringStrength);
}

void WrapCtrl::CenterOnChild() {
    const Node* cell = _panel ? GetCenterChild() : nullptr;
    if (cell) SpringTo(_panel->node()->InverseTransformPoint(cell->Position())[Axis()], kCenteringStrength);
}

void WrapCtrl::Recenter() {
    Vec3 resting;
    if (!_panel || node()->ChildCount() == 0 || !ScrollCtrl(node()).TryGetPickingPoint(resting)) return;
    const int index = Clamp(RoundToInt(node()->InverseTransformPoint(resting)[Axis()] / static_cast<float>(itemSize)),
                            minIndex, maxIndex);
    const Node& panel = *_panel->node();
    const float entry = panel.InverseTransformPoint(node()->TransformPoint(AlongAxis(GetChildPos(index))))[Axis()];
    // With the panel at -130, the region's centre at 130 and the entry at 100, the offset is 100
    // and the panel glides to -100.
    SpringTo(entry - _panel->finalClipRegion().Center()[Axis()] - panel.LocalPosition()[Axis()], _springStrength);
}

}  // namespace Ostrevan::Outgame
