/*
 * Turns a block's main type, open sides and floor into pooled, turned and attached scene nodes.
 * The eight neighbours are first reduced to a border mask; the mask selects a side piece and its
 * turn, and main type plus sub or slope type gives an index into one table of templates. The same
 * index selects the pool from which a piece is reused or newly made. Pools and ground weights are
 * worked out at first use and then kept. A missing template yields a null piece, which the
 * attaching and destroying methods accept.
 */
#include "battle/setup/records/map_block_maker.h"

#include "battle/setup/records/map_block_pool.h"
#include "core/go_pool.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Ingame::Setting {
namespace {

using Maker = MapBlockMaker;
using SubType = Maker::PrefabSubType;

// The template of each kind of piece. Two kinds have none.
constexpr Handle<Node> Maker::*kPrefabByType[Maker::PrefabTypeSize] = {
    &Maker::ground_Normal,
    &Maker::ground_Drop_1,
    &Maker::ground_Drop_2_1,
    &Maker::ground_Drop_2_2,
    &Maker::ground_Drop_3,
    &Maker::ground_Drop_4,
    &Maker::ground_Drop_5,
    &Maker::wall_1,
    &Maker::wall_2_1,
    &Maker::wall_2_2,
    &Maker::wall_3,
    &Maker::wall_4,
    &Maker::wall_5,
    nullptr,
    nullptr,
    &Maker::ground_Normal_Slope_1_of_3,
    &Maker::ground_Normal_Slope_2_of_3,
    &Maker::ground_Normal_Slope_3_of_3,
    &Maker::ground_Normal_Slope_1_of_2,
    &Maker::ground_Normal_Slope_2_of_2,
};

// Pairs a set of open sides with the piece that shows it and the turn, in degrees about the y
// axis, that fits it.
struct SidePiece {
    int openSides;
    SubType subType;
    float turn;
};

constexpr int kTop = BorderDir::Top, kLeft = BorderDir::Left, kRight = BorderDir::Right, kBottom = BorderDir::Bottom;
constexpr int kAllSides = kTop | kLeft | kRight | kBottom;

// Has one row for each of the 15 non-empty sets of sides, so a lookup fails just for a block with
// no open side. Example: the _2_1 piece is open to top and right, and turned by 90 it serves right
// and bottom.
constexpr SidePiece kSidePieces[] = {
    {kTop, SubType::_1, 0},
    {kLeft, SubType::_1, -90},
    {kRight, SubType::_1, 90},
    {kBottom, SubType::_1, 180},
    {kTop | kRight, SubType::_2_1, 0},
    {kTop | kLeft, SubType::_2_1, -90},
    {kRight | kBottom, SubType::_2_1, 90},
    {kLeft | kBottom, SubType::_2_1, 180},
    {kTop | kBottom, SubType::_2_2, 0},
    {kLeft | kRight, SubType::_2_2, -90},
    {kAllSides & ~kBottom, SubType::_3, 0},
    {kAllSides & ~kRight, SubType::_3, -90},
    {kAllSides & ~kLeft, SubType::_3, 90},
    {kAllSides & ~kTop, SubType::_3, 180},
    {kAllSides, SubType::_4, 0},
};

// By CornerDir.
constexpr float kCornerTurns[] = {-90, 0, 180, 90};

bool HasBorders(Maker::PrefabMainType mainType) {
    return mainType == Maker::PrefabMainType::Wall || mainType == Maker::PrefabMainType::Ground_Drop;
}

// Sets the rotation even when it is 0, since a reused piece may still be turned for its last
// block.
Node* Turned(Node* obj, float eulerAngleY) {
    if (obj) obj->SetLocalEuler(kUp * eulerAngleY);
    return obj;
}

// An idle piece of the pool, or else a new one; `choosePrefab` is asked only then.
template <class ChoosePrefab>
Node* TakePiece(GoPool* pool, ChoosePrefab choosePrefab) {
    // Without a template there is no pool, and so no piece.
    if (!pool) return nullptr;
    Node* obj = pool->GetItem(false);
    // A piece comes back with its last block's scale, which would grow with every use.
    if (obj && pool->GetPrefab()) obj->SetLocalScale(pool->GetPrefab()->LocalScale());
    if (!obj) obj = pool->InstantiatePrefab(choosePrefab());
    // Giving a piece back removes its registration, so a reused piece has to be registered again
    // just like a new one.
    MapBlockPool::RegisterObj(obj, pool);
    return obj;
}

}  // namespace

