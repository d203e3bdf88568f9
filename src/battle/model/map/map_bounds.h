#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// Keeps the current map data, and the origin of the sector boxes at the low corner of its battle area.
class MapBounds {
public:
    void SetMapData(const Setting::MapData* mapData);
    const Setting::MapData* GetMapData() const { return _mapData; }

private:
    const Setting::MapData* _mapData = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
