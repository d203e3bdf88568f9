/*
 * Checks how a custom map is turned into icons: terrain, traps, the wave base with its boss room,
 * and the two markers. Each test builds the widget with Make, writes block and trap texts with the
 * same writers as the editor, draws, and then reads icons back by block. Block coordinates in the
 * tests are absolute, while the writers take the default wave base block (4, 3) as their
 * reference. Sprite names tell which rule chose an icon: "white" is wall, "rounded" ground and
 * "rounded_small" death fall.
 */
#include "battle/setup/records/components.h"
#include "core/block_text.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_trap.h"
#include "core/trap_pos_text.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/competitive/components.h"
#include "outgame/competitive/league_battle/minimap.h"
#include "outgame/outgame_data_test.h"
#include "player/custom_map.h"

namespace Ostrevan::Outgame {
namespace {

using BlockId = Minimap::BlockId;

// These ids must agree with the trap table in the fixture and, for the wave base and the special
// trap, with the prefabs in the JSON.
constexpr int kWaveBaseUid = 401;
constexpr int kGroundTrapUid = 406;
constexpr int kWallTrapUid = 407;
constexpr int kSpecialUid = 416;
constexpr int kUnknownUid = 999;  // In no theme.

// A 10 by 8 board with a border of one block, on a 200 by 150 background: icons of 21 units, the first inner cell at
// (-73.5, -52.5). The wave base stands at (4, 3) facing rotation 0, with a two-block boss room beside it.
std::string MinimapJson(bool withWall = true) {
    // A format string, so literal braces are doubled and only the named arguments have single
    // ones. Without the wall the whole _wallIconData entry is left out, not set to an empty name.
    return fmt::format(R"({{"name": "Map", "Minimap": {{"_mapBackground": "$Bg", "_iconPrefab": "$Templates/Icon",
    {wall} "_groundIconData": {{"spriteName": "rounded"}}, "_deathFallIconData": {{"spriteName": "rounded_small"}},
    "_wallTrapIconData": {{"spriteName": "ico_attack"}}, "_groundTrapIconData": {{"spriteName": "ico_trap"}},
    "_startIconData": {{"spriteName": "map_pin"}}, "_bossIconData": {{"spriteName": "ico_boss"}},
    "_waveBaseIconData": {{"spriteName": "ico_flag"}}, "_waveBasePrefab": "$Templates/WaveBase",
    "_specialTrapIcons": [{{"iconData": {{"spriteName": "ico_chest_gold"}}, "trapPrefabs": ["$Templates/Special"]}}],
    "_minimapData": "$Data"}},
  "children": [
    {{"name": "Bg", "Sprite": {{"size": [200, 150]}}}},
    {{"name": "Templates", "active": false, "children": [{{"name": "Icon", "Sprite": {{}}}},
      {{"name": "WaveBase", "UnitViewData": {{"unitData": {{"id": {waveBase}}}}}}},
      {{"name": "Special", "UnitViewData": {{"unitData": {{"id": {special}}}}}}}]}},
    {{"name": "Data", "MinimapData": {{"blockCount": {{"x": 10, "z": 8}},
      "defaultGroundBlocks": [{{"x": 2, "z": 2}}, {{"x": 2, "z": 3}}, {{"x": 3, "z": 2}}, {{"x": 3, "z": 3}}],
      "defaultWaveBaseBlock": {{"x": 4, "z": 3}}, "defaultWaveBaseRotIndex": 0,
      "defaultBossRoomBlocks": [{{"x": 5, "z": 3}}, {{"x": 6, "z": 3}}]}}}}]}})",
                       fmt::arg("wall", withWall ? R"("_wallIconData": {"spriteName": "white"},)" : ""),
                       fmt::arg("waveBase", kWaveBaseUid), fmt::arg("special", kSpecialUid));
}

