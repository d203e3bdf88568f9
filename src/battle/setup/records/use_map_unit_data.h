/*
 * Describes an object of the map editor: its price and limit, where it may stand, its icons and
 * anchors, and the animations that show it. Most of it is set as data and read through small
 * getters. The static lookups lead from this component to the unit's battle record, while
 * `SetColliderUpDown` is the one method that changes the object, using private values that it
 * records on its first call.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/atlas.h"

namespace Ostrevan::inline Engine {
// Forward declarations are enough here, as both types appear only inside handles.
class Animator;
class AudioSource;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {

// Only pointers to it are used in this header; code that reads the record's members must include
// `unit_data.h` itself.
struct UnitData;

// What the map editor knows of an object that the player can place.
class UseMapUnitData : public Component {
public:
    // The kind decides more than looks: `GetUnitData` gives a record only for Trap, WaveBase and
    // DeathFall, and `HasTrapTooltip` is false only for Ground. A new kind has no record until it
    // is added to that test.
    enum class UnitType { Trap, WyvelSelector, WaveBase, Ground, DeathFall, Start, Castle, Hero };

    // A step in whole cells, which may be negative, and not a cell of the board.
    struct BlockOffset {
        int x = 0;
        int z = 0;

        OSV_FIELDS(x, z)
    };

    struct ShakeParam {
        float duration = 0;
        float power = 0;
        int curveIndex = 0;

        OSV_FIELDS(duration, power, curveIndex)
    };

    // Added together with `UnitJumpDist` to the height of a lifted touch box, 16 in all, so
    // changing either changes how far that box reaches.
    static constexpr float UnitHeight = 8;
    static constexpr float UnitJumpDist = 8;

    int cost = 0;
    int maxCount = 0;
    UnitType unitType = UnitType::Trap;
    bool onGround = false;
    bool onWall = false;
    bool needGuaranteePath = false;
    std::vector<BlockOffset> noMoreTrapRange;
    bool exclusiveNoMoreTrapRange = false;  // The range keeps out the traps of all sets, not only of its own.
    int noMoreTrapRangeSetId = 0;
    Handle<Node> colliderAnchor;
    // The y part is working state as well as a setting: `SetColliderUpDown` overwrites it on every
    // call, so it may hold the lifted height when read.
    Vec3 colliderSize{};
    Handle<Node> impactAreaObj;
    SpriteName iconIdle;
    SpriteName iconOff;
    SpriteName rangeSpriteName;
    Handle<Node> signAnchor;
    Handle<Node> popupAnchor;
    Handle<Node> noMoreTrapWarningAnchor;
    bool noButton = false;
    bool noDestroy = false;
    bool autoRotationAfterMove = false;
    bool canRotate = false;
    // Another component of this same type, held by handle because a class cannot contain itself by
    // value.
    Handle<UseMapUnitData> rotatedUnitInfo;
    Handle<UseMapUnitData> changedUnitInfo;
    bool monsterAdFxOn = false;
    Handle<AudioSource> moveSound;
    // Stored as a negative, so the default of false shows the level; `IsLevelOn` turns it round.
    // `hideCost` works the same way.
    bool hideLevel = false;
    bool hideCost = false;
    Handle<Animator> animator;
    std::string useMapAnimParamName;
    std::string offAnimParamName;
    std::string upAnimParamName;
    std::string floatingAnimParamName;
    std::string downAnimParamName;
    std::vector<ShakeParam> shakeParams;

    OSV_FIELDS(cost, maxCount, unitType, onGround, onWall, needGuaranteePath, noMoreTrapRange, exclusiveNoMoreTrapRange,
               noMoreTrapRangeSetId, Optional(colliderAnchor), colliderSize, Optional(impactAreaObj), iconIdle, iconOff,
               rangeSpriteName, Optional(signAnchor), Optional(popupAnchor), Optional(noMoreTrapWarningAnchor),
               noButton, noDestroy, autoRotationAfterMove, canRotate, Optional(rotatedUnitInfo),
               Optional(changedUnitInfo), monsterAdFxOn, Optional(moveSound), hideLevel, hideCost, Optional(animator),
               useMapAnimParamName, offAnimParamName, upAnimParamName, floatingAnimParamName, downAnimParamName,
               shakeParams)

    const std::string& GetIconOn() const { return iconIdle; }
    // The plain icon serves as the "on" icon, so only this one has a field named for its state.
    const std::string& GetIconOff() const { return iconOff; }
    int GetCost() const { return cost; }
    int GetMaxCount() const { return maxCount; }
    const std::string& GetRangeSpriteName() const { return rangeSpriteName; }
    bool IsGround() const { return unitType == UnitType::Ground; }
    bool HasTrapTooltip() const { return !IsGround(); }
    bool IsLevelOn() const { return !hideLevel; }
    bool IsCostOn() const { return !hideCost; }

    // Of a trap, wave base or death fall; none and -1 for anything else.
    static UnitData* GetUnitData(const UseMapUnitData* data);
    // -1 covers a null argument, a kind without a record and a node without a `UnitViewData`
    // alike. An id of 0 is the record's default and is not reported as missing.
    static int GetUnitDataId(const UseMapUnitData* data);

    // A lifted object gets a taller touch box, so that it can still be hit where it floats.
    void SetColliderUpDown(bool up);

private:
    // These four heights mean nothing until `_hasColliderInfo` is true. Both anchor heights are
    // recorded from the same position, so only the size can differ between the two states.
    float _colliderAnchorLocalPosY_down = 0;
    float _colliderSizeY_down = 0;
    float _colliderAnchorLocalPosY_up = 0;
    float _colliderSizeY_up = 0;
    // Set by the first call to `SetColliderUpDown` and not cleared there, so the box is measured
    // once per object.
    bool _hasColliderInfo = false;
};

}  // namespace Ostrevan::Ingame::Setting
