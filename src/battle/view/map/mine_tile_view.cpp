/*
 * Keeps a height offset for rectangles of tiles and answers which offset applies at a position.
 * StartUp, StartDown and Stop only set up a move through StartMove; the offset itself changes in
 * UpdateView. The manager owns the views through its list and pool, and takes a view back once its
 * last move is over.
 */
#include "battle/view/map/mine_tile_view.h"

#include "battle/setup/records/map_setting.h"

namespace Ostrevan::Ingame::View {

void MineTileView::Set(int tilesMin_x, int tilesMax_x, int tilesMin_z, int tilesMax_z,
                       const Setting::MapSetting& mapSetting) {
    _posMin_x = mapSetting.GetTileStart_x(tilesMin_x);
    // The far edge is the start of the tile after the last: tiles 2..4 reach from the start of 2
    // to the start of 5.
    _posMax_x = mapSetting.GetTileStart_x(tilesMax_x + 1);
    _posMin_z = mapSetting.GetTileStart_z(tilesMin_z);
    _posMax_z = mapSetting.GetTileStart_z(tilesMax_z + 1);
    _upDownY = 0;
    _resvStop = false;
    _onUpDown = false;
}

void MineTileView::StartUp(float upDownY, float speed) {
    StartMove(upDownY, speed, speed >= FloatToler && upDownY > _upDownY);
}

void MineTileView::StartDown(float upDownY, float speed) {
    StartMove(upDownY, -std::abs(speed), std::abs(speed) >= FloatToler && upDownY < _upDownY);
}

void MineTileView::StartMove(float upDownY, float signedSpeed, bool timed) {
    _onUpDown = true;
    _hasUpDownTime = timed;
    _upDownSpeed = timed ? signedSpeed : upDownY;
    // Distance and speed have the same sign in a timed move, so the time is positive: from 0 to -2
    // at -4 takes 0.5 seconds. A jump skips the division, as its speed may be 0.
    _upDownRestTime = timed ? (upDownY - _upDownY) / signedSpeed : 0;
}

void MineTileView::Stop(bool tilesUp, float upDownY, float speed) {
    tilesUp ? StartUp(upDownY, speed) : StartDown(upDownY, speed);
    // The view stays alive until UpdateView has finished the move, so even a jump is applied
    // before the release.
    _resvStop = true;
}

void MineTileView::UpdateView(float elapsedTime) {
    if (!_onUpDown) return;
    if (!_hasUpDownTime) {
        _upDownY = _upDownSpeed;
        _onUpDown = false;
        return;
    }
    // The step is cut to the time left, so a long frame ends on the target and not beyond it.
    _upDownY += std::min(elapsedTime, _upDownRestTime) * _upDownSpeed;
    _upDownRestTime -= elapsedTime;
    _onUpDown = _upDownRestTime > 0;
}

bool MineTileView::TryGetGroundUpDown(Vec3 pos, float& upDown) const {
    const bool covered =
        IsAlive() && pos.x >= _posMin_x && pos.x <= _posMax_x && pos.z >= _posMin_z && pos.z <= _posMax_z;
    upDown = covered ? _upDownY : 0;
    return covered;
}

MineTileViewMngr::MineTileViewMngr(Setting::MapSetting* mapSetting) : _mapSetting(mapSetting) {}

MineTileView* MineTileViewMngr::MakeMineTileView(int tilesMin_x, int tilesMax_x, int tilesMin_z, int tilesMax_z) {
    if (!_mapSetting) return nullptr;
    MineTileView* view = _pool.MakeItem();
    view->Set(std::max(tilesMin_x, 0), std::min(tilesMax_x, _mapSetting->GetTileCount_x() - 1), std::max(tilesMin_z, 0),
              std::min(tilesMax_z, _mapSetting->GetTileCount_z() - 1), *_mapSetting);
    _list.Add(view);
    return view;
}

void MineTileViewMngr::UpdateView(float elapsedTime) {
    MineTileView* prev = nullptr;
    while (MineTileView* view = _list.GetNext(prev)) {
        if (view->IsAlive()) {
            view->UpdateView(elapsedTime);
            prev = view;
        } else {
            // A view that ends its last move in one update comes here in the next. From then on it
            // may be handed out again, so its old pointer must not be used.
            _pool.Add(_list.PopNext(prev));
        }
    }
}

bool MineTileViewMngr::TryGetGroundUpDown(Vec3 pos, float& upDown) const {
    bool covered = false;
    upDown = 0;
    for (const MineTileView* view : _list) {
        float offset = 0;
        if (!view->TryGetGroundUpDown(pos, offset)) continue;
        // The search goes on after a hit, so a later view in the list overwrites an earlier one.
        upDown = offset;
        covered = true;
    }
    return covered;
}

}  // namespace Ostrevan::Ingame::View
