/*
 * Drops a map block's border out of sight and then destroys it. `Set` takes the pieces from the
 * block, or makes copies of them, and puts them under another parent. `UpdateView` then lowers
 * them until the fall time is over, and `Clear` destroys them in the way that fits how they were
 * made.
 */
#include "battle/view/map/map_block_off_fx.h"

#include "battle/view/common/node_util.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::View {

using Setting::MapBlockMaker;
using Setting::MapBlockSetting;

namespace {

// Null pieces are skipped, so callers need no checks; a null `side` visits the corners alone.
template <class Visit>
void ForEachPiece(Node* side, const MapBlockMaker::CornerBorders& corners, Visit visit) {
    if (side) visit(*side);
    for (Node* corner : corners) {
        if (corner) visit(*corner);
    }
}

}  // namespace

namespace {

// Which pieces a falling border is made of is only seen, so it draws from a stream of its own: a draw from the
// battle's one source would change the battle.
class OwnRandom {
public:
    // Both ends do the same swap, so the second undoes the first. The private stream keeps its
    // state between falls. Two of these must not be alive at once: the inner one would bring the
    // battle's stream back.
    OwnRandom() { std::swap(Random::Stream(), Stream()); }
    ~OwnRandom() { std::swap(Random::Stream(), Stream()); }
    OwnRandom(const OwnRandom&) = delete;
    OwnRandom& operator=(const OwnRandom&) = delete;

private:
    static RandomStream& Stream() {
        static RandomStream stream;
        return stream;
    }
};

}  // namespace

void MapBlockOffFx::Set(MapBlockSetting& mapBlock, MapBlockMaker* mapBlockMaker, int borderType, Node* parentTr) {
    _mapBlockMaker = mapBlockMaker;
    // Lives until `Set` returns, so it covers the copies and the wall border made below.
    const OwnRandom ownRandom;
    const bool batched = mapBlock.IsBatched();
    if (batched || borderType != 0) {
        // Pieces of a merged mesh cannot move, so copies fall in their place.
        MakeBorder(mapBlock, borderType, parentTr);
        if (batched)
            ForEachPiece(mapBlock._sideBorder, mapBlock._cornerBorders, [](Node& piece) { piece.SetActive(false); });
    } else {
        // The real pieces can fall here. The block's fields are emptied first, so it no longer
        // refers to them when `DestroyBorder` runs.
        _sideBorder = std::exchange(mapBlock._sideBorder, nullptr);
        _cornerBorders = std::exchange(mapBlock._cornerBorders, {});
        ForEachPiece(_sideBorder, _cornerBorders, [&](Node& piece) { piece.SetParent(parentTr); });
        mapBlock.DestroyBorder(mapBlockMaker);
    }
    if (borderType != 0) {
        mapBlock.DestroyBorder(mapBlockMaker);
        mapBlock.MakeBorder(0, mapBlockMaker, MapBlockMaker::PrefabMainType::Wall, borderType,
                            MapBlockMaker::SlopeType::None, 0);
    }
    mapBlock.SetViewChangeOff();

    _height = 0;
    _elapsedTime = 0;
    _hasRestTime = true;
}

void MapBlockOffFx::MakeBorder(const MapBlockSetting& mapBlock, int wallBorderType, Node* parentTr) {
    if (!_mapBlockMaker) return;
    // Made under the block, so that they take its place and its scale along.
    Node* blockTr = mapBlock.GetTr();
    _sideBorder = _mapBlockMaker->MakeSideBorder(0, mapBlock._prefabMainType, mapBlock.GetBorderTypeOrSlopeDirInView(),
                                                 blockTr, mapBlock._slopeTypeInView);
    // The sides that get a wall border are taken out of the bits: a border of 7 with a wall border
    // of 2 leaves 5.
    _mapBlockMaker->MakeCornerBorders(0, mapBlock._prefabMainType, mapBlock._borderType & ~wallBorderType, blockTr,
                                      _cornerBorders);
    ForEachPiece(_sideBorder, _cornerBorders, [&](Node& piece) { piece.SetParent(parentTr); });
}

void MapBlockOffFx::UpdateView(float elapsedTime) {
    if (!_hasRestTime) return;
    // Capped, so a long frame does not carry the pieces past the end of the fall.
    _elapsedTime = std::min(_elapsedTime + elapsedTime, DownTime);
    _hasRestTime = _elapsedTime < DownTime;
    // Worked out from the whole time, not added up by frame, so the path does not depend on the
    // frame rate. An acceleration of 10 would give -0.8 after 0.4 seconds.
    SetHeight(-0.5f * DownAcceleration * _elapsedTime * _elapsedTime);
    if (!_hasRestTime) Clear();
}

void MapBlockOffFx::SetHeight(float height) {
    _height = height;
    ForEachPiece(_sideBorder, _cornerBorders, [&](Node& piece) { SetWorldY(piece, height); });
}

void MapBlockOffFx::Clear() {
    if (_mapBlockMaker) {
        if (_sideBorder) MapBlockMaker::DestroySideBorder(_sideBorder);
        ForEachPiece(nullptr, _cornerBorders, [](Node& piece) { MapBlockMaker::DestroyCornerBorder(&piece); });
    } else {
        ForEachPiece(_sideBorder, _cornerBorders, [](Node& piece) { MapBlockSetting::DestroyObj(&piece); });
    }
    // Emptied so that another `Clear` finds no piece to destroy twice.
    _sideBorder = nullptr;
    _cornerBorders = {};
    _mapBlockMaker = nullptr;
}

}  // namespace Ostrevan::Ingame::View
