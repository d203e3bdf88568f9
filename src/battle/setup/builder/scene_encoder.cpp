// The writing half of the stage codec.
#include "battle/setup/builder/scene_encoder.h"

#include "battle/setup/builder/ingame_maker.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/portal_data.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/setup/records/unit_view_data.h"
#include "engine/base/log.h"

namespace Ostrevan::Ingame::Control {

using namespace Setting;
using ObjType = SceneEncoder::ObjType;

// The numbering of one bake: records are written with ids from these tables in place of pointers.
// The walk in ReadChilds fills every table but units, which is handed only to the encoders of the
// field monsters and triggers.
struct SceneEncoder::Tables {
    ClassToId<Node> objs{false};
    ClassToId<FieldMob> fieldMobs{false};
    ClassToId<PortalData> portalDatas{false};
    ClassToId<TriggerData> triggerDatas{false};
    ClassToId<FieldMobShuffler> shufflers{false};
    ClassToId<Node> customObjs{false};
    ClassToId<Node> units{true};
};

namespace {

// Looks at direct children only. An inactive object deeper in the tree is kept and recorded with
// its active flag off.
void RemoveInactiveChilds(const Node& parent) {
    for (Node* child : parent.Children()) {
        if (!child->IsActive()) Destroy(child);
    }
}

// The kind of an object that carries no record.
ObjType PlainObjType(const Node& obj) {
    // Names win over components, so an object with one of these names is remade from the shared
    // template even if it carries components of its own. The first two must match exactly, while
    // the third is a prefix: "ExclamationMark (1)" matches, "SwitchOn (1)" does not.
    if (obj.Name() == SceneEncoder::SwitchOnName) return ObjType::SwitchOn;
    if (obj.Name() == SceneEncoder::SF2_Portal_02Name) return ObjType::SF2_Portal_02;
    if (obj.Name().starts_with(SceneEncoder::ExclamationNamePrefix)) return ObjType::Exclamation;
    return obj.GetComponent<Component>() ? ObjType::Custom : ObjType::None;
}

// Maps a record's id to the id of the object it sits on: if record 2 sits on object 7, entry 2 is
// 7. An empty slot gets 0, which keeps the later entries at their ids.
template <class Record>
std::vector<int> MakeOwnerIdTable(const ClassToId<Record>& records, ClassToId<Node>& objs) {
    std::vector<int> ownerIds;
    for (const Record* record : records.ToArray()) ownerIds.push_back(record ? objs.GetId(record->node()) : 0);
    return ownerIds;
}

// An empty slot leaves an empty blob, which the decoder takes as "no record here". The tables are
// passed on in the given order, and each Decode call lists its pools to match.
template <class Record, class... Tables>
std::vector<std::vector<uint8_t>> EncodeAll(const std::vector<Record*>& records, Tables&... tables) {
    std::vector<std::vector<uint8_t>> blobs(records.size());
    for (size_t id = 0; id < records.size(); ++id) {
        if (records[id]) blobs[id] = records[id]->Encode(tables...).buffer();
    }
    return blobs;
}

}  // namespace

// The encoder is put on the maker's own node, which is where Decode looks for it.
void SceneEncoder::Encode(IngameMaker* ingameMaker) {
    if (ingameMaker) ingameMaker->node()->GetOrAddComponent<SceneEncoder>()->DoEncode(ingameMaker);
}

void SceneEncoder::Encode(Node* root) {
    if (root) Encode(root->GetComponentInChildren<IngameMaker>());
}

void SceneEncoder::Encode() {
    DoEncode(node()->GetComponent<IngameMaker>());
}

// All checks come before the first change to the tree, so a bake that stops at one of them removes
// nothing from the template.
void SceneEncoder::DoEncode(IngameMaker* ingameMaker) {
    if (!ingameMaker) return Log::Error("IngameMaker is not founded");
    if (ingameMaker->_mapData.empty()) return Log::Error("IngameMaker._mapData is null");
    MapData* mapData = ingameMaker->_mapData[0];
    if (!mapData) return Log::Error("IngameMaker._mapData[ 0 ] is null");

    RemoveInactiveChilds(*ingameMaker->node());
    Tables tables;
    // Slot 0 is an invalid placeholder. It keeps ids equal to indexes, lets parent id 0 stand for
    // the map's own node, and clears what an earlier bake left.
    _objInfos.assign(1, {});
    ReadChilds(*mapData->node(), 0, false, tables);

    _encodedIngameMaker = ingameMaker->EncodeObjs(tables.objs).buffer();
    _encodedMapData = mapData->EncodeObjs(tables.objs, tables.fieldMobs, tables.shufflers).buffer();
    EncodeRecords(tables);
    // Both pools are taken after EncodeRecords, which hands out the units table to be filled and
    // takes boss room walls out of customObjs.
    _customObjs = tables.customObjs.ToArray<Handle<Node>>();
    _units = tables.units.ToArray<Handle<Node>>();

    // Comes last, because it destroys nodes that the encoders above still read.
    UpdateEncodedObjs(tables.objs.ToArray<Handle<Node>>(), *mapData->node());
    Log::Info("Encoding End");
}

// Walks depth first and numbers an object before going into its children. Each numbered object
// must push exactly one ObjInfo, or the ids in tables.objs drift from the indexes of _objInfos. A
// unit view is skipped together with all that hangs under it.
void SceneEncoder::ReadChilds(const Node& parent, int parentId, bool isChildrenOfPortalData, Tables& tables) {
    for (Node* child : parent.Children()) {
        if (child->IsDestroyed() || child->GetComponent<UnitViewData>()) continue;
        const bool fieldMob = tables.fieldMobs.Add(child->GetComponent<FieldMob>()) != 0;
        const bool portal = tables.portalDatas.Add(child->GetComponent<PortalData>()) != 0;
        const bool trigger = tables.triggerDatas.Add(child->GetComponent<TriggerData>()) != 0;
        const bool shuffler = tables.shufflers.Add(child->GetComponent<FieldMobShuffler>()) != 0;
        const bool hasRecord = fieldMob || portal || trigger || shuffler;
        // What hangs under a portal is its view, which the portal makes again by itself.
        if (!hasRecord && isChildrenOfPortalData) continue;

        const ObjType objType = hasRecord ? ObjType::None : PlainObjType(*child);
        const int id = tables.objs.Add(child);
        const int customId = objType == ObjType::Custom ? tables.customObjs.Add(child) : 0;
        // Position and scale are local but the direction is in world space, so the decoder has to
        // attach the object to its parent before it applies them.
        _objInfos.push_back({child->Name(), parentId, child->LocalPosition(), child->Forward(), child->LocalScale(),
                             objType, customId, child->IsActive(), true});

        // Custom objects and those from shared templates are made again whole, so their children
        // get no ids. A node with only a portal or a shuffler is not entered either. The portal
        // flag therefore matters for a portal that shares its node with a field monster or a
        // trigger: below it, only objects with records are kept.
        const bool walkChildren = hasRecord ? fieldMob || trigger : objType == ObjType::None;
        if (walkChildren) ReadChilds(*child, id, isChildrenOfPortalData || portal, tables);
    }
}

// Runs after the walk, since records may point at objects and records that come later in the tree.
// Field monsters and triggers share one units table, so their unit ids index the same _units pool.
void SceneEncoder::EncodeRecords(Tables& tables) {
    _fieldMobOwnerIds = MakeOwnerIdTable(tables.fieldMobs, tables.objs);
    _encodedFieldMobs = EncodeAll(tables.fieldMobs.ToArray(), tables.units, tables.objs);

    _portalDataOwnerIds = MakeOwnerIdTable(tables.portalDatas, tables.objs);
    _encodedPortalDatas = EncodeAll(tables.portalDatas.ToArray(), tables.objs, tables.portalDatas);

    const std::vector<TriggerData*> triggers = tables.triggerDatas.ToArray();
    _triggerDataOwnerIds = MakeOwnerIdTable(tables.triggerDatas, tables.objs);
    _encodedTriggerDatas = EncodeAll(triggers, tables.fieldMobs, tables.portalDatas, tables.units, tables.objs);
    for (const TriggerData* trigger : triggers) {
        if (trigger) EncodeBossRoomWallFx(trigger->GetBossRoomWallFx(), tables);
    }

    _fieldMobShufflerOwnerIds = MakeOwnerIdTable(tables.shufflers, tables.objs);
    _encodedFieldMobShufflers = EncodeAll(tables.shufflers.ToArray(), tables.fieldMobs);
}

// The wall of a boss room is made from the shared template instead of being kept in every stage.
void SceneEncoder::EncodeBossRoomWallFx(Node* wallFx, Tables& tables) {
    // Id 0 means that the trigger has no wall or that the walk did not number it, and then there
    // is no ObjInfo to change.
    const int id = tables.objs.GetId(wallFx);
    if (id == 0) return;
    // Without this and the new type, the wall would count as a kept object and stay in the
    // template.
    tables.customObjs.Remove(wallFx);
    _objInfos[id].objType = ObjType::BossRoomWallFx;
    _objInfos[id].customId = 0;
}

// Children first, so that a kept object has moved out before its parent goes.
void SceneEncoder::UpdateEncodedObjs(const Nodes& objs, Node& mapRoot) const {
    // Stops before slot 0, which holds no object. If object 1 has the custom child 2, then 2 moves
    // to the map's root first and 1 is destroyed after. The move only parks the object: decoding
    // puts it back under its parent and applies its recorded transform again.
    for (size_t id = objs.size() - 1; id > 0; --id) {
        if (_objInfos[id].objType == ObjType::Custom) {
            objs[id]->SetParent(&mapRoot);
        } else {
            Destroy(objs[id]);
        }
    }
}

}  // namespace Ostrevan::Ingame::Control