void MapBlockMaker::Check(std::vector<std::string>& problems) const {
    // An empty weight list is valid and makes the draw even. Otherwise the two lists are matched
    // by index, so their sizes must agree.
    if (!ground_Normal_randomPriors.empty() && ground_Normal_randomPriors.size() != ground_Normal_randoms.size()) {
        problems.push_back("ground_Normal_randomPriors needs one weight for each of ground_Normal_randoms");
    }
}

void MapBlockMaker::CopyBlockPrefabsFrom(const MapBlockMaker* src) {
    if (!src) return;
    // With no makers for the upper floors, this maker builds them all from the copied templates.
    maker2 = maker3 = nullptr;
    for (const auto prefab : kPrefabByType) {
        if (prefab) this->*prefab = src->*prefab;
    }
    underneath = src->underneath;
    ground_Normal_randoms = src->ground_Normal_randoms;
    ground_Normal_randomPriors = src->ground_Normal_randomPriors;
}

Maker::SlopeType MapBlockMaker::GetSlopeType(int maxSlopePieceNumber, int slopePieceNumber) {
    if (slopePieceNumber < 1 || slopePieceNumber > maxSlopePieceNumber) return SlopeType::None;
    // The cast relies on the three _of_3 values being 1 to 3 in SlopeType. Piece numbers start at
    // 1, so piece 2 of 3 gives _2_of_3.
    if (maxSlopePieceNumber == 3) return static_cast<SlopeType>(slopePieceNumber);
    if (maxSlopePieceNumber == 2) return slopePieceNumber == 1 ? SlopeType::_1_of_2 : SlopeType::_2_of_2;
    return SlopeType::None;
}

// Adds the sub or slope type to the main type's base to get the index into kPrefabByType. Example:
// Wall is 7 and _3 is 3, so index 10 is wall_3. The enum values and the table order must therefore
// change together.
int MapBlockMaker::GetPrefabType(PrefabMainType mainType, PrefabSubType subType, SlopeType slopeType) {
    const int main = static_cast<int>(mainType);
    if (HasBorders(mainType)) return main + static_cast<int>(subType);
    return mainType == PrefabMainType::Ground_Normal_Slope ? main + static_cast<int>(slopeType) : main;
}

int MapBlockMaker::GetBorderType(bool sameTopLeft, bool sameTop, bool sameTopRight, bool sameLeft, bool sameRight,
                                 bool sameBottomLeft, bool sameBottom, bool sameBottomRight) {
    int borderType = BorderDir::None;
    if (!sameTop) AddBorder(kTop, borderType);
    if (!sameLeft) AddBorder(kLeft, borderType);
    if (!sameRight) AddBorder(kRight, borderType);
    if (!sameBottom) AddBorder(kBottom, borderType);
    // A corner counts only where both sides next to it continue and just the diagonal differs. If
    // one of those sides is open, the side piece already covers that edge.
    if (sameTop && sameLeft && !sameTopLeft) AddBorder(BorderDir::TopLeft, borderType);
    if (sameTop && sameRight && !sameTopRight) AddBorder(BorderDir::TopRight, borderType);
    if (sameBottom && sameLeft && !sameBottomLeft) AddBorder(BorderDir::BottomLeft, borderType);
    if (sameBottom && sameRight && !sameBottomRight) AddBorder(BorderDir::BottomRight, borderType);
    return borderType;
}

// Looks at the four side bits alone and ignores corners. Example: left and bottom open give _2_1
// turned by 180. With no side open it returns false, but still sets the outputs to _1 and 0.
bool MapBlockMaker::TryGetPrefabSubType(int borderType, PrefabSubType& prefabSubType, bool needEulerAngleY,
                                        float& eulerAngleY) {
    const auto piece = std::ranges::find(kSidePieces, borderType & kAllSides, &SidePiece::openSides);
    const bool found = piece != std::end(kSidePieces);
    prefabSubType = found ? piece->subType : SubType::_1;
    eulerAngleY = found && needEulerAngleY ? piece->turn : 0.0f;
    return found;
}

