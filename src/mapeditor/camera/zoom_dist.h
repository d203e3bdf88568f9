#pragma once

#include "battle/setup/records/use_map_setting_data.h"

namespace Ostrevan::Ingame::UseMap {

// How far the view may zoom, as the length of ground seen across a tenth of the screen's width.
// The setting's range wins over one that was set.
class ZoomDist {
public:
    explicit ZoomDist(const Setting::UseMapSettingData* data) : _data(data) {}

    void SetRange(float min, float max) {
        _zoomDistMin = min;
        _zoomDistMax = max;
    }
    float GetMin() const { return _data ? _data->minZoomDist : _zoomDistMin; }
    float GetMax() const { return _data ? _data->maxZoomDist : _zoomDistMax; }

private:
    Handle<const Setting::UseMapSettingData> _data;
    float _zoomDistMin = 2;
    float _zoomDistMax = 30;
};

}  // namespace Ostrevan::Ingame::UseMap
