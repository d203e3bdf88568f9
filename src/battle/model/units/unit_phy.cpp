#include "battle/model/units/unit_phy.h"

#include <cstddef>
#include <cstring>
#include <ranges>
#include <utility>

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/hit_circle.h"
#include "battle/model/geometry/hit_rect.h"
#include "battle/model/geometry/plane.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

using namespace GeoMath;

UnitPhy::UnitPhy(const Setting::UnitData* unitData, View::UnitView* unitView)
    : _navRadius(unitData->navRadius),
      _bodyRadius(unitData->bodyRadius),
      _hasRotationRoot(unitView->GetUnitViewData() && unitView->GetUnitViewData()->rotationRoot != nullptr),
      _view(unitView),
      _bodyToNavRadius(_bodyRadius > FloatToler && _navRadius >= FloatToler ? _navRadius / _bodyRadius : 1),
      _roundBody(unitData->rectangle
                     ? std::nullopt
                     : std::make_optional<HitCircle>(kZero3, unitData->bodyRadius, unitData->bodyHeight)),
      _otherBody(unitData->rectangle ? std::make_unique<HitRect>(kZero3, kForward, unitData->bodyRadius,
                                                                 unitData->bodyLength, unitData->bodyHeight)
                                     : nullptr),
      _body(_roundBody ? &*_roundBody : _otherBody.get()) {
    unitView->SetRestFlag(&_viewRests);
    // The first line ends with the origin, the second with the colliders: a field added among them, or one that
    // grows, shows here rather than as a slower battle. UnitPhy is of standard layout for the compiler's purposes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(UnitPhy, _fieldInfoCount) + sizeof(_fieldInfoCount) <= kCacheLine);
    static_assert(offsetof(UnitPhy, _hitColliders) + sizeof(_hitColliders) <= 2 * kCacheLine);
    static_assert(offsetof(UnitPhy, _roundBody) % kCacheLine == 0);
#pragma GCC diagnostic pop
    _hitColliders = {_body};
    _hasBodySectorSum = _hitColliders.size() > 1;
    if (_roundBody && _hitColliders.size() == 1) _circle = &*_roundBody;
    _roundOnly = _circle != nullptr;
    _boundingRadius = unitData->rectangle ? std::hypot(_bodyRadius, unitData->bodyLength) : _bodyRadius;
    ResetDetectRange(unitData);
}

namespace {

bool GroundMoves() {
    View::IViewHandler* view = View::ViewHandler::instance();
    return view && view->HasMovingGround();
}

}  // namespace

UnitPhy::~UnitPhy() {
    _view->SetRestFlag(nullptr);
}

bool UnitPhy::HasNextRootPos() const {
    return _view->HasNextPos();
}

void UnitPhy::MarkRootChanged() {
    _badNavSector = _badNextNavSector = _badHitColliders = true;
    // Deltas that are already stale may be waiting for a next position, and must not be zeroed.
    if (!_badHitColliderDeltas) _badHitColliderDeltas = _zeroHitColliderDeltas = true;
}

void UnitPhy::MarkNextChanged() {
    _badNextNavSector = _badHitColliderDeltas = true;
    _zeroHitColliderDeltas = false;
}

void UnitPhy::SetRootPos(const Vec3& rootPos) {
    MoveRoot(rootPos);
    MarkRootChanged();
}

// All that a new root position changes, but the colliders and boxes.
void UnitPhy::MoveRoot(const Vec3& rootPos) {
    NoteRootMoved(rootPos);
    _view->SetLastPos(rootPos);
    _viewRests = false;
}

// What the model keeps of a new root position.
void UnitPhy::NoteRootMoved(const Vec3& rootPos) {
    _rootPos = rootPos;
    _nextAtRoot = false;
    ++_rootMoveCount;
    _badTileId = _badInBossRoom = true;
    _badKeepInBossRoom = _updateKeepInBossRoom;
}

// Whether the next root is the current one to the bit, so that the colliders' deltas are zero.
bool UnitPhy::IsNextAtRoot() const {
    if (_nextAtRoot) return true;
    return std::memcmp(&_nextRootPos, &_rootPos, sizeof(Vec3)) == 0 &&
           std::memcmp(&_nextRootForwardXZNorm, &_rootForwardXZNorm, sizeof(Vec3)) == 0;
}

// Whether the next root is the current one, on an unchanged origin, so that the colliders and boxes would come out as
// they are. A unit that turns by a node of its own is never taken for one that keeps its place.
bool UnitPhy::KeepsPlace() const {
    return !HasRotationRoot() && IsNextAtRoot() && _fieldInfoCount == Sector::GetFieldInfoCount();
}

void UnitPhy::SetNextRootPos(const Vec3& nextRootPos, bool nextIsOnGround) {
    _nextRootPos = nextRootPos;
    _nextAtRoot = false;
    if (nextIsOnGround) _nextRootPos.y = UnitModelHandler::instance()->GetPosY(GetWorldMask(), nextRootPos);
    _nextIsOnGround = nextIsOnGround;
    MarkNextChanged();
    _view->SetNextPos(_nextRootPos);
    _viewRests = false;
}