// Expects a single direction, not a mask: a combination of sides matches no case and gives 0, the
// same as top.
float MapBlockMaker::GetSlopeEulerAngleY(int slopeDir) {
    switch (slopeDir) {
        case kLeft: return -90.0f;
        case kRight: return 90.0f;
        case kBottom: return 180.0f;
        default: return 0.0f;
    }
}

Node* MapBlockMaker::GetPrefab(int prefabType) {
    if (prefabType == static_cast<int>(PrefabMainType::Ground_Normal)) return GetGroundNormalPrefab();
    // The null entries must be ruled out before the table is used, because applying a null member
    // pointer is undefined.
    if (prefabType < 0 || prefabType >= PrefabTypeSize || !kPrefabByType[prefabType]) return nullptr;
    return this->*kPrefabByType[prefabType];
}

// Draws by weight if the weights add up to more than 0, otherwise evenly among the variants.
// ground_Normal itself serves only when there are no variants.
Node* MapBlockMaker::GetGroundNormalPrefab() {
    if (!std::exchange(_hasGnrDiceCount, true)) SumGroundWeights();
    const int variantCount = static_cast<int>(ground_Normal_randoms.size());
    if (_gnrDiceCount <= 0)
        return variantCount > 0 ? ground_Normal_randoms[Random::Range(0, variantCount)] : ground_Normal;

    const int dice = Random::Range(0, _gnrDiceCount);
    // The first running total above the dice wins. Example: weights 2, 0, 3 give totals 2, 2, 5,
    // so dice 0 and 1 pick variant 0, dice 2 to 4 pick variant 2, and variant 1 is never drawn.
    const auto variant =
        std::ranges::find_if(_gnrDiceRange, [dice](int total) { return total > dice; }) - _gnrDiceRange.begin();
    return variant < variantCount ? ground_Normal_randoms[variant] : nullptr;
}

// Appends to the totals, so it must run only once for a maker; _hasGnrDiceCount sees to that.
void MapBlockMaker::SumGroundWeights() {
    for (size_t i = 0; i < std::min(ground_Normal_randoms.size(), ground_Normal_randomPriors.size()); ++i) {
        // An empty variant adds no weight but still gets a total, which keeps the totals aligned
        // with the variant indexes.
        if (ground_Normal_randoms[i]) _gnrDiceCount += ground_Normal_randomPriors[i];
        _gnrDiceRange.push_back(_gnrDiceCount);
    }
}

// Plain ground has one pool for all its variants, so a reused piece keeps the variant it was made
// from and a new draw happens only when a piece must be made.
GoPool* MapBlockMaker::GetBlockPool(int prefabType) {
    if (prefabType < 0 || prefabType >= PrefabTypeSize) return nullptr;
    Handle<GoPool>& pool = _blockPools[prefabType];
    if (!pool) pool = MapBlockPool::GetPool(GetPrefab(prefabType), GetPoolParent());
    return pool;
}

// A theme may be used straight from its template, which must not come to hold the pieces of a battle.
Node* MapBlockMaker::GetPoolParent() const {
    return Templates::PathOf(node()).empty() ? node() : nullptr;
}

// Falls back to the next lower maker when one is not set: floor 3 without maker3 uses maker2, and
// without that this maker. Pool and template must both come from the maker chosen.
Node* MapBlockMaker::GetEmptyObj(int floor, PrefabMainType mainType, PrefabSubType subType, SlopeType slopeType) {
    MapBlockMaker* maker = floor >= 2 && maker3 ? maker3.get() : floor >= 1 && maker2 ? maker2.get() : this;
    const int prefabType = GetPrefabType(mainType, subType, slopeType);
    return TakePiece(maker->GetBlockPool(prefabType), [&] { return maker->GetPrefab(prefabType); });
}

