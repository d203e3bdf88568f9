/*
 * Turns the rectangle of a mine into a block of tiles and drives the view that sinks and raises
 * it. Set works out the block and the speeds; the view object is made only at the first StartDown,
 * and CountTimer lets it go once it has risen.
 */
#include "battle/model/zones/zone_mine_tile_view.h"

#include "battle/model/common/model_handler.h"
#include "battle/setup/records/zone_param.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/map/mine_tile_view.h"

namespace Ostrevan::Ingame::Model {

namespace {

// 0 makes the move a jump.
float GetSpeed(float dist, float time) {
    constexpr float kMinTime = 1e-4f;
    return time < kMinTime ? 0 : dist / time;
}

std::pair<int, int> GetTileSpan(int worldMask, bool forIdX, std::initializer_list<float> positions) {
    const int first = ModelHandler::instance()->GetValidTileIdForPos(worldMask, forIdX, std::min(positions), false);
    const int last = ModelHandler::instance()->GetValidTileIdForPos(worldMask, forIdX, std::max(positions), true);
    // The ids are put in order in case they fall as the position rises. The returned pair copies
    // them, so it does not refer to the locals.
    return std::minmax(first, last);
}

}  // namespace

void ZoneMineTileView::Set(int worldMask, const Setting::ZoneParam& zoneParam, const Vec3& rectPosA,
                           const Vec3& rectPosB, const Vec3& rectPosC, const Vec3& rectPosD) {
    // Old tiles are let go before _upSpeed is overwritten, so they rise at their own speed.
    Clear();
    _worldMask = worldMask;
    _upSpeed = GetSpeed(zoneParam.mineTileUpDownDist, zoneParam.mineTileUpTime);
    // Down is negative: a distance of 0.3 in 0.1 seconds gives -3.
    _downSpeed = GetSpeed(-zoneParam.mineTileUpDownDist, zoneParam.mineTileDownTime);
    // The span runs from the lowest to the highest corner, so a turned rectangle also takes in
    // tiles beyond its edges.
    std::tie(_tilesMin_x, _tilesMax_x) = GetTileSpan(worldMask, true, {rectPosA.x, rectPosB.x, rectPosC.x, rectPosD.x});
    std::tie(_tilesMin_z, _tilesMax_z) =
        GetTileSpan(worldMask, false, {rectPosA.z, rectPosB.z, rectPosC.z, rectPosD.z});
}

void ZoneMineTileView::StartDown(const Setting::ZoneParam& zoneParam) {
    View::IViewHandler* view = View::ViewHandler::instance();
    if (!_mineTileView && view)
        _mineTileView = view->MakeMineTileView(_worldMask, _tilesMin_x, _tilesMax_x, _tilesMin_z, _tilesMax_z);
    if (_mineTileView) _mineTileView->StartDown(-zoneParam.mineTileUpDownDist, _downSpeed);
    // Pressing a rising plate keeps its view, and CountTimer no longer drops it.
    _onUp = false;
}

void ZoneMineTileView::StartUp() {
    if (!_mineTileView) return;
    _mineTileView->StartUp(0, _upSpeed);
    _onUp = true;
}

void ZoneMineTileView::CountTimer(float) {
    // _onUp is set only while a view is held, so the pointer needs no check.
    if (_onUp && !_mineTileView->IsOnUpDown()) Clear();
}

void ZoneMineTileView::Clear() {
    if (_mineTileView) std::exchange(_mineTileView, nullptr)->Stop(true, 0, _upSpeed);
    _onUp = false;
}

}  // namespace Ostrevan::Ingame::Model
