#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "battle/model/common/model_fwd.h"
#include "battle/model/geometry/hit_circle.h"
#include "battle/model/geometry/hit_collider.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Where a unit is and how much room it takes.
//
// A step has two phases. Movement code writes the "next" position and facing, which the view interpolates towards;
// the following step begins by making them current (`UpdateToNext`). Everything derived from them is cached behind a
// `_bad` marker and worked out on first use, so a unit that nobody asks about costs nothing.
class UnitPhy {
public:
    UnitPhy(const Setting::UnitData* unitData, View::UnitView* unitView);
    // The colliders point into the body that it holds.
    UnitPhy(const UnitPhy&) = delete;
    UnitPhy& operator=(const UnitPhy&) = delete;
    ~UnitPhy();

    const Vec3& GetRootPos() const { return _rootPos; }
    const Vec3& GetRootForwardXZNorm() const { return _rootForwardXZNorm; }
    const Vec3& GetNextRootPos() const { return _nextRootPos; }
    const Vec3& GetNextRootForwardXZNorm() const { return _nextRootForwardXZNorm; }
    const Vec3& GetLastOnGroundPos() const { return _lastOnGroundPos; }
    // Whether a next position was set in this step.
    bool HasNextRootPos() const;

    void SetRootPos(const Vec3& rootPos);
    void SetNextRootPos(const Vec3& nextRootPos, bool nextIsOnGround);
    // A teleport; the height is raised to the ground.
    void ResetRootPos(const Vec3& rootPos);
    void InitRootPos(const Vec3& rootPos) { ResetRootPos(rootPos); }
    // A unit whose view has a rotation node of its own keeps its facing here; only that node turns.
    void SetRootForwardXZNorm(const Vec3& forward);
    void ResetRootForwardXZNorm(const Vec3& forward);
    void SetNextRootForwardXZNorm(const Vec3& forward);
    void ResetRootForward(const Vec3& dir);
    void InitRootForward(const Vec3& dir);
    void UpdateToNext();
    void ResetPhy();
    // Grows with every change of any unit's root position, for those that keep copies of positions.
    static uint64_t GetRootMoveCount() { return _rootMoveCount; }

    bool IsOnTurn() const { return _onTurn; }
    float GetTurnAngle() const { return _turnAngle; }
    float GetTurnTime() const { return _turnTime; }
    void ClearTurn();
    void RecordTurn(float angle, float duration);

    const Setting::FloorInfo* GetFloorLimit() const { return _floorLimit; }
    void SetFloorLimit(const Setting::FloorInfo* floorLimit) { _floorLimit = floorLimit; }
    float GetBodyRadius() const { return _bodyRadius; }
    // No part of the body lies further than this from the root.
    float GetBoundingRadius() const { return _boundingRadius; }
    float GetNavRadius() const { return _navRadius; }
    float GetDetectRange() const { return _detectRange; }
    void UpdateDetectRangeOnceCombat(const Setting::UnitData* unitData);
    void ResetDetectRange(const Setting::UnitData* unitData);

    // What the zones found out about the unit in this step.
    bool IsInEscalator() const { return _inEscalator; }
    const Vec3& GetEscalatorDirXZNorm() const { return _escalatorDirXZNorm; }
    float GetEscalatorSpeed() const { return _escalatorSpeed; }
    bool IsInShield() const { return _inShield; }
    void ClearZoneInfo() { _inEscalator = _inShield = false; }
    void SetInEscalator(const Vec3& dirXZNorm, float speed);
    void SetInShield() { _inShield = true; }

    void UpdateTileId();
    void GetTileId(int& tileIdX, int& tileIdZ);
    bool IsInBossRoom();
    // True from the moment a leader, boss or mount is first found inside the boss room until its life ends.
    bool DoesNeedKeepInBossRoom();
    void SetUpdateKeepInBossRoom(bool onOff) { _updateKeepInBossRoom = _badKeepInBossRoom = onOff; }
    // The unit's world, as its view is given it.
    void SetWorldMask(int worldMask) { _worldMask = worldMask; }

    // These are read many times a step for each worked out once, so the reads that find nothing stale stay inline.
    GeoMath::HitColliders GetHitColliders() {
        if (_badHitColliders) UpdateHitColliders();
        return _hitColliders;
    }
    GeoMath::HitColliders GetHitColliderDeltas() {
        if (_badHitColliders || _badHitColliderDeltas) UpdateHitColliderDeltas();
        return _hitColliders;
    }
    // The body, with its deltas worked out, when it is round and the only collider, as for nearly every unit, else
    // null. A pass that reads only the first line of the others needs no other for this.
    const GeoMath::HitCircle* GetRoundBodyDeltas() {
        if (_badHitColliders || _badHitColliderDeltas) UpdateHitColliderDeltas();
        return _roundOnly ? &*_roundBody : nullptr;
    }
    bool HasBodySectorSum() const { return _hasBodySectorSum; }
    GeoMath::Sector GetBodySectorSum();
    GeoMath::Sector GetBodyDeltaSectorSum();
    const GeoMath::Sector& GetNavSector() {
        if (_badHitColliders || _badNavSector) UpdateNavSector();
        return _navSector;
    }
    const GeoMath::Sector& GetNextNavSector() {
        if (_badHitColliders || _badHitColliderDeltas || _badNextNavSector) UpdateNextNavSector();
        return _nextNavSector;
    }
    void UpdateHitColliders();
    void UpdateHitColliderDeltas();
    void UpdateNavSector();
    void UpdateNextNavSector();

private:
    static inline uint64_t _rootMoveCount = 0;