// Rows 2 and 3 differ in onGround and onWall, which decides between the ground and the wall
// picture. Row 4 is a wall trap too, but it has a picture of its own in _specialTrapIcons.
class MinimapTest : public OutgameDataTest {
protected:
    MinimapTest() {
        Ingame::Setting::RegisterRecordComponents();
        RegisterCompetitiveComponents();
        LoadTable<DbTrap>(
            "id,type,onGround,onWall,type1_uIds,type2_uIds,type3_uIds\n1,4,1,,401,401,401\n2,5,1,,406,406,406\n"
            "3,5,,1,407,407,407\n4,5,,1,416,416,416");
        LoadTable<DbTheme>("id,league_type,theme_type\n1,1,1");
    }

    void Make(bool withWall = true) {
        minimap =
            Instantiate(Templates::Build("map", Json::Parse(MinimapJson(withWall)).value()))->GetComponent<Minimap>();
    }
    // Texts as the editor writes them, against the wave base's default block.
    static std::string Blocks(std::initializer_list<BlockId> blocks) {
        // The same reference block is used even when a test moves the wave base, so a text means
        // the same blocks whatever else is on the map.
        BlockPosWriter writer(4, 3);
        for (const BlockId& block : blocks) writer.Write(block.x, block.z);
        return writer.ToString();
    }
    // A trap at an absolute block; turns counts quarter turns, with 0 as the default facing.
    struct Placed {
        BlockId block;
        int uid = 0;
        int turns = 0;
    };
    // The traps are written in the order given, which matters when there are two wave bases.
    static std::string Traps(std::initializer_list<Placed> traps) {
        TrapPosWriter writer(4, 3);
        for (const Placed& trap : traps) writer.Write(trap.block.x, trap.block.z, trap.uid, trap.turns);
        return writer.ToString();
    }

    // Gives an empty text where there is no icon, so that a missing icon can be compared like a
    // sprite name.
    std::string Terrain(int x, int y) const {
        const Sprite* icon = minimap->GetTerrainIcon(x, y);
        return icon ? icon->spriteName() : "";
    }
    // An icon that exists but is switched off counts as no trap.
    std::string Trap(int x, int y) const {
        const Sprite* icon = minimap->GetTrapIcon(x, y);
        return icon && icon->node()->IsActive() ? icon->spriteName() : "";
    }
    // A missing icon gets a position far outside the board, so a comparison fails instead of
    // reading through a null pointer.
    static Vec3 At(const Sprite* icon) { return icon ? icon->node()->LocalPosition() : Vec3(-1000); }
    // Only active icons are counted. The template has the same name but stands under the inactive
    // Templates node, so it stays out of the count.
    int IconsInUse() const {
        int count = 0;
        for (const Sprite* icon : minimap->node()->GetComponentsInChildren<Sprite>())
            count += icon->node()->Name() == "Icon" ? 1 : 0;
        return count;
    }

    Minimap* minimap = nullptr;
};

TEST_F(MinimapTest, GridFitsTheBackgroundAndIsCentred) {
    Make();
    // Only the grid is set up here, with no custom map, so the inner cells have nothing but wall.
    minimap->InitMap(minimap->node()->Find("Data")->GetComponent<Minimap::MinimapData>());
    EXPECT_EQ(minimap->iconSize(), 21);
    // The inner board is 8 by 6 cells, so the first centre lies 3.5 cells left and 2.5 cells below
    // the middle: 3.5 * 21 = 73.5 and 2.5 * 21 = 52.5. The last cell mirrors it.
    EXPECT_EQ(minimap->iconPosMin(), Vec3(-73.5f, -52.5f, 0));
    EXPECT_EQ(At(minimap->GetTerrainIcon(1, 1)), Vec3(-73.5f, -52.5f, 0));
    EXPECT_EQ(At(minimap->GetTerrainIcon(8, 6)), Vec3(73.5f, 52.5f, 0));
    // The border is never drawn.
    EXPECT_EQ(minimap->GetTerrainIcon(0, 3), nullptr);
    EXPECT_EQ(minimap->GetTerrainIcon(9, 3), nullptr);
    EXPECT_EQ(Terrain(5, 5), "white");
    EXPECT_EQ(IconsInUse(), 8 * 6);
}

