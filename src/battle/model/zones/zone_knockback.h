#pragma once

#include "battle/model/zones/body_fx.h"
#include "battle/model/zones/zone_tile_range.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// The part of a rectangle zone that switches the tiles under it. When the zone's time runs out this part outlives it
// and shrinks back.
class ZoneKnockback : public LinkedListNode<ZoneKnockback> {
public:
    // The body effect stays on this long after the tiles are given back.
    static constexpr float TimeMarginForAnimEnd = 1.0f;

    void Set(int worldMask, const Setting::ZoneParam& zoneParam, const Vec3& pos, const Vec3& dirNorm);
    void SetPhy(const Vec3& pos, const Vec3& dirNorm, float width, float length, bool& newDeathFall);
    void UpdateDirection(const Vec3& prevPos, float prevWidth, float prevLength, const Vec3& nextPos, float nextWidth,
                         float nextLength);
    // Starts the reset, and takes over the zone's body effect.
    void StartReverse(Handle<Node> startFxInBody);
    void CountTimer(float elapsedTime, bool& newDeathFall);
    void Clear();

    // The bounds of all that the zone will ever cover. Units that it throws pass through these tiles.
    const PosRangeXZ* GetMaxRange() const { return _maxRange; }
    bool IsAlive() const { return _alive; }

private:
    void MeasureMaxTileRange(const Setting::ZoneParam& zoneParam, const Vec3& pos, const Vec3& dirNorm);

    ZoneTileRange _tiles;
    PosRangeXZ* _maxRange = nullptr;
    BodyFx _startFxInBody;
    Vec3 _pos{};
    float _width = 0;
    float _length = 0;
    bool _alive = false;
    bool _hasResetTime = false;
    float _resetRestTime = 0;
    float _widthResetSpeed = 0;
    float _lengthResetSpeed = 0;
};

}  // namespace Ostrevan::Ingame::Model
