/*
 * Draws a stored map as a grid of icons. DrawMinimap first lays a wall icon on each inner block,
 * then repaints blocks from the default ground, the map's ground and its death falls, and finally
 * adds traps, wave base, boss and start. Later steps overwrite earlier ones, so their order
 * decides what shows. The grid arrays, icon size and origin set up by InitIcons are shared by all
 * the drawing methods, so it has to run before them. Icons are looked up by unit id through a
 * dictionary that InitMap rebuilds for each draw.
 */
#include "outgame/competitive/league_battle/minimap.h"

#include <algorithm>
#include <utility>

#include "battle/setup/records/unit_view_data.h"
#include "core/block_text.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_trap.h"
#include "core/trap_pos_text.h"
#include "engine/scene/templates.h"
#include "player/custom_map.h"

namespace Ostrevan::Outgame {

void Minimap::DrawMinimap(const CustomMap* map) {
    const MinimapData* data = _minimapData;
    InitMap(data);
    // With no map the fresh wall grid is left as it is, and Show is not called.
    if (!map || !data) return;

    // The editor writes block positions against the wave base's own block.
    const int pivot_x = data->defaultWaveBaseBlock.x;
    const int pivot_z = data->defaultWaveBaseBlock.z;
    const IconData* ground = Kind(_groundIconData);
    SetTerrains(data->defaultGroundBlocks, ground);
    BlockPosReader groundReader(map->ground, pivot_x, pivot_z);
    SetTerrains(groundReader, ground);
    BlockPosReader deathFallReader(map->deathFall, pivot_x, pivot_z);
    SetTerrains(deathFallReader, Kind(_deathFallIconData));
    SetTraps(map->trap, pivot_x, pivot_z, data);
    SetStart(data->defaultGroundBlocks);
    Show();
}

void Minimap::InitMap(const MinimapData* minimapData) {
    if (minimapData)
        InitIcons(minimapData->blockCount.x, minimapData->blockCount.z);
    else
        InitIcons(0, 0);
    InitTrapTypeDic();
}

void Minimap::InitIcons(int blockCount_x, int blockCount_y, const IconData* wallIconData) {
    // Must come before the arrays are replaced: the icons are reached through the old handles, and
    // dropping those first would leave the icons on the root, outside the pool.
    ClearIcons();
    if (blockCount_x != _blockCount_x || blockCount_y != _blockCount_y || _terrains.empty()) {
        _blockCount_x = std::max(blockCount_x, 0);
        _blockCount_y = std::max(blockCount_y, 0);
        _terrains = Array2D<Handle<Sprite>>(_blockCount_x, _blockCount_y);
        _traps = Array2D<Handle<Sprite>>(_blockCount_x, _blockCount_y);
    }
    // Sets the icon size and origin that MakeIcon reads, so it has to precede the loop.
    InitIconsRoot();
    for (int x = 0; x < _blockCount_x; ++x) {
        for (int y = 0; y < _blockCount_y; ++y) {
            if (IsInner(x, y)) _terrains(x, y) = MakeIcon(static_cast<float>(x), static_cast<float>(y), wallIconData);
        }
    }
}

// Fits square icons into the background. With a width of 320, a margin of 10, 32 blocks and 1
// skipped at each end, nx is 30 and the size is (320 - 20) / 30 = 10. The smaller of the two
// directions wins, so the grid fits both.
void Minimap::InitIconsRoot() {
    if (!_iconsRoot) _iconsRoot = _mapBackground ? _mapBackground->node() : node();

    const int nx = std::max(_blockCount_x - 2 * _skipEndBlocks, 0);
    const int ny = std::max(_blockCount_y - 2 * _skipEndBlocks, 0);
    _iconSize = 0;
    if (_mapBackground) {
        const int sizeX = nx > 0 ? (_mapBackground->width() - 2 * _endMargin) / nx : 0;
        const int sizeY = ny > 0 ? (_mapBackground->height() - 2 * _endMargin) / ny : 0;
        _iconSize = std::min(sizeX, sizeY);
    }
    // The integer span is negated first and then halved, which centres the grid on the root.
    _iconPosMin =
        Vec3(static_cast<float>(-(_iconSize * (nx - 1))) * 0.5f, static_cast<float>(-(_iconSize * (ny - 1))) * 0.5f, 0);
}

// Repaints an icon that InitIcons has made and never creates one. Blocks in the border or outside
// the board are ignored, so map data may name them without harm.
void Minimap::SetTerrain(int x, int y, const IconData* iconData) {
    if (!iconData || !IsInner(x, y)) return;
    if (Sprite* icon = _terrains(x, y)) SetIcon(icon, *iconData);
}

void Minimap::SetTerrains(BlockPosReader& reader, const IconData* iconData) {
    if (!reader.HasData()) return;
    for (bool more = true; more;) {
        int x = 0, z = 0;
        // An entry that cannot be read is skipped, and the reader's more flag alone ends the loop.
        if (reader.TryReadNext(x, z, more)) SetTerrain(x, z, iconData);
    }
}

void Minimap::SetTerrains(const std::vector<BlockId>& blockIds, const IconData* iconData) {
    for (auto block = blockIds.rbegin(); block != blockIds.rend(); ++block) SetTerrain(block->x, block->z, iconData);
}

// Unlike terrain, the trap layer starts empty, so the icon is made on first use; a second trap on
// the same block repaints the first one's icon.
void Minimap::SetTrap(int x, int y, const IconData* iconData) {
    if (!iconData || !IsInner(x, y)) return;
    if (Sprite* icon = _traps(x, y))
        SetIcon(icon, *iconData);
    else
        _traps(x, y) = MakeIcon(static_cast<float>(x), static_cast<float>(y), iconData);
}

void Minimap::SetTraps(std::string_view trapData, int pivot_x, int pivot_z, const MinimapData* minimapData) {
    TrapPosReader reader(trapData, pivot_x, pivot_z);
    if (!reader.HasData()) return;

    const int waveBaseId = GetWaveBaseUnitDataId();
    bool hasWaveBase = false;
    BlockId waveBase;
    int waveBaseRotIndex = 0;
    for (bool more = true; more;) {
        int x = 0, z = 0, unitDataId = 0, rotationCount = 0;
        if (!reader.TryReadNext(x, z, unitDataId, rotationCount, more)) continue;
        if (_waveBasePrefab && unitDataId == waveBaseId) {
            // Only the last wave base counts; it is drawn after the traps.
            hasWaveBase = true;
            waveBase = {x, z};
            waveBaseRotIndex = rotationCount;
            continue;
        }
        SetTrap(x, z, GetTrapIconData(unitDataId));
    }

    std::vector<BlockId> bossRoom;
    if (hasWaveBase) {
        // The boss room follows the wave base, so it is worked out from the position and rotation
        // found in the map.
        if (minimapData) bossRoom = minimapData->GetBossRoomBlocks(waveBase.x, waveBase.z, waveBaseRotIndex);
    } else {
        // A map that places no wave base gets the default one together with the default boss room.
        if (!minimapData) return;
        bossRoom = minimapData->defaultBossRoomBlocks;
        waveBase = minimapData->defaultWaveBaseBlock;
        hasWaveBase = true;
    }

    if (hasWaveBase) {
        // Ground is painted under the wave base and, below, across the boss room, replacing walls
        // or death falls drawn there earlier.
        SetTerrain(waveBase.x, waveBase.z, Kind(_groundIconData));
        SetTrap(waveBase.x, waveBase.z, Kind(_waveBaseIconData));
    }
    if (bossRoom.empty()) return;
    SetTerrains(bossRoom, Kind(_groundIconData));
    SetBoss(bossRoom);
}

void Minimap::SetBoss(float x, float y, const IconData* iconData) {
    SetMarker(_boss, x, y, iconData, BossScale);
}

void Minimap::SetStart(float x, float y, const IconData* iconData) {
    SetMarker(_start, x, y, iconData, StartScale);
}

void Minimap::SetBoss(int minX, int maxX, int minY, int maxY) {
    // The centre may fall between blocks, so the division is done in float: columns 4 to 7 give
    // 5.5, and columns 4 to 6 give 5.
    SetBoss(static_cast<float>(minX + maxX) / 2, static_cast<float>(minY + maxY) / 2, Kind(_bossIconData));
}

void Minimap::SetStart(int minX, int maxX, int minY, int maxY) {
    SetStart(static_cast<float>(minX + maxX) / 2, static_cast<float>(minY + maxY) / 2, Kind(_startIconData));
}

void Minimap::SetBoss(const std::vector<BlockId>& blockIds) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (BlockId::TryGetMinMax(blockIds, minX, maxX, minY, maxY)) SetBoss(minX, maxX, minY, maxY);
}

