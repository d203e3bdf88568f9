/*
 * Moves the boss room to where the stored trap text places the wave base. The matching record
 * gives a block and a rotation; the room is first turned about its own centre until the rotation
 * fits, then shifted until the anchor stands on the saved block. Position, rotation and wall range
 * are worked out in local variables, while the room's objects are moved directly in both steps.
 * The wall data, the anchor, the selector and the trigger are written at the end from the final
 * values.
 */
#include <algorithm>
#include <cstdint>

#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "core/trap_pos_text.h"
#include "mapeditor/io/use_map_io.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

// A block range: minimum and maximum column and row.
struct BlockRange {
    int minX = 0, maxX = 0, minZ = 0, maxZ = 0;

    // The shift rounds down to the lower block, below zero too: 4 to 9 gives 6, and -3 to 0 gives
    // -2.
    int CenterX() const { return (minX + maxX) >> 1; }
    int CenterZ() const { return (minZ + maxZ) >> 1; }
    // A saved block may lie far outside the grid; the range then stays well inside what an int holds, for the
    // block-data calls ignore every block beyond the grid anyway.
    void Shift(int64_t dx, int64_t dz) {
        // The sum is formed in 64 bits because dx is int64_t, so it is clamped before it is
        // narrowed to int.
        minX = Clamp(minX + dx);
        maxX = Clamp(maxX + dx);
        minZ = Clamp(minZ + dz);
        maxZ = Clamp(maxZ + dz);
    }

private:
    static int Clamp(int64_t id) {
        constexpr int64_t kFar = int64_t{1} << 30;
        return static_cast<int>(std::clamp(id, -kFar, kFar));
    }
};

// A rotation brought to its nearest whole quarter turn.
Quat Snap(const Quat& rotation) {
    return TrapRotConverter::GetRotationCountToQuaternion(TrapRotConverter::GetRotationCount(rotation));
}

// The first record of the wave base that parses and carries a turn that a map may hold.
bool TryReadWaveBaseRecord(TrapPosReader& reader, int waveBaseUnitDataId, int& blockX, int& blockZ,
                           int& rotationCount) {
    reader.Rewind();
    for (bool more = reader.HasData(); more;) {
        int unitDataId = 0;
        if (!reader.TryReadNext(blockX, blockZ, unitDataId, rotationCount, more)) continue;
        if (unitDataId == waveBaseUnitDataId && UseMapIO::IsValidRotationCount(rotationCount)) return true;
    }
    return false;
}

// The room's boss-room objects, the wave base and the selector turn together about the centre of the room's range.
class RoomTurn {
public:
    RoomTurn(const Vec3& center, int quarterTurns)
        : _center(center), _turn(TrapRotConverter::GetRotationCountToQuaternion(quarterTurns)) {}

    Vec3 Point(const Vec3& point) const { return _center + _turn * (point - _center); }
    // The room's turn is multiplied from the left, so it acts on top of the object's own rotation,
    // and snapping keeps rounding residue out of the result.
    Quat Rotation(const Quat& rotation) const { return Snap(_turn * rotation); }

private:
    Vec3 _center;
    Quat _turn;
};

}  // namespace

