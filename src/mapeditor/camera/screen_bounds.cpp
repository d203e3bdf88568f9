/*
 * Works out in pixels which part of the screen is left for the board. The top of the button bar is
 * measured on demand and cached, so SetBad must be called after a change of layout or screen size.
 */
#include "mapeditor/camera/screen_bounds.h"

#include <utility>

#include "battle/setup/records/use_map_setting_data.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace Ostrevan::Ingame::UseMap {

ScreenBounds::ScreenBounds(const Setting::UseMapSettingData* data) : _data(data) {}

void ScreenBounds::SetBottomUiRegion(Widget* region) {
    _bottomUiRegion = region;
    SetBad();
}

float ScreenBounds::GetYMinPixel() {
    if (!std::exchange(_bad, false)) return _yMinPixel;
    const Camera* uiCamera = _bottomUiRegion ? UiRoot::camera() : nullptr;
    const std::optional<Rect> bar = uiCamera ? RelativeBounds(nullptr, *_bottomUiRegion->node()) : std::nullopt;
    _yMinPixel = bar ? uiCamera->WorldToScreenPoint({bar->Center().x, bar->max.y, 0}).y : 0;
    return _yMinPixel;
}

Rect ScreenBounds::GetInnerRect() {
    const Vec2 size(Screen::width(), Screen::height());
    const Vec2 low =
        _data ? Vec2(_data->outBoardScreenRatioLeft, _data->outBoardScreenRatioBottom) : Vec2(DefaultRatio);
    const Vec2 high = _data ? Vec2(_data->outBoardScreenRatioRight, _data->outBoardScreenRatioTop) : Vec2(DefaultRatio);
    // The bottom margin is added on top of the bar. On a 1000 by 1000 screen with margins of 0.1
    // and a bar 50 high, y runs from 150 to 900 and x from 100 to 900.
    return {low * size + Vec2(0, GetYMinPixel()), (Vec2(1) - high) * size};
}

}  // namespace Ostrevan::Ingame::UseMap