void Minimap::SetStart(const std::vector<BlockId>& blockIds) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (BlockId::TryGetMinMax(blockIds, minX, maxX, minY, maxY)) SetStart(minX, maxX, minY, maxY);
}

const Minimap::IconData* Minimap::GetTrapIconData(int unitDataId) {
    // A remembered null is a valid answer too: it marks a trap that is neither on the ground nor
    // on a wall and has no icon.
    if (const auto cached = _iconDataDic.find(unitDataId); cached != _iconDataDic.end()) return cached->second;

    if (!_trapUidToIdDic) _trapUidToIdDic = DbTheme::instance()->GetDefaultTrapUidToIdDic();
    const auto trapId = _trapUidToIdDic->find(unitDataId);
    // Not cached: the theme may list the unit once its table is loaded.
    if (trapId == _trapUidToIdDic->end()) return nullptr;

    const DbTrap* traps = DbTrap::instance();
    const IconData* iconData = nullptr;
    // Ground is tested first, so a trap flagged for both gets the ground icon.
    if (traps->GetBool(trapId->second, DbTrap::Bool::onGround))
        iconData = Kind(_groundTrapIconData);
    else if (traps->GetBool(trapId->second, DbTrap::Bool::onWall))
        iconData = Kind(_wallTrapIconData);
    _iconDataDic[unitDataId] = iconData;
    return iconData;
}