void UnitPhy::ResetRootPos(const Vec3& rootPos) {
    const float groundY = UnitModelHandler::instance()->GetPosY(GetWorldMask(), rootPos);
    SetRootPos({rootPos.x, std::max(rootPos.y, groundY), rootPos.z});
    _nextRootPos = _rootPos;
    _lastOnGroundPos = {_rootPos.x, groundY, _rootPos.z};
    _nextIsOnGround = false;
    _floorLimit = nullptr;
}

void UnitPhy::SetRootForwardXZNorm(const Vec3& forward) {
    if (!HasRotationRoot()) {
        _rootForwardXZNorm = forward;
        _nextAtRoot = false;
        MarkRootChanged();
    }
    if (!IsZero(forward)) _view->SetLastForwardNorm(forward);
    _viewRests = false;
}

void UnitPhy::ResetRootForwardXZNorm(const Vec3& forward) {
    SetRootForwardXZNorm(forward);
    if (!HasRotationRoot()) _nextRootForwardXZNorm = forward;
}

void UnitPhy::SetNextRootForwardXZNorm(const Vec3& forward) {
    if (!HasRotationRoot()) {
        // A unit that stands as the last step left it, given the facing that it has, as one that faces a target that
        // stands is at every step: its view shows that facing already and is not opened, so that the next step finds
        // it at rest. What the model derives from the facing is worked out anew all the same.
        if (_nextAtRoot && _viewRests && !IsZero(forward) &&
            std::memcmp(&forward, &_nextRootForwardXZNorm, sizeof(Vec3)) == 0) {
            return MarkNextChanged();
        }
        _nextRootForwardXZNorm = forward;
        _nextAtRoot = false;
        MarkNextChanged();
    }
    _view->SetNextForwardNorm(forward);
    _viewRests = false;
}

void UnitPhy::ResetRootForward(const Vec3& dir) {
    if (!IsZeroXZ(dir)) ResetRootForwardXZNorm(DirXZ(dir));
}

void UnitPhy::InitRootForward(const Vec3& dir) {
    _rootForwardXZNorm = _nextRootForwardXZNorm = DirXZ(dir, kForward);
    _nextAtRoot = false;
    MarkRootChanged();
    _view->SetLastForwardNorm(_rootForwardXZNorm);
    _viewRests = false;
}

void UnitPhy::UpdateToNext() {
    if (_nextIsOnGround) {
        _nextIsOnGround = false;
        _lastOnGroundPos = _nextRootPos;
        _floorLimit = nullptr;
    }
    // Either way the root and its facing become the next ones, but for a facing that a node of the view's own holds.
    if (KeepsPlace()) {
        // The view of a unit that stood still through the step before as well would be given what it has, so it is
        // left unopened, unless the ground has begun to move under the units since.
        if (_viewRests && !GroundMoves()) {
            NoteRootMoved(_nextRootPos);
            _nextAtRoot = true;
            return;
        }
        MoveRoot(_nextRootPos);
        _nextAtRoot = true;
        if (!IsZero(_nextRootForwardXZNorm)) {
            _view->SetLastForwardNorm(_nextRootForwardXZNorm);
            _viewRests = _view->RestsAtLastEnds();
        }
    } else {
        _fieldInfoCount = Sector::GetFieldInfoCount();
        SetRootPos(_nextRootPos);
        if (HasRotationRoot()) {
            _view->UpdateToNextForward();
        } else {
            SetRootForwardXZNorm(_nextRootForwardXZNorm);
            _nextAtRoot = true;
        }
    }

    Vec3 bodyOffset;
    if (!_view->UpdateToNextLocalPos(bodyOffset)) return;
    for (IHitCollider* collider : _hitColliders | std::views::reverse) collider->SetExtraHeight(bodyOffset.y);
}

void UnitPhy::ResetPhy() {
    _viewRests = false;
    _onTurn = false;
    _floorLimit = nullptr;
    ClearZoneInfo();
    _badTileId = _badInBossRoom = true;
    _keepInBossRoom = false;
    _badKeepInBossRoom = _updateKeepInBossRoom;
}

void UnitPhy::ClearTurn() {
    _onTurn = false;
    _turnAngle = _turnTime = 0;
}

void UnitPhy::RecordTurn(float angle, float duration) {
    _onTurn = true;
    _turnAngle += angle;
    _turnTime += duration;
}

void UnitPhy::UpdateDetectRangeOnceCombat(const Setting::UnitData* unitData) {
    _detectRange = unitData->detectRange;
}

void UnitPhy::ResetDetectRange(const Setting::UnitData* unitData) {
    _detectRange = unitData->initDetectRange > FloatToler ? unitData->initDetectRange : unitData->detectRange;
}

void UnitPhy::SetInEscalator(const Vec3& dirXZNorm, float speed) {
    _inEscalator = true;
    _escalatorDirXZNorm = dirXZNorm;
    _escalatorSpeed = speed;
}

