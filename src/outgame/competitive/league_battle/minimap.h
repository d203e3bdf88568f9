#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/setup/records/minimap_data.h"
#include "core/array_2d.h"
#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"

namespace Ostrevan {
struct CustomMap;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::Setting {
class UnitViewData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::inline Tool {
class BlockPosReader;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Outgame {

// A small picture of another player's defence map: one square icon a block, in two layers (terrain, then the traps
// and the wave base), with a boss icon over the boss room and a start icon over the leader's ground.
//
// The icons live across draws. Each draw hands every icon back to an inactive pool under the minimap and takes them
// out again, so a redraw makes new icons only when it needs more than the pool holds. A border of `_skipEndBlocks`
// blocks on each side is never drawn: there the board is always wall.
class Minimap : public Component {
public:
    using MinimapData = Ingame::Setting::MinimapData;
    using BlockId = MinimapData::BlockId;
    using UnitViewData = Ingame::Setting::UnitViewData;

    // How one kind of block or unit is drawn.
    struct IconData {
        std::string spriteName;
        Asset<Atlas> atlas;
        Color color;
        int depth = 0;
        OSV_FIELDS(spriteName, Optional(atlas), color, depth)
    };

    // Traps with an icon of their own, found by the unit data ids of their views.
    struct TrapIcon {
        IconData iconData;
        std::vector<Handle<UnitViewData>> trapPrefabs;
        OSV_FIELDS(iconData, trapPrefabs)
    };

    static constexpr float BossScale = 2.5f;
    static constexpr float StartScale = 1.5f;

    void DrawMinimap(const CustomMap* map);
    void InitMap(const MinimapData* minimapData);
    void InitIcons(int blockCount_x, int blockCount_y) { InitIcons(blockCount_x, blockCount_y, Kind(_wallIconData)); }
    void InitIcons(int blockCount_x, int blockCount_y, const IconData* wallIconData);
    void SetTerrain(int x, int y, const IconData* iconData);
    void SetTerrains(BlockPosReader& reader, const IconData* iconData);
    void SetTerrains(const std::vector<BlockId>& blockIds, const IconData* iconData);
    void SetTrap(int x, int y, const IconData* iconData);
    void SetTraps(std::string_view trapData, int pivot_x, int pivot_z, const MinimapData* minimapData);
    void SetBoss(float x, float y, const IconData* iconData);
    void SetStart(float x, float y, const IconData* iconData);
    void SetBoss(int minX, int maxX, int minY, int maxY);
    void SetStart(int minX, int maxX, int minY, int maxY);
    void SetBoss(const std::vector<BlockId>& blockIds);
    void SetStart(const std::vector<BlockId>& blockIds);
    // None for a unit that has no icon.
    const IconData* GetTrapIconData(int unitDataId);
    void Show();
    void Hide();

    // What is drawn, for the screen and its checks.
    int iconSize() const { return _iconSize; }
    Vec3 iconPosMin() const { return _iconPosMin; }
    Sprite* GetTerrainIcon(int x, int y) const;
    Sprite* GetTrapIcon(int x, int y) const;
    Sprite* bossIcon() const { return _boss; }
    Sprite* startIcon() const { return _start; }

    OSV_FIELDS(Optional(_mapBackground), _endMargin, _skipEndBlocks, Optional(_iconPrefab), Optional(_wallIconData),
               Optional(_deathFallIconData), Optional(_groundIconData), Optional(_wallTrapIconData),
               Optional(_groundTrapIconData), Optional(_startIconData), Optional(_bossIconData),
               Optional(_waveBaseIconData), Optional(_waveBasePrefab), _specialTrapIcons, Optional(_minimapData))

private:
    static const IconData* Kind(const std::optional<IconData>& iconData) { return iconData ? &*iconData : nullptr; }

    void InitIconsRoot();
    void InitTrapTypeDic();
    bool IsInner(int x, int y) const;
    Vec3 GetIconPos(float x, float y) const;
    Sprite* MakeIcon(float x, float y, const IconData* iconData);
    static void SetIcon(Sprite* icon, const IconData& iconData);
    void ReturnIcon(Handle<Sprite>& icon);
    void ClearIcons();
    int GetWaveBaseUnitDataId() const;
    Sprite* SetMarker(Handle<Sprite>& marker, float x, float y, const IconData* iconData, float scale);

    Handle<Sprite> _mapBackground;
    int _endMargin = 10;
    int _skipEndBlocks = 1;
    Handle<Sprite> _iconPrefab;
    std::optional<IconData> _wallIconData;
    std::optional<IconData> _deathFallIconData;
    std::optional<IconData> _groundIconData;
    std::optional<IconData> _wallTrapIconData;
    std::optional<IconData> _groundTrapIconData;
    std::optional<IconData> _startIconData;
    std::optional<IconData> _bossIconData;
    std::optional<IconData> _waveBaseIconData;
    Handle<UnitViewData> _waveBasePrefab;
    std::vector<TrapIcon> _specialTrapIcons;
    Handle<MinimapData> _minimapData;

    Handle<Node> _iconPool;
    Handle<Node> _iconsRoot;
    Vec3 _iconPosMin;
    int _iconSize = 0;
    int _blockCount_x = 0;
    int _blockCount_y = 0;
    Array2D<Handle<Sprite>> _terrains;
    Array2D<Handle<Sprite>> _traps;
    Handle<Sprite> _boss;
    Handle<Sprite> _start;
    std::map<int, const IconData*> _iconDataDic;  // None is remembered too.
    std::optional<std::map<int, int>> _trapUidToIdDic;
};

}  // namespace Ostrevan::Outgame
