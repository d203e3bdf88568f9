#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {
class Widget;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

// The part of the screen that the board should fill: inside the margins, and above the bottom button bar.
class ScreenBounds {
public:
    static constexpr float DefaultRatio = 0.1f;

    explicit ScreenBounds(const Setting::UseMapSettingData* data);

    void SetBottomUiRegion(Widget* region);
    void SetBad() { _bad = true; }

    // The top edge of the button bar; 0 without one.
    float GetYMinPixel();
    Rect GetInnerRect();

private:
    Handle<const Setting::UseMapSettingData> _data;
    Handle<Widget> _bottomUiRegion;
    float _yMinPixel = 0;
    bool _bad = true;
};

}  // namespace Ostrevan::Ingame::UseMap