TEST_F(MinimapTest, DrawsGroundDeathFallTrapsWaveBaseAndBossRoom) {
    Make();
    CustomMap map;
    // Block (7, 5) is in both the ground and the death fall text, to show which of them wins.
    map.ground = Blocks({{6, 5}, {7, 5}});
    map.deathFall = Blocks({{7, 5}, {1, 6}});
    map.trap = Traps({{{6, 5}, kGroundTrapUid},
                      {{7, 4}, kWallTrapUid},
                      {{2, 6}, kSpecialUid},
                      {{3, 6}, kUnknownUid},
                      {{4, 3}, kWaveBaseUid}});
    minimap->DrawMinimap(&map);

    EXPECT_TRUE(minimap->node()->IsActive());
    EXPECT_EQ(Terrain(2, 2), "rounded");  // The leader's default ground.
    EXPECT_EQ(Terrain(6, 5), "rounded");
    EXPECT_EQ(Terrain(7, 5), "rounded_small");  // Drawn later, so it wins.
    EXPECT_EQ(Terrain(1, 6), "rounded_small");
    EXPECT_EQ(Trap(6, 5), "ico_trap");
    EXPECT_EQ(Trap(7, 4), "ico_attack");
    // The special picture goes before the wall picture that this trap's table row would otherwise
    // give.
    EXPECT_EQ(Trap(2, 6), "ico_chest_gold");
    EXPECT_EQ(Trap(3, 6), "");
    EXPECT_EQ(Trap(4, 3), "ico_flag");
    EXPECT_EQ(Terrain(4, 3), "rounded");
    // The map's ground text does not name the boss room's blocks (5, 3) and (6, 3); they become
    // ground because the wave base brings its room along.
    EXPECT_EQ(Terrain(5, 3), "rounded");
    EXPECT_EQ(Terrain(6, 3), "rounded");
    // Markers in the middle of their blocks, scaled up.
    ASSERT_NE(minimap->bossIcon(), nullptr);
    // The room covers x 5 and 6, so its middle is 5.5. With the first inner cell at 1 this gives
    // (4.5 * 21 - 73.5, 2 * 21 - 52.5) = (21, -10.5).
    EXPECT_EQ(At(minimap->bossIcon()), Vec3((5.5f - 1) * 21 - 73.5f, (3 - 1) * 21 - 52.5f, 0));
    EXPECT_EQ(minimap->bossIcon()->node()->LocalScale(), Vec3(2.5f, 2.5f, 1));
    ASSERT_NE(minimap->startIcon(), nullptr);
    // The middle of the four default ground blocks is (2.5, 2.5), which gives (1.5 * 21 - 73.5,
    // 1.5 * 21 - 52.5) = (-42, -21).
    EXPECT_EQ(At(minimap->startIcon()), Vec3((2.5f - 1) * 21 - 73.5f, (2.5f - 1) * 21 - 52.5f, 0));
    EXPECT_EQ(minimap->startIcon()->node()->LocalScale(), Vec3(1.5f, 1.5f, 1));
}

