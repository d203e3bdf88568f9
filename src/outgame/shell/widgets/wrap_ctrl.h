#pragma once

#include "engine/ui/wrap_content.h"

namespace Ostrevan::Outgame {

// A wrapped list that can be put on any entry: its cells stand around a pivot index. Freely scrolled, it snaps to an
// entry when released; restricted, it keeps its first and last entries at the view's edges instead.
class WrapCtrl : public WrapContent {
public:
    void SetRestrictWithinPanel();
    void SetPivotIndex(int realIndex);
    // These move at once and fill every cell again.
    void MoveTo(int realIndex);
    void JumpTo(int skipCount);
    // Glides until the entry is in the middle.
    void CenterOn(int realIndex);
    void CenterOnChild();
    Node* GetCenterChild() const;

    int GetChildrenRealIndexMin(int realIndex) const { return realIndex - CellCount() / 2; }
    int GetChildrenRealIndexMax(int realIndex) const { return GetChildrenRealIndexMin(realIndex) + CellCount() - 1; }
    int GetChildrenRealIndexMin() const { return GetChildrenRealIndexMin(_pivotIndex); }
    int GetChildrenRealIndexMax() const { return GetChildrenRealIndexMax(_pivotIndex); }
    float GetChildPos(int realIndex) const { return static_cast<float>(realIndex * itemSize); }

    void ResetChildPositions() override;

    OSV_DERIVED_FIELDS(WrapContent, _springStrength)

private:
    void OnEnable() override;
    void OnDisable() override;

    int CellCount() const { return static_cast<int>(_cells.size()); }
    int Axis() const { return _horizontal ? 0 : 1; }
    Vec3 AlongAxis(float distance) const { return _horizontal ? Vec3(distance, 0, 0) : Vec3(0, distance, 0); }
    void UpdateChildPositions(bool updateItem);
    bool TryGetConstraintClipOffset(float& offset);
    void SetClipOffset(float offset);
    void RestrictWithinPanel();
    void Recenter();
    void SpringTo(float offset, float strength);

    float _springStrength = 8;  // After a drag.
    int _selectedIndex = 0;
    int _pivotIndex = 0;
    bool _hasPivotIndex = false;
    bool _restrictWithinPanel = false;
};

// Keeps a list's selection on the row in the middle of its wrap, whose id `idOf` reads, and puts the wrap's pivot on
// that row: its index is its id less `firstId`. A recycled row that now shows another id counts as a change. True
// when the selection changed.
template <class Row>
bool SelectCenterRow(WrapCtrl* wrap, int (Row::*idOf)() const, int firstId, Handle<Row>& selected, int& selectedId) {
    if (!wrap) return false;
    const Node* center = wrap->GetCenterChild();
    Row* row = center ? center->GetComponent<Row>() : nullptr;
    if (row == selected.get() && (!row || (row->*idOf)() == selectedId)) return false;
    selected = row;
    if (row) {
        selectedId = (row->*idOf)();
        wrap->SetPivotIndex(selectedId - firstId);
    }
    return true;
}

}  // namespace Ostrevan::Outgame