Node* MapBlockMaker::GetEmptyUnderneathObj() {
    if (!_underneathPool) _underneathPool = MapBlockPool::GetPool(underneath, GetPoolParent());
    return TakePiece(_underneathPool, [this] { return underneath.get(); });
}

// The int is a border mask for walls and drops, a direction for slopes, and unused for plain
// ground. A wall or drop with no open side has no side piece, so the result is null.
Node* MapBlockMaker::InstantiateSideBorder(int floor, PrefabMainType prefabMainType, int borderTypeOrSlopeDir,
                                           SlopeType slopeType) {
    PrefabSubType subType = SubType::_1;
    float turn = 0.0f;
    if (HasBorders(prefabMainType) && !TryGetPrefabSubType(borderTypeOrSlopeDir, subType, true, turn)) return nullptr;
    if (prefabMainType == PrefabMainType::Ground_Normal_Slope) turn = GetSlopeEulerAngleY(borderTypeOrSlopeDir);
    return Turned(GetEmptyObj(floor, prefabMainType, subType, slopeType), turn);
}

// The range check also guards the index into kCornerTurns, as Size is not a corner.
Node* MapBlockMaker::InstantiateCornerBorder(int floor, PrefabMainType prefabMainType, CornerDir dir) {
    if (!HasBorders(prefabMainType) || dir < CornerDir::TopLeft || dir >= CornerDir::Size) return nullptr;
    return Turned(GetEmptyObj(floor, prefabMainType, SubType::_5, SlopeType::None),
                  kCornerTurns[static_cast<int>(dir)]);
}

Node* MapBlockMaker::MakeSideBorder(int floor, PrefabMainType prefabMainType, int borderTypeOrSlopeDir, Node* parentTr,
                                    SlopeType slopeType) {
    Node* obj = InstantiateSideBorder(floor, prefabMainType, borderTypeOrSlopeDir, slopeType);
    AttachChildObj(obj, parentTr);
    return obj;
}

// Writes only the slots whose corner is set, so the caller must pass an array already emptied or
// old handles will remain in it.
void MapBlockMaker::MakeCornerBorders(int floor, PrefabMainType prefabMainType, int borderType, Node* parentTr,
                                      CornerBorders& cornerBorders) {
    for (int corner = static_cast<int>(CornerDir::BottomRight); corner >= 0; --corner) {
        if (!HasBorder(borderType, CornerToBorderDir[corner])) continue;
        cornerBorders[corner] = InstantiateCornerBorder(floor, prefabMainType, static_cast<CornerDir>(corner));
        AttachChildObj(cornerBorders[corner], parentTr);
    }
}

Node* MapBlockMaker::MakeUnderneath(Node* parentTr, int targetFloor, int topFloor, float floorLenY) {
    Node* obj = GetEmptyUnderneathObj();
    AttachUnderneathObj(obj, parentTr, targetFloor, topFloor, floorLenY);
    return obj;
}

void MapBlockMaker::AttachChildObj(Node* obj, Node* parentTr) {
    if (!obj) return;
    obj->SetParent(parentTr, false);
    obj->SetLocalPosition(kZero3);
    // Activated last, once the piece has its parent and position.
    obj->SetActive(true);
}

void MapBlockMaker::AttachUnderneathObj(Node* obj, Node* parentTr, int targetFloor, int topFloor, float floorLenY) {
    if (!obj) return;
    AttachChildObj(obj, parentTr);
    obj->SetSiblingIndex(targetFloor);
    // Must follow AttachChildObj, which resets the position to zero. Example: with a floor height
    // of 2, the piece for floor 0 under top floor 3 sits at y = -6.
    obj->SetLocalPosition(kUp * (floorLenY * (targetFloor - topFloor)));
}

// Needs no maker, because the piece's registration tells which pool it belongs to.
void MapBlockMaker::DestroySideBorder(Node* obj) {
    MapBlockPool::Pooling(obj);
}

void MapBlockMaker::DestroyCornerBorder(Node* obj) {
    MapBlockPool::Pooling(obj);
}

void MapBlockMaker::DestroyUnderneath(Node* obj) {
    MapBlockPool::Pooling(obj);
}

}  // namespace Ostrevan::Ingame::Setting
