#pragma once

#include "battle/model/zones/body_fx.h"
#include "battle/model/zones/zone_mine_tile_view.h"

namespace Ostrevan::Ingame::Model {

class Timer;

// The trigger of a zone. It is armed, counts down while enemies stand on it, goes off, cools down, raises its tiles and
// is armed again. Enemies that leave in time cancel the countdown.
class ZoneMine : public LinkedListNode<ZoneMine> {
public:
    using TileViewPool = LinkedListNodePool<ZoneMineTileView>;

    void Init(TileViewPool& tileViewPool);
    void Clear(TileViewPool& tileViewPool);

    bool CanTouch() const { return !_cool && !_tilesUp; }
    void UpdateTouch(bool touch, const Setting::ZoneParam& zoneParam);
    // True in the step in which the mine goes off.
    bool CountTimer(float elapsedTime, const Setting::ZoneParam& zoneParam);

    bool HasTileView() const { return _tileView != nullptr; }
    void MakeTileView(int worldMask, const Setting::ZoneParam& zoneParam, const Vec3& rectPosA, const Vec3& rectPosB,
                      const Vec3& rectPosC, const Vec3& rectPosD, TileViewPool& tileViewPool);

private:
    void StartCountdown(const Setting::ZoneParam& zoneParam);
    void StopCountdown();
    void StartCool(float duration, const Setting::ZoneParam& zoneParam);
    void EndCool(float overrun, const Setting::ZoneParam& zoneParam);
    void ReleaseTileView(TileViewPool& tileViewPool);

    Timer* _timer = nullptr;
    ZoneMineTileView* _tileView = nullptr;
    BodyFx _countdownFx;
    bool _countdown = false;
    bool _cool = false;
    bool _tilesUp = false;
};

}  // namespace Ostrevan::Ingame::Model
