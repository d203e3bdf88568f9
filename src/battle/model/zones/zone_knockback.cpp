/*
 * Switches the tiles under a rectangle zone while it lives and shrinks the area back after it has
 * ended. Set prepares the tiles, the range and the reset speeds; SetPhy then follows the zone and
 * remembers its last place and size. StartReverse begins the reset from that state, and CountTimer
 * carries it on until IsAlive turns false. Clear must run before the object is reused, as it gives
 * up the tiles, the range and the body effect.
 */
#include "battle/model/zones/zone_knockback.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/geometry/pos_range_xz.h"
#include "battle/setup/records/zone_param.h"

namespace Ostrevan::Ingame::Model {

using Setting::ZoneParam;

namespace {

constexpr float kToler = 1e-4f;

// One dimension of the rectangle, followed through the zone's whole life.
struct Dimension {
    // A change that takes next to no time is applied at once, which also avoids dividing by a time
    // near 0. Otherwise 2 to 6 over 4 seconds gives a rate of 1.
    Dimension(float start, bool changes, float end, float changeTime)
        : value(start), end(end), endTime(changeTime), running(changes && changeTime > kToler) {
        if (running) rate = (end - start) / changeTime;
        if (changes && !running) value = end;
    }

    float value;
    float end;
    float endTime;
    bool running;
    float rate = 0;
};

}  // namespace

void ZoneKnockback::Set(int worldMask, const ZoneParam& zoneParam, const Vec3& pos, const Vec3& dirNorm) {
    _startFxInBody.Hide();
    _pos = pos;
    _width = _length = 0;
    // The tiles are set up before the range is measured, because the measuring goes through them.
    _tiles.Init(worldMask, zoneParam, dirNorm);
    MeasureMaxTileRange(zoneParam, pos, dirNorm);

    const float resetTime = zoneParam.knockbackResetDuration;
    _hasResetTime = resetTime > kToler;
    // The speed is negative and brings the end size to 0 in the reset time: an end width of 4 and
    // a reset of 2 seconds give -2. A dimension without an authored change keeps its size until
    // the time is up.
    _widthResetSpeed = _hasResetTime && zoneParam.hasAngleOrWidthChange ? -zoneParam.angleOrWidthEnd / resetTime : 0;
    _lengthResetSpeed =
        _hasResetTime && zoneParam.hasRadiusOrLengthChange ? -zoneParam.radiusOrLengthEnd / resetTime : 0;
    _resetRestTime = resetTime + TimeMarginForAnimEnd;
    _alive = true;
}

// Place and size change linearly, so the extremes lie where a move or a change of size ends.
void ZoneKnockback::MeasureMaxTileRange(const ZoneParam& zoneParam, const Vec3& pos, const Vec3& dirNorm) {
    if (!_maxRange) _maxRange = ModelHandler::instance()->MakePosRangeXZ();
    const Setting::ImpactAreaParam& area = zoneParam.impactArea;
    Dimension width(area.angleOrWidth, zoneParam.hasAngleOrWidthChange, zoneParam.angleOrWidthEnd,
                    zoneParam.angleOrWidthChangeTime);
    Dimension length(area.radiusOrLength, zoneParam.hasRadiusOrLengthChange, zoneParam.radiusOrLengthEnd,
                     zoneParam.radiusOrLengthChangeTime);
    // A zone that stays in place needs only the larger of start and end in each dimension, even if
    // the two are never reached together.
    if (zoneParam.moves.empty()) {
        const float maxWidth = std::max(area.angleOrWidth, width.running ? width.end : width.value);
        const float maxLength = std::max(area.radiusOrLength, length.running ? length.end : length.value);
        _tiles.MeasureTileRange(_maxRange, pos, maxWidth, maxLength, false);
        return;
    }

    const auto include = [&](const Vec3& at) {
        _tiles.MeasureTileRange(_maxRange, at, width.value, length.value, true);
    };
    _tiles.MeasureTileRange(_maxRange, pos, area.angleOrWidth, area.radiusOrLength, false);
    // This differs from the line above when a dimension has jumped to its end at once: for a width
    // jumping from 2 to 5, both sizes are measured at the start.
    include(pos);

    const auto byEndTime = length.endTime < width.endTime ? std::array{&length, &width} : std::array{&width, &length};
    Vec3 from = pos;
    float time = 0;
    for (const ZoneParam::Move& move : zoneParam.moves) {
        // Each offset is read in the frame of the starting direction and added to where the
        // previous move ended.
        const Vec3 to = from + GeoMath::FromBodyFrame(move.offset, dirNorm);
        for (Dimension* dimension : byEndTime) {
            if (!dimension->running || dimension->endTime > time + move.duration) continue;
            dimension->running = false;
            dimension->value = dimension->end;
            include(move.duration > kToler ? Lerp(from, to, (dimension->endTime - time) / move.duration) : from);
        }
        for (Dimension* dimension : byEndTime) {
            // A width of 2 growing at 1 per second stands at 3.5 after a move of 1.5 seconds.
            if (dimension->running) dimension->value += dimension->rate * move.duration;
        }
        include(to);
        from = to;
        time += move.duration;
    }
}

void ZoneKnockback::SetPhy(const Vec3& pos, const Vec3& dirNorm, float width, float length, bool& newDeathFall) {
    newDeathFall = false;
    if (!_alive) return;
    // Place and size are kept because the reset has no zone to ask and shrinks from these values.
    _pos = pos;
    _width = width;
    _length = length;
    _tiles.SetDir(dirNorm);
    _tiles.UpdateTiles(pos, width, length, newDeathFall);
}

void ZoneKnockback::UpdateDirection(const Vec3& prevPos, float prevWidth, float prevLength, const Vec3& nextPos,
                                    float nextWidth, float nextLength) {
    _tiles.UpdateDirection(prevPos, prevWidth, prevLength, nextPos, nextWidth, nextLength);
}

void ZoneKnockback::StartReverse(Handle<Node> startFxInBody) {
    _startFxInBody.Show(startFxInBody);
    if (_hasResetTime) UpdateDirection(_pos, _width, _length, _pos, 0, 0);
}

// With a reset of 2 seconds the timer starts at 3. The tiles shrink while more than 1 is left, and
// the last second only holds the body effect. Without a reset time the first call already gives
// the tiles back.
void ZoneKnockback::CountTimer(float elapsedTime, bool& newDeathFall) {
    newDeathFall = false;
    if (!_alive) return;
    _resetRestTime -= elapsedTime;
    _alive = _resetRestTime > 0;
    if (!_alive) _startFxInBody.Hide();

    _width += _widthResetSpeed * elapsedTime;
    _length += _lengthResetSpeed * elapsedTime;
    if (_resetRestTime <= TimeMarginForAnimEnd || _width <= 0 || _length <= 0) {
        _tiles.ClearTilesOnOff();
    } else {
        _tiles.UpdateTiles(_pos, _width, _length, newDeathFall);
    }
}

void ZoneKnockback::Clear() {
    _tiles.Clear();
    // The pointer is emptied so that the next Set makes a new range.
    if (_maxRange) std::exchange(_maxRange, nullptr)->Destroy();
    _startFxInBody.Hide();
}

}  // namespace Ostrevan::Ingame::Model