    static constexpr float FloatToler = 1e-4f;
    static constexpr size_t kCacheLine = 64;

    bool HasRotationRoot() const { return _hasRotationRoot; }
    int GetWorldMask() const { return _worldMask; }
    void MarkRootChanged();
    void MoveRoot(const Vec3& rootPos);
    void NoteRootMoved(const Vec3& rootPos);
    bool IsNextAtRoot() const;
    bool KeepsPlace() const;
    void MarkNextChanged();
    void MeasureNavSector(GeoMath::Sector& sector, bool atNextRoot) const;

    // The fields are grouped by who reads them. A large army does not fit in the cache, and each of the step's walks
    // over the units pays for every line that it reads of every unit, so the first line holds what nearly all of them
    // read: where the unit is and will be, its sizes, its next nav box, the stale markers that guard the derived values
    // and all that the start of a step asks of a unit that stands where it stood. The second holds the facings and the
    // rest of what the start of a step reads of a unit that moves or turns; the cold fields and the bodies follow.
    alignas(kCacheLine) Vec3 _rootPos{};
    float _boundingRadius = 0;  // Beside the position, since scans over all units read the two together.
    Vec3 _nextRootPos{};
    float _navRadius;
    float _bodyRadius;
    GeoMath::Sector _nextNavSector;
    // The view stands at the root and its facing as the last step left them, and nothing has moved it since
    // (UnitView::RestsAtLastEnds): a step that keeps the place need not open it to give it the same ends again. The
    // view holds its address, so it is a whole byte.
    bool _viewRests = false;
    // The markers share two bytes, which leaves room in the line for the origin below.
    bool _badHitColliders : 1 = true;
    bool _badHitColliderDeltas : 1 = true;
    bool _zeroHitColliderDeltas : 1 = true;
    bool _badNextNavSector : 1 = true;
    bool _zeroDeltas : 1 = false;        // The colliders' deltas were zeroed when last worked out.
    bool _hasBodySectorSum : 1 = false;  // Several colliders, so their united boxes are kept.
    bool _nextIsOnGround : 1 = false;
    bool _badTileId : 1 = true;
    bool _badInBossRoom : 1 = true;
    bool _badKeepInBossRoom : 1 = false;
    bool _updateKeepInBossRoom : 1 = false;
    bool _roundOnly : 1 = false;  // `_circle` is set.
    // A copy of what the view holds for the unit's life, read for every unit each step: the view lies elsewhere in
    // memory, and going to it for this would miss the cache for most units.
    bool _hasRotationRoot : 1;
    // The next root and facing are the current ones to the bit, as a step leaves them, and nothing has set either
    // since: a unit that stands is known to keep its place without a look at the facings in the next line. When it is
    // down they are compared.
    bool _nextAtRoot : 1 = false;
    uint64_t _fieldInfoCount = 0;  // The boxes' origin at the last step.

    Vec3 _rootForwardXZNorm{};
    Vec3 _nextRootForwardXZNorm{};
    View::UnitView* _view;
    uint64_t _nextNavAtRoot = 0;  // One past the origin on which the next box was measured with zeroed deltas, or 0.
    // The body when it is a circle and the only collider, as for nearly every unit: the updates that run for each
    // unit every step call it directly instead of through the collider interface.
    GeoMath::HitCircle* _circle = nullptr;
    std::array<GeoMath::IHitCollider*, 1> _hitColliders{};

    int _worldMask = 0;
    float _detectRange = 0;
    float _bodyToNavRadius;
    Vec3 _lastOnGroundPos{};
    const Setting::FloorInfo* _floorLimit = nullptr;
    GeoMath::Sector _navSector;
    bool _badNavSector = true;
    bool _isInBossRoom = false;
    bool _keepInBossRoom = false;
    bool _onTurn = false;
    bool _inEscalator = false;
    bool _inShield = false;
    float _turnAngle = 0;
    float _turnTime = 0;
    int _tileIdX = 0;
    int _tileIdZ = 0;
    Vec3 _escalatorDirXZNorm{};
    float _escalatorSpeed = 0;

    // A round body is held in place, as the updates and searches that run for every unit each step read it, and starts
    // on a line of its own, which its hot half fills; any other body is kept apart.
    alignas(kCacheLine) std::optional<GeoMath::HitCircle> _roundBody;
    std::unique_ptr<GeoMath::IHitCollider> _otherBody;
    GeoMath::IHitCollider* _body;
    GeoMath::Sector _bodySectorSum;
    GeoMath::Sector _bodyDeltaSectorSum;
};

}  // namespace Ostrevan::Ingame::Model