void UnitPhy::UpdateTileId() {
    if (!_badTileId) return;
    _badTileId = false;
    IUnitModelHandler* model = UnitModelHandler::instance();
    _tileIdX = model->GetTileIdForPos(GetWorldMask(), /*forIdX=*/true, _rootPos.x, /*preferLower=*/false);
    _tileIdZ = model->GetTileIdForPos(GetWorldMask(), /*forIdX=*/false, _rootPos.z, /*preferLower=*/false);
}

void UnitPhy::GetTileId(int& tileIdX, int& tileIdZ) {
    UpdateTileId();
    tileIdX = _tileIdX;
    tileIdZ = _tileIdZ;
}

bool UnitPhy::IsInBossRoom() {
    if (_badInBossRoom) {
        _badInBossRoom = false;
        _isInBossRoom = UnitModelHandler::instance()->IsInBossRoom(GetWorldMask(), _rootPos, _bodyRadius);
    }
    return _isInBossRoom;
}

bool UnitPhy::DoesNeedKeepInBossRoom() {
    if (!_keepInBossRoom && _badKeepInBossRoom) {
        _badKeepInBossRoom = false;
        _keepInBossRoom = UnitModelHandler::instance()->IsInBossRoom(GetWorldMask(), _rootPos, _bodyRadius);
    }
    return _keepInBossRoom;
}

Sector UnitPhy::GetBodySectorSum() {
    UpdateHitColliders();
    return _hasBodySectorSum ? _bodySectorSum : _body->GetEntireSector();
}

Sector UnitPhy::GetBodyDeltaSectorSum() {
    UpdateHitColliderDeltas();
    return _hasBodySectorSum ? _bodyDeltaSectorSum : _body->GetEntireDeltaSector();
}

void UnitPhy::UpdateHitColliders() {
    if (!_badHitColliders) return;
    _badHitColliders = false;
    _nextNavAtRoot = 0;
    if (_circle) return _circle->SetRoot(_rootPos, _rootForwardXZNorm);
    if (_hasBodySectorSum) _bodySectorSum.ResetSector();
    for (IHitCollider* collider : _hitColliders | std::views::reverse) {
        collider->SetRoot(_rootPos, _rootForwardXZNorm);
        if (_hasBodySectorSum) _bodySectorSum.Expand(collider->GetEntireSector());
    }
}

void UnitPhy::UpdateHitColliderDeltas() {
    UpdateHitColliders();
    if (!_badHitColliderDeltas) return;
    _badHitColliderDeltas = false;
    const bool zeroDeltas = _zeroHitColliderDeltas || IsNextAtRoot();
    _zeroHitColliderDeltas = true;
    _zeroDeltas = zeroDeltas;
    if (_circle)
        return zeroDeltas ? _circle->SetZeroDelta() : _circle->SetRootDelta(_nextRootPos, _nextRootForwardXZNorm);
    if (_hasBodySectorSum) _bodyDeltaSectorSum = zeroDeltas ? _bodySectorSum : Sector();
    for (IHitCollider* collider : _hitColliders | std::views::reverse) {
        if (zeroDeltas) {
            collider->SetZeroDelta();
            continue;
        }
        collider->SetRootDelta(_nextRootPos, _nextRootForwardXZNorm);
        if (_hasBodySectorSum) _bodyDeltaSectorSum.Expand(collider->GetEntireDeltaSector());
    }
}

void UnitPhy::UpdateNavSector() {
    UpdateHitColliders();
    if (std::exchange(_badNavSector, false)) MeasureNavSector(_navSector, /*atNextRoot=*/false);
}

void UnitPhy::UpdateNextNavSector() {
    UpdateHitColliderDeltas();
    if (!_badNextNavSector) return;
    _badNextNavSector = false;
    // Zeroed deltas leave the box at the root, so one measured with them from the same colliders on the same origin,
    // as for a unit that stands and only faces its target again, is the box there is.
    const uint64_t atRoot = Sector::GetFieldInfoCount() + 1;
    if (_zeroDeltas && _nextNavAtRoot == atRoot) return;
    MeasureNavSector(_nextNavSector, /*atNextRoot=*/true);
    _nextNavAtRoot = _zeroDeltas ? atRoot : 0;
}

void UnitPhy::MeasureNavSector(Sector& sector, bool atNextRoot) const {
    if (_circle) {
        const Vec3 center = atNextRoot ? _circle->GetCenter() + _circle->GetDelta() : _circle->GetCenter();
        return sector.UpdateCircleSector(center, _circle->GetRadius() * _bodyToNavRadius);
    }
    sector.ResetSector();
    for (const IHitCollider* collider : _hitColliders | std::views::reverse) {
        const Vec3 center = atNextRoot ? collider->GetCenter() + collider->GetDelta() : collider->GetCenter();
        Sector box;
        if (collider->IsRectangle()) {
            box.UpdateRectSector(center, collider->GetForwardXZNorm(), collider->GetHalfWidth(),
                                 collider->GetHalfLength());
        } else {
            box.UpdateCircleSector(center, collider->GetRadius() * _bodyToNavRadius);
        }
        sector.Expand(box);
    }
}

}  // namespace Ostrevan::Ingame::Model
