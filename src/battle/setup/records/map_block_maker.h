#pragma once

#include <array>
#include <vector>

#include "battle/setup/records/floor_info.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Tool {
class GoPool;
}

namespace Ostrevan::Ingame::Setting {

// A theme's builder of block views: it picks, turns and attaches the pieces that show a block. Every piece is
// modelled for a block of size 1 x 1, open toward +z when it has one open side.
class MapBlockMaker : public Component {
public:
    using BorderDir = Setting::BorderDir;

    enum class SlopeType { None, _1_of_3, _2_of_3, _3_of_3, _1_of_2, _2_of_2 };
    // By open sides: one, two adjacent, two opposite, three, four; then the inner corner.
    enum class PrefabSubType { _1, _2_1, _2_2, _3, _4, _5 };
    enum class PrefabMainType { Ground_Normal = 0, Ground_Drop = 1, Wall = 7, None = 13, Ground_Normal_Slope = 14 };
    enum class CornerDir { TopLeft, TopRight, BottomLeft, BottomRight, Size };

    static constexpr int SlopeTypeSize = 6;
    static constexpr int PrefabSubTypeSize = 6;
    static constexpr int PrefabTypeSize = 20;
    static constexpr std::array<int, 4> CornerToBorderDir = {BorderDir::TopLeft, BorderDir::TopRight,
                                                             BorderDir::BottomLeft, BorderDir::BottomRight};

    // The inner-corner pieces of one block, by CornerDir.
    using CornerBorders = std::array<Handle<Node>, 4>;

    Handle<MapBlockMaker> maker2;  // Builds floor 1 and up.
    Handle<MapBlockMaker> maker3;  // Builds floor 2 and up.
    int themeId = 0;
    Handle<Node> ground_Normal;
    Handle<Node> ground_Drop_1, ground_Drop_2_1, ground_Drop_2_2, ground_Drop_3, ground_Drop_4, ground_Drop_5;
    Handle<Node> wall_1, wall_2_1, wall_2_2, wall_3, wall_4, wall_5;
    Handle<Node> underneath;
    Handle<Node> ground_Normal_Slope_1_of_3, ground_Normal_Slope_2_of_3, ground_Normal_Slope_3_of_3;
    Handle<Node> ground_Normal_Slope_1_of_2, ground_Normal_Slope_2_of_2;
    std::vector<Handle<Node>> ground_Normal_randoms;
    std::vector<int> ground_Normal_randomPriors;  // The weight of each variant.

    OSV_FIELDS(Optional(maker2), Optional(maker3), themeId, Optional(ground_Normal), Optional(ground_Drop_1),
               Optional(ground_Drop_2_1), Optional(ground_Drop_2_2), Optional(ground_Drop_3), Optional(ground_Drop_4),
               Optional(ground_Drop_5), Optional(wall_1), Optional(wall_2_1), Optional(wall_2_2), Optional(wall_3),
               Optional(wall_4), Optional(wall_5), Optional(underneath), Optional(ground_Normal_Slope_1_of_3),
               Optional(ground_Normal_Slope_2_of_3), Optional(ground_Normal_Slope_3_of_3),
               Optional(ground_Normal_Slope_1_of_2), Optional(ground_Normal_Slope_2_of_2), ground_Normal_randoms,
               ground_Normal_randomPriors)

    void Check(std::vector<std::string>& problems) const override;

    // Pools and summed weights that exist already stay as they are.
    void CopyBlockPrefabsFrom(const MapBlockMaker* src);

    // Choosing pieces.
    static SlopeType GetSlopeType(int maxSlopePieceNumber, int slopePieceNumber);
    static int GetPrefabType(PrefabMainType mainType, PrefabSubType subType, SlopeType slopeType);
    static void AddBorder(int dir, int& borderType) { borderType |= dir; }
    static bool HasBorder(int borderType, int dir) { return (borderType & dir) != 0; }
    static int GetBorderType(bool sameTopLeft, bool sameTop, bool sameTopRight, bool sameLeft, bool sameRight,
                             bool sameBottomLeft, bool sameBottom, bool sameBottomRight);
    static bool TryGetPrefabSubType(int borderType, PrefabSubType& prefabSubType, bool needEulerAngleY,
                                    float& eulerAngleY);
    static float GetSlopeEulerAngleY(int slopeDir);
    Node* GetPrefab(int prefabType);
    // Draws one of the ground variants.
    Node* GetGroundNormalPrefab();

    // Making pieces, which come inactive and without a parent of their own.
    GoPool* GetBlockPool(int prefabType);
    Node* GetEmptyObj(int floor, PrefabMainType mainType, PrefabSubType subType, SlopeType slopeType);
    Node* GetEmptyUnderneathObj();
    Node* InstantiateSideBorder(int floor, PrefabMainType prefabMainType, int borderTypeOrSlopeDir,
                                SlopeType slopeType);
    Node* InstantiateCornerBorder(int floor, PrefabMainType prefabMainType, CornerDir dir);

    // Making pieces and putting them in place.
    Node* MakeSideBorder(int floor, PrefabMainType prefabMainType, int borderTypeOrSlopeDir, Node* parentTr,
                         SlopeType slopeType);
    void MakeCornerBorders(int floor, PrefabMainType prefabMainType, int borderType, Node* parentTr,
                           CornerBorders& cornerBorders);
    Node* MakeUnderneath(Node* parentTr, int targetFloor, int topFloor, float floorLenY);
    static void AttachChildObj(Node* obj, Node* parentTr);
    static void AttachUnderneathObj(Node* obj, Node* parentTr, int targetFloor, int topFloor, float floorLenY);

    // Giving pieces back to their pools.
    static void DestroySideBorder(Node* obj);
    static void DestroyCornerBorder(Node* obj);
    static void DestroyUnderneath(Node* obj);

private:
    Node* GetPoolParent() const;
    void SumGroundWeights();

    std::vector<int> _gnrDiceRange;
    int _gnrDiceCount = 0;
    bool _hasGnrDiceCount = false;
    std::array<Handle<GoPool>, PrefabTypeSize> _blockPools;
    Handle<GoPool> _underneathPool;
};

}  // namespace Ostrevan::Ingame::Setting
