#pragma once

#include "core/linked_list.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
struct ZoneParam;
}

namespace Ostrevan::Ingame::View {
class MineTileView;
}

namespace Ostrevan::Ingame::Model {

// Shows the tiles of a pressure plate sinking and rising again.
class ZoneMineTileView : public LinkedListNode<ZoneMineTileView> {
public:
    void Set(int worldMask, const Setting::ZoneParam& zoneParam, const Vec3& rectPosA, const Vec3& rectPosB,
             const Vec3& rectPosC, const Vec3& rectPosD);
    void StartDown(const Setting::ZoneParam& zoneParam);
    void StartUp();
    // Lets go of tiles that have risen.
    void CountTimer(float elapsedTime);
    // Lets go of the tiles; the view raises them and then drops them.
    void Clear();

private:
    View::MineTileView* _mineTileView = nullptr;
    int _worldMask = 0;
    bool _onUp = false;
    float _upSpeed = 0;
    float _downSpeed = 0;
    int _tilesMin_x = 0;
    int _tilesMax_x = 0;
    int _tilesMin_z = 0;
    int _tilesMax_z = 0;
};

}  // namespace Ostrevan::Ingame::Model
