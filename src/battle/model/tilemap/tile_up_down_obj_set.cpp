/*
 * Keeps a flag for each tile of a rectangle and, while objects exist, a pooled object or an empty
 * handle beside it. Set must come before MakeObjs, which places objects only where a flag is on.
 * Flags and objects share the numbering of GetObjIndex, so the loops that fill them run over x
 * outside and z inside.
 */
#include "battle/model/tilemap/tile_up_down_obj_set.h"

#include "battle/model/common/model_handler.h"
#include "core/go_pool.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

void TileUpDownObjSet::Set(int worldMask, int minX, int maxX, int minZ, int maxZ) {
    IModelHandler* model = ModelHandler::instance();
    _worldMask = worldMask;
    _tiles = IntRange{minX, maxX, minZ, maxZ}.Intersect(
        {0, model->GetTileMaxX(worldMask), 0, model->GetTileMaxZ(worldMask)});
    _objOnOff.clear();
    for (int x = _tiles.min_x; x <= _tiles.max_x; ++x) {
        for (int z = _tiles.min_z; z <= _tiles.max_z; ++z)
            _objOnOff.push_back(!model->IsHighWallInMap(worldMask, x, z, nullptr));
    }
}

void TileUpDownObjSet::MakeObjs(GoPool* objPool) {
    IModelHandler* model = ModelHandler::instance();
    _objPool = objPool;
    for (int x = _tiles.min_x; x <= _tiles.max_x; ++x) {
        for (int z = _tiles.min_z; z <= _tiles.max_z; ++z) {
            Node* obj = objPool && _objOnOff[GetObjIndex(x, z)] ? objPool->GetItem(true) : nullptr;
            // An empty handle is stored too, so that _objs stays in step with _objOnOff; _objs has
            // to be empty when this method starts.
            _objs.emplace_back(obj);
            if (!obj) continue;
            obj->SetPosition(
                {model->GetTileCenterPos(_worldMask, true, x), 0.0f, model->GetTileCenterPos(_worldMask, false, z)});
            obj->SetActive(true);
        }
    }
}

void TileUpDownObjSet::Replace(TileUpDownObjSet& subject, bool turnOnReplacer) {
    const IntRange shared = _tiles.Intersect(subject._tiles);
    for (int x = shared.min_x; x <= shared.max_x; ++x) {
        for (int z = shared.min_z; z <= shared.max_z; ++z) {
            const int subjectIndex = subject.GetObjIndex(x, z);
            // A tile the subject does not show, such as a wall or one already taken over, is left
            // alone in both sets.
            if (!subject._objOnOff[subjectIndex]) continue;
            subject.Show(subjectIndex, false);
            if (turnOnReplacer) Show(GetObjIndex(x, z), true);
        }
    }
}

void TileUpDownObjSet::Show(int index, bool onOff) {
    _objOnOff[index] = onOff;
    // Without objects just the flag changes, and the next MakeObjs goes by it.
    if (index < std::ssize(_objs)) SetActive(_objs[index].get(), onOff);
}

void TileUpDownObjSet::DestroyObjs() {
    for (; !_objs.empty(); _objs.pop_back()) {
        if (Node* obj = _objs.back()) GoPool::Pooling(obj, _objPool);
    }
    _objPool = nullptr;
}

void TileUpDownObjSet::Clear() {
    _objOnOff.clear();
    DestroyObjs();
}

int TileUpDownObjSet::GetObjIndex(int x, int z) const {
    if (!_tiles.Contains(x, z)) return -1;
    // With tiles 2 ~ 4 by 5 ~ 8, a column has 4 entries and tile (3, 6) gets 1 * 4 + 1 = 5.
    return (x - _tiles.min_x) * (_tiles.max_z - _tiles.min_z + 1) + (z - _tiles.min_z);
}

}  // namespace Ostrevan::Ingame::Model
