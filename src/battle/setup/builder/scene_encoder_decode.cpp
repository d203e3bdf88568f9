// The reading half of the stage codec.
#include <cmath>

#include "battle/setup/builder/ingame_maker.h"
#include "battle/setup/builder/scene_encoder.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/portal_data.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/records/trigger_data.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Ingame::Control {

using namespace Setting;

namespace {

using Blobs = std::vector<std::vector<uint8_t>>;

// An id outside the pool gives null. In the object list slot 0 is null too, so parent id 0 comes
// out as "no parent" and the caller falls back to the map's root.
Node* NodeAt(const std::vector<Handle<Node>>& pool, int id) {
    return id >= 0 && id < std::ssize(pool) ? pool[id].get() : nullptr;
}

// Gives null while the shared data is not there, and for None and Custom, which have no shared
// template.
Node* SharedPrefab(SceneEncoder::ObjType objType) {
    const SharedSystemData* shared = SharedSystemData::instance();
    if (!shared) return nullptr;
    switch (objType) {
        case SceneEncoder::ObjType::BossRoomWallFx: return shared->bossRoomWallFx;
        case SceneEncoder::ObjType::Exclamation: return shared->exclamationMark;
        case SceneEncoder::ObjType::SwitchOn: return shared->switchOnFx;
        case SceneEncoder::ObjType::SF2_Portal_02: return shared->portalOnlyMesh;
        default: return nullptr;
    }
}

// Adds an empty component to each record's owner and keeps the result at the record's id, with
// null where there is none. A missing owner costs only that record: it is logged and the rest are
// still made. The class name serves the log alone.
template <class Record>
std::vector<Handle<Record>> InstantiateClasses(std::string_view className, const Blobs& blobs,
                                               const std::vector<int>& ownerIds,
                                               const std::vector<Handle<Node>>& objs) {
    std::vector<Handle<Record>> records(blobs.size());
    for (size_t id = 0; id < blobs.size(); ++id) {
        // An empty blob marks an id without a record, so it is passed over without a warning.
        if (blobs[id].empty()) continue;
        if (Node* owner = id < ownerIds.size() ? NodeAt(objs, ownerIds[id]) : nullptr) {
            records[id] = owner->AddComponent<Record>();
        } else {
            Log::Warning("InstantiateClass<Ostrevan.Ingame.Setting.{}> : Owner is null", className);
        }
    }
    return records;
}

// Ids inside a blob are indexes into the pools, so the pools must be numbered as the tables were
// at the bake and come in the order that the record's Decode takes.
template <class Record, class... Pools>
void DecodeAll(const std::vector<Handle<Record>>& records, const Blobs& blobs, const Pools&... pools) {
    for (size_t id = 0; id < records.size(); ++id) {
        if (!records[id]) continue;
        FromToByte encoded(blobs[id]);
        records[id]->Decode(&encoded, pools...);
    }
}

}  // namespace

// Call it once the object hangs under its final parent: position and scale are relative to that
// parent, while the direction is in world space.
void SceneEncoder::ObjInfo::Apply(Node& obj) const {
    obj.SetName(name);
    obj.SetLocalPosition(localPos);
    obj.SetForward(forward);
    obj.SetLocalScale(localScale);
    obj.SetActive(active);
}

// Does nothing if the maker's node has no encoder, as in a stage that was not baked.
void SceneEncoder::Decode(IngameMaker* ingameMaker) {
    const auto* encoder = ingameMaker ? ingameMaker->node()->GetComponent<SceneEncoder>() : nullptr;
    if (encoder) encoder->DoDecode(ingameMaker);
}

void SceneEncoder::Decode(Node* root) {
    if (root) Decode(root->GetComponentInChildren<IngameMaker>());
}

void SceneEncoder::Decode() {
    DoDecode(node()->GetComponent<IngameMaker>());
}

