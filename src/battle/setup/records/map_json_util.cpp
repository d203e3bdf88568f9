/*
 * Turns a map and its castle and hero markers into texts, and lays such texts onto a map again.
 * Both directions first find the block under a pivot position and count blocks from there, so a
 * layout can be laid down elsewhere on the grid. Apply the blocks before the markers, because a
 * marker takes its height from the map as it stands then.
 */
#include "battle/setup/records/map_json_util.h"

#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/map_setting.h"
#include "core/trap_pos_text.h"
#include "engine/base/field_types.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Setting {
namespace {

using BlockType = MapSetting::BlockType;

std::pair<int, int> PivotBlock(const MapSetting& map, const Vec3& pos) {
    return {map.GetBlockIdForPos(true, pos.x), map.GetBlockIdForPos(false, pos.z)};
}

// Without a marker the text holds no record. The unit id is written as 0, and ApplyPosDataToTr
// ignores it on reading.
std::string MarkerText(const MapJsonUtil::IPosData* marker, int pivotX, int pivotZ) {
    TrapPosWriter writer(pivotX, pivotZ);
    if (marker) writer.Write(marker->GetBlockX(), marker->GetBlockZ(), 0, marker->GetRotationCount());
    return writer.ToString();
}

}  // namespace

bool MapJson::SaveToFile(const Path& path) const {
    return Files::Replace(path, ToJson(*this).Dump());
}

std::optional<MapJson> MapJson::LoadFromFile(const Path& path) {
    // A file that can't be read goes on as an empty text, so the parser decides about it as about
    // a damaged one.
    return ParseRecord<MapJson>(Files::Read(path).value_or(""));
}

void MapJsonUtil::ApplyPosDataToDefenseSetting(std::string_view castleData, std::string_view heroData,
                                               DefenseSetting* defenseSetting, MapSetting* mapSetting,
                                               const Vec3& pivotBlockPos) {
    if (!defenseSetting || !mapSetting) return;
    const auto [x, z] = PivotBlock(*mapSetting, pivotBlockPos);
    // Each marker stands alone: a missing castle node does not keep the hero from being placed.
    ApplyPosDataToTr(castleData, defenseSetting->castlePos, mapSetting, x, z);
    ApplyPosDataToTr(heroData, defenseSetting->heroPos, mapSetting, x, z);
}

void MapJsonUtil::ApplyPosDataToTr(std::string_view posData, Node* tr, MapSetting* mapSetting, int pivotBlockX,
                                   int pivotBlockZ) {
    if (!tr || !mapSetting) return;
    int x = 0, z = 0, unitDataId = 0, rotationCount = 0;
    bool more = false;
    // Only the first record counts; if none can be read, the node keeps its place and rotation.
    if (!TrapPosReader(posData, pivotBlockX, pivotBlockZ).TryReadNext(x, z, unitDataId, rotationCount, more)) return;

    // The centre comes from the id alone, so the block need not exist. With 4 blocks of length 2
    // the grid starts at -4, and id 1 is centred on -4 + 2 + 1 = -1.
    Vec3 pos(mapSetting->GetBlockCenter_x(x), tr->Position().y, mapSetting->GetBlockCenter_z(z));
    // The height is looked up by position, so x and z must be set first.
    pos.y = mapSetting->GetPosY(pos);
    tr->SetPosition(pos);
    tr->SetRotation(TrapRotConverter::GetRotationCountToQuaternion(rotationCount));
}

std::optional<MapJson> MapJsonUtil::MakeJsonFromMapSetting(MapSetting* mapSetting, const Vec3& pivotBlockPos,
                                                           const IPosData* castle, const IPosData* hero) {
    if (!mapSetting) return std::nullopt;
    const auto [x, z] = PivotBlock(*mapSetting, pivotBlockPos);
    return MapJson{
        .ground = mapSetting->GetBlockTypeString(BlockType::Ground, x, z),
        .deathFall = mapSetting->GetBlockTypeString(BlockType::DeathFall, x, z),
        .trapOn = mapSetting->GetTrapOnOffString(x, z),
        .floor = mapSetting->GetBlockFloorString(x, z),
        .slope = mapSetting->GetBlockSlopeString(x, z),
        .castle = MarkerText(castle, x, z),
        .hero = MarkerText(hero, x, z),
    };
}

void MapJsonUtil::ApplyJsonToMapSetting(const MapJson* json, MapSetting* mapSetting, const Vec3& pivotBlockPos) {
    if (!json || !mapSetting) return;
    const auto [x, z] = PivotBlock(*mapSetting, pivotBlockPos);
    // This must come before the texts, since it clears types, traps and floors and would wipe what
    // they set.
    mapSetting->ResetAllBlockData();
    mapSetting->SetNoChangeByUser(false);
    mapSetting->SetNoTrapByUser(false);
    mapSetting->ApplyBlockTypeString(BlockType::Ground, json->ground, x, z);
    mapSetting->ApplyBlockTypeString(BlockType::DeathFall, json->deathFall, x, z);
    mapSetting->ApplyTrapOnOffString(json->trapOn, x, z);
    mapSetting->ApplyBlockFloorString(json->floor, x, z);
    mapSetting->ApplyBlockSlopeString(json->slope, x, z);
    mapSetting->ResetAllBlockViews();
}

void MapJsonUtil::ApplyJsonToDefenseSetting(const MapJson* json, DefenseSetting* defenseSetting, MapSetting* mapSetting,
                                            const Vec3& pivotBlockPos) {
    if (json) ApplyPosDataToDefenseSetting(json->castle, json->hero, defenseSetting, mapSetting, pivotBlockPos);
}

}  // namespace Ostrevan::Ingame::Setting