// Dropping both tables makes each draw start from the current theme and icon settings. The
// dictionary stores pointers into _specialTrapIcons and the icon fields, so those must not change
// between this call and the lookups.
void Minimap::InitTrapTypeDic() {
    _iconDataDic.clear();
    _trapUidToIdDic.reset();
    // Walked backwards so that, for an id listed twice, the earliest entry is written last and wins.
    for (auto entry = _specialTrapIcons.rbegin(); entry != _specialTrapIcons.rend(); ++entry) {
        for (auto prefab = entry->trapPrefabs.rbegin(); prefab != entry->trapPrefabs.rend(); ++prefab) {
            if (*prefab) _iconDataDic[(*prefab)->unitData.id] = &entry->iconData;
        }
    }
    // Written last, so the wave base's own icon wins over a special entry with the same id.
    if (_waveBasePrefab) _iconDataDic[GetWaveBaseUnitDataId()] = Kind(_waveBaseIconData);
}

void Minimap::Show() {
    node()->SetActive(true);
}

void Minimap::Hide() {
    node()->SetActive(false);
}

Sprite* Minimap::GetTerrainIcon(int x, int y) const {
    return _terrains.Contains(x, y) ? _terrains(x, y).get() : nullptr;
}

Sprite* Minimap::GetTrapIcon(int x, int y) const {
    return _traps.Contains(x, y) ? _traps(x, y).get() : nullptr;
}

// With 32 blocks and 1 skipped at each end, 1 to 30 are inner. An inner block is also a valid
// array index as long as the skip is not negative, which is why the setters index without another
// check.
bool Minimap::IsInner(int x, int y) const {
    return x >= _skipEndBlocks && x < _blockCount_x - _skipEndBlocks && y >= _skipEndBlocks &&
           y < _blockCount_y - _skipEndBlocks;
}