// Builds in three passes: the objects, then empty records on them, then the contents of the
// records. It is meant to run once for an instance of the stage, since kept objects are moved into
// place and not copied; a second run would pull them out of the first layout.
void SceneEncoder::DoDecode(IngameMaker* ingameMaker) const {
    MapData* mapData = ingameMaker && !ingameMaker->_mapData.empty() ? ingameMaker->_mapData[0].get() : nullptr;
    if (!mapData) return;
    const Nodes objs = InstantiateObjs(*mapData->node());

    // Records refer to one another, so all are made before any is read.
    const auto fieldMobs = InstantiateClasses<FieldMob>("FieldMob", _encodedFieldMobs, _fieldMobOwnerIds, objs);
    const auto portals = InstantiateClasses<PortalData>("PortalData", _encodedPortalDatas, _portalDataOwnerIds, objs);
    const auto triggers =
        InstantiateClasses<TriggerData>("TriggerData", _encodedTriggerDatas, _triggerDataOwnerIds, objs);
    const auto shufflers = InstantiateClasses<FieldMobShuffler>("FieldMobShuffler", _encodedFieldMobShufflers,
                                                                _fieldMobShufflerOwnerIds, objs);

    // Portals are still decoded without the shared data, but are then handed a null view template.
    const SharedSystemData* shared = SharedSystemData::instance();
    DecodeAll(fieldMobs, _encodedFieldMobs, _units, objs);
    DecodeAll(portals, _encodedPortalDatas, objs, portals, shared ? shared->portalView.get() : nullptr);
    DecodeAll(triggers, _encodedTriggerDatas, fieldMobs, portals, _units, objs);
    DecodeAll(shufflers, _encodedFieldMobShufflers, fieldMobs);

    // The map data and the maker refer to objects, and the map data to field monsters and
    // shufflers as well, so they are read when all of those exist.
    FromToByte encodedMapData(_encodedMapData);
    mapData->DecodeObjs(&encodedMapData, objs, fieldMobs, shufflers);
    FromToByte encodedIngameMaker(_encodedIngameMaker);
    ingameMaker->DecodeObjs(&encodedIngameMaker, objs);
}

// Relies on parents having smaller ids than their children: an object with parent id 3 finds
// objs[3] already made. If that parent could not be made, the child goes under the map's root with
// its local values unchanged. Invalid entries, slot 0 among them, stay null.
SceneEncoder::Nodes SceneEncoder::InstantiateObjs(Node& mapRoot) const {
    Nodes objs(_objInfos.size());
    for (size_t id = 0; id < objs.size(); ++id) {
        const ObjInfo& info = _objInfos[id];
        if (!info.valid) continue;
        Node* parent = NodeAt(objs, info.parentId);
        objs[id] = InstantiateObj(info, parent ? *parent : mapRoot);
        if (objs[id]) {
            info.Apply(*objs[id]);
        } else {
            Log::Warning("Prefab is null: {}", EnumName(info.objType));
        }
    }
    return objs;
}

// Plain objects start as empty nodes, and their records are added later. A custom object is the
// kept one itself, moved from where the bake parked it, so null here means that its id has no
// object in the pool.
Node* SceneEncoder::InstantiateObj(const ObjInfo& info, Node& parent) const {
    if (info.objType == ObjType::None) return Node::Create(info.name, &parent);
    if (info.objType == ObjType::BossRoomWallFx) return InstantiateWall(info, parent);
    if (info.objType != ObjType::Custom) return Instantiate(SharedPrefab(info.objType), &parent);
    Node* kept = NodeAt(_customObjs, info.customId);
    if (kept) kept->SetParent(&parent);
    return kept;
}

// The wall's template is one block of a door, and the wall is stretched to the door's width in blocks. Stretched
// whole, its bars would widen into slabs and its glow into streaks, so a wider door is laid with one piece a block,
// each shrunk back by as much as the wall is stretched.
Node* SceneEncoder::InstantiateWall(const ObjInfo& info, Node& parent) const {
    Node* piece = SharedPrefab(info.objType);
    // The width is rounded to whole blocks, so 2.6 becomes 3. Anything that rounds to 1 or less
    // uses a single copy, which takes the whole stretch.
    const int blocks = ToInt(std::round(info.localScale.x));
    if (!piece || blocks <= 1) return Instantiate(piece, &parent);

    Node* wall = Node::Create(info.name, &parent);
    // With 4 blocks the centres fall at -0.75, -0.25, 0.25 and 0.75, and each piece reaches 0.25
    // to either side, so together they cover -1 to 1 without gaps.
    for (int block = 0; block < blocks; ++block) {
        Node* copy = Instantiate(piece, wall);
        // The template spans one block, from -1 to 1 across, before the wall's stretch.
        copy->SetLocalPosition(Vec3(-1 + (2 * block + 1) / static_cast<float>(blocks), 0, 0));
        // ObjInfo::Apply stretches the wall after this returns. At a width of 4 each piece ends at
        // 4 * 1/4 = 1, its own size; at 3.6 it ends at 0.9, so the four still fill the door
        // exactly.
        copy->SetLocalScale(Vec3(1 / static_cast<float>(blocks), 1, 1));
    }
    return wall;
}

}  // namespace Ostrevan::Ingame::Control