void UseMapIO::ApplyWaveBasePosString(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
                                      TrapPosReader* trapPosReader) {
    if (!mapSetting || !settingData || !trapPosReader || !trapPosReader->HasData()) return;
    Node* anchor = settingData->waveBasePos;
    if (!anchor || !settingData->waveBasePrefab) return;

    int savedX = 0, savedZ = 0, savedRot = 0;
    const int waveBaseUnitDataId = Setting::UseMapUnitData::GetUnitDataId(settingData->waveBasePrefab);
    if (!TryReadWaveBaseRecord(*trapPosReader, waveBaseUnitDataId, savedX, savedZ, savedRot)) return;

    BlockRange oldRange;
    // This is the last early exit, and no node or wall data has been changed up to here, so a map
    // without a usable record or range keeps its room as it was.
    if (!mapSetting->TryGetBossRoomWallRange(oldRange.minX, oldRange.maxX, oldRange.minZ, oldRange.maxZ)) return;
    BlockRange range = oldRange;

    const auto blockIdX = [&](float x) { return mapSetting->GetBlockIdForPos(true, x); };
    const auto blockIdZ = [&](float z) { return mapSetting->GetBlockIdForPos(false, z); };

    Vec3 pos = anchor->Position();
    const float anchorHeight = pos.y;
    Quat rot = anchor->Rotation();
    Node* selector = settingData->wyvelSelector ? settingData->wyvelSelector->node() : nullptr;
    Vec3 selectorPos{};
    Quat selectorRot{};
    if (selector) {
        selectorPos = selector->Position();
        // The selector is brought to the centre of its block first. It is written back at the end,
        // so this happens even if the room neither turns nor shifts.
        selectorPos.x = mapSetting->GetBlockCenter_x(blockIdX(selectorPos.x));
        selectorPos.z = mapSetting->GetBlockCenter_z(blockIdZ(selectorPos.z));
        selectorRot = selector->Rotation();
    }

    // Counts the turns still missing, wrapped to be non-negative. With four quarter turns, a saved
    // 1 against an anchor at 3 gives -2, which becomes 2.
    int turns = savedRot - TrapRotConverter::GetRotationCount(rot);
    if (turns < 0) turns += TrapRotConverter::MaxRotationCount + 1;
    if (turns != 0) {
        // The pivot is the centre of a block, not the exact middle of a range with an even width,
        // so that turned block centres fall on block centres again.
        const Vec3 center(mapSetting->GetBlockCenter_x(range.CenterX()), 0,
                          mapSetting->GetBlockCenter_z(range.CenterZ()));
        const RoomTurn turn(center, turns);
        pos = turn.Point(pos);
        rot = TrapRotConverter::GetRotationCountToQuaternion(savedRot);
        selectorPos = turn.Point(selectorPos);
        selectorRot = turn.Rotation(selectorRot);
        for (size_t i = settingData->objsForBossRoom.size(); i-- > 0;) {
            Node* obj = settingData->objsForBossRoom[i];
            if (!obj) continue;
            obj->SetPosition(turn.Point(obj->Position()));
            obj->SetRotation(turn.Rotation(obj->Rotation()));
        }
        const Vec3 cornerMin =
            turn.Point(Vec3(mapSetting->GetBlockCenter_x(range.minX), 0, mapSetting->GetBlockCenter_z(range.minZ)));
        const Vec3 cornerMax =
            turn.Point(Vec3(mapSetting->GetBlockCenter_x(range.maxX), 0, mapSetting->GetBlockCenter_z(range.maxZ)));
        const int x1 = blockIdX(cornerMin.x), x2 = blockIdX(cornerMax.x);
        const int z1 = blockIdZ(cornerMin.z), z2 = blockIdZ(cornerMax.z);
        // After a turn the old minimum corner need not be the minimum any more. A half turn of
        // columns 4 to 9 about column 6 sends them to 8 and 3, so the new range is 3 to 8.
        range = {std::min(x1, x2), std::max(x1, x2), std::min(z1, z2), std::max(z1, z2)};
    }

    // Measured after the turn, because turning about the room's centre can itself carry the anchor
    // to another block.
    const int blockX = blockIdX(pos.x);
    const int blockZ = blockIdZ(pos.z);
    if (blockX != savedX || blockZ != savedZ) {
        // The same offset goes to the objects, so they keep their distance from the anchor, and
        // its zero height leaves them at their level.
        const Vec3 move(mapSetting->GetBlockCenter_x(savedX) - pos.x, 0, mapSetting->GetBlockCenter_z(savedZ) - pos.z);
        for (size_t i = settingData->objsForBossRoom.size(); i-- > 0;) {
            if (Node* obj = settingData->objsForBossRoom[i]) obj->SetPosition(obj->Position() + move);
        }
        selectorPos += move;
        // The range moves by whole blocks: an anchor in column 9 with a saved column 12 shifts it
        // by 3.
        range.Shift(int64_t{savedX} - blockX, int64_t{savedZ} - blockZ);
        pos.x = mapSetting->GetBlockCenter_x(savedX);
        pos.z = mapSetting->GetBlockCenter_z(savedZ);
    }

    // The old walls are cleared before the new ones are set, since the two ranges may overlap and
    // clearing afterwards would wipe the shared blocks.
    mapSetting->ClearBossRoomWallData(oldRange.minX, oldRange.maxX, oldRange.minZ, oldRange.maxZ);
    mapSetting->SetBossRoomWallData(range.minX, range.maxX, range.minZ, range.maxZ, savedX, savedZ);

    anchor->SetPosition(Vec3(pos.x, anchorHeight, pos.z));
    anchor->SetRotation(rot);
    if (selector) {
        selector->SetPosition(selectorPos);
        selector->SetRotation(selectorRot);
    }
    if (Node* trigger = settingData->bossRoomTrigger) {
        const Vec3 triggerPos = trigger->Position();
        // The trigger follows the centre of the final range and keeps its own height.
        trigger->SetPosition(Vec3(mapSetting->GetBlockCenter_x(range.CenterX()), triggerPos.y,
                                  mapSetting->GetBlockCenter_z(range.CenterZ())));
    }
}

}  // namespace Ostrevan::Ingame::UseMap