TEST_F(MinimapTest, BossRoomFollowsTheLastWaveBaseAndItsTurn) {
    Make();
    CustomMap map;
    // Moved by (2, 1) and turned once: the room's offsets (1, 0) and (2, 0) become (0, -1) and (0, -2).
    map.trap = Traps({{{3, 3}, kWaveBaseUid}, {{6, 4}, kWaveBaseUid, 1}});
    minimap->DrawMinimap(&map);

    // Of two wave bases only the last one written is drawn; the earlier one leaves no icon.
    EXPECT_EQ(Trap(3, 3), "");
    EXPECT_EQ(Trap(6, 4), "ico_flag");
    EXPECT_EQ(Terrain(6, 3), "rounded");
    EXPECT_EQ(Terrain(6, 2), "rounded");
    // This is where the room would begin without the turn, so wall here shows that the turn was
    // applied.
    EXPECT_EQ(Terrain(7, 4), "white");
    // The turned room covers (6, 3) and (6, 2), so its middle is (6, 2.5) and the marker lands at
    // (31.5, -21).
    EXPECT_EQ(At(minimap->bossIcon()), Vec3((6 - 1) * 21 - 73.5f, (2.5f - 1) * 21 - 52.5f, 0));

    // The same wave base unturned carries the default room along.
    map.trap = Traps({{{6, 4}, kWaveBaseUid}});
    minimap->DrawMinimap(&map);
    EXPECT_EQ(Terrain(7, 4), "rounded");
    EXPECT_EQ(Terrain(8, 4), "rounded");
    // This block was room in the first drawing; a redraw must turn it back into wall.
    EXPECT_EQ(Terrain(6, 3), "white");
}

TEST_F(MinimapTest, WithoutTrapsThereIsNoWaveBaseNorBoss) {
    // The trap text stays empty here, which differs from a text that has traps but no wave base:
    // an empty one gives neither wave base nor room, while the start marker still comes from the
    // default ground.
    Make();
    CustomMap map;
    map.ground = Blocks({{6, 5}});
    minimap->DrawMinimap(&map);
    EXPECT_EQ(Terrain(6, 5), "rounded");
    EXPECT_EQ(Trap(4, 3), "");
    EXPECT_EQ(Terrain(5, 3), "white");
    EXPECT_EQ(minimap->bossIcon(), nullptr);
    EXPECT_NE(minimap->startIcon(), nullptr);
}

TEST_F(MinimapTest, TrapsWithoutAWaveBaseShowTheDefaultOne) {
    Make();
    CustomMap map;
    // One trap that is not a wave base is enough to bring in the default wave base at (4, 3) with
    // its room.
    map.trap = Traps({{{6, 5}, kGroundTrapUid}});
    minimap->DrawMinimap(&map);
    EXPECT_EQ(Trap(4, 3), "ico_flag");
    EXPECT_EQ(Terrain(5, 3), "rounded");
    EXPECT_EQ(Terrain(6, 3), "rounded");
    EXPECT_NE(minimap->bossIcon(), nullptr);
}

TEST_F(MinimapTest, RedrawsReuseThePooledIcons) {
    Make();
    CustomMap map;
    map.trap = Traps({{{6, 5}, kGroundTrapUid}, {{4, 3}, kWaveBaseUid}});
    minimap->DrawMinimap(&map);
    const int drawn = IconsInUse();
    // Passing true includes inactive sprites, so icons waiting in the pool are counted as well. An
    // unchanged total after the second drawing means that no icon was made anew.
    const size_t made = minimap->node()->GetComponentsInChildren<Sprite>(true).size();
    minimap->DrawMinimap(&map);
    EXPECT_EQ(IconsInUse(), drawn);
    EXPECT_EQ(minimap->node()->GetComponentsInChildren<Sprite>(true).size(), made);
}

TEST_F(MinimapTest, WithoutWallIconOnlyTrapsAndMarkersAreDrawn) {
    Make(false);
    CustomMap map;
    map.ground = Blocks({{6, 5}});
    map.trap = Traps({{{7, 4}, kWallTrapUid}, {{4, 3}, kWaveBaseUid}});
    minimap->DrawMinimap(&map);
    // Without the wall picture no terrain is drawn at all, not even the ground block that the map
    // names or the boss room.
    EXPECT_EQ(minimap->GetTerrainIcon(6, 5), nullptr);
    EXPECT_EQ(minimap->GetTerrainIcon(5, 3), nullptr);
    EXPECT_EQ(Trap(7, 4), "ico_attack");
    EXPECT_EQ(Trap(4, 3), "ico_flag");
    EXPECT_NE(minimap->bossIcon(), nullptr);
    EXPECT_NE(minimap->startIcon(), nullptr);
}

}  // namespace
}  // namespace Ostrevan::Outgame