// Counts from the first inner block. With size 10 and an origin of -145, block 1 lands at -145 and
// block 30 at 29 * 10 - 145 = 145, symmetric about the root.
Vec3 Minimap::GetIconPos(float x, float y) const {
    const auto size = static_cast<float>(_iconSize);
    return {(x - static_cast<float>(_skipEndBlocks)) * size + _iconPosMin.x,
            (y - static_cast<float>(_skipEndBlocks)) * size + _iconPosMin.y, _iconPosMin.z};
}

Sprite* Minimap::MakeIcon(float x, float y, const IconData* iconData) {
    if (!iconData) return nullptr;
    Sprite* icon = nullptr;
    // Taking the last child and moving it to the icon root below shortens the pool by one, so the
    // same icon is not handed out twice.
    if (_iconPool && _iconPool->ChildCount() > 0)
        icon = _iconPool->Child(_iconPool->ChildCount() - 1)->GetComponent<Sprite>();
    if (!icon) icon = Instantiate(_iconPrefab, _iconsRoot);
    if (!icon) return nullptr;

    Node* iconNode = icon->node();
    iconNode->SetParent(_iconsRoot, false);
    iconNode->SetLocalRotation(Quat(1, 0, 0, 0));
    // A pooled icon may have been a boss or start marker, so its enlarged scale is reset here.
    iconNode->SetLocalScale(kOne3);
    iconNode->SetLocalPosition(GetIconPos(x, y));
    SetIcon(icon, *iconData);
    // The size is set on each reuse because the icon size can differ from the draw that returned
    // the icon.
    icon->SetSize(Vec2(static_cast<float>(_iconSize), static_cast<float>(_iconSize)));
    iconNode->SetActive(true);
    return icon;
}

void Minimap::SetIcon(Sprite* icon, const IconData& iconData) {
    if (iconData.atlas) icon->SetAtlas(iconData.atlas);
    icon->SetSpriteName(iconData.spriteName);
    icon->SetColor(iconData.color);
    icon->depth = iconData.depth;
}

// Clears the caller's handle as well, so a returned icon cannot be painted through its old slot.
// An empty handle is fine, and the pool is created on the first real return.
void Minimap::ReturnIcon(Handle<Sprite>& icon) {
    Sprite* returned = icon;
    icon = nullptr;
    if (!returned) return;
    if (!_iconPool) {
        Node* pool = Node::Create("IconPool", node());
        pool->SetActive(false);
        pool->ResetLocal();
        _iconPool = pool;
    }
    returned->node()->SetActive(false);
    returned->node()->SetParent(_iconPool, false);
}

void Minimap::ClearIcons() {
    // Both layers are always allocated with the same dimensions, so the bounds of one serve for
    // the other.
    for (int x = 0; x < _terrains.sizeX(); ++x) {
        for (int y = 0; y < _terrains.sizeZ(); ++y) {
            ReturnIcon(_terrains(x, y));
            ReturnIcon(_traps(x, y));
        }
    }
    ReturnIcon(_boss);
    ReturnIcon(_start);
}

int Minimap::GetWaveBaseUnitDataId() const {
    return _waveBasePrefab ? _waveBasePrefab->unitData.id : 0;
}

// Reuses the marker if there is one, otherwise makes it. Without icon data the marker stays as it
// was.
Sprite* Minimap::SetMarker(Handle<Sprite>& marker, float x, float y, const IconData* iconData, float scale) {
    if (!iconData) return marker;
    if (marker) {
        SetIcon(marker, *iconData);
        marker->node()->SetLocalPosition(GetIconPos(x, y));
    } else {
        marker = MakeIcon(x, y, iconData);
    }
    // Applied after MakeIcon, which resets the scale to one.
    if (marker) marker->node()->SetLocalScale(Vec3(scale, scale, 1));
    return marker;
}

}  // namespace Ostrevan::Outgame
