#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Control {

class IngameMaker;

// A stage's layout in its stored form. The bake flattens the tree under the stage's `MapData` into a list of object
// records and a byte blob for each field monster, portal, trigger and shuffler, and removes the tree from the template;
// every battle builds it again. Ids count from 1 in the order of the walk, so parents come before their children.
class SceneEncoder : public Component {
public:
    // How an object is made again: empty, from an object kept in the template, or from a shared template.
    enum class ObjType { None, Custom, BossRoomWallFx, Exclamation, SwitchOn, SF2_Portal_02 };

    struct ObjInfo {
        std::string name;
        int parentId = 0;  // 0 is the map data's own node
        Vec3 localPos{0};
        Vec3 forward{0};  // in the world
        Vec3 localScale{0};
        ObjType objType = ObjType::None;
        int customId = 0;
        bool active = false;
        bool valid = false;

        OSV_FIELDS(name, parentId, localPos, forward, localScale, objType, customId, active, valid)

        void Apply(Node& obj) const;
    };

    static constexpr std::string_view ExclamationNamePrefix = "ExclamationMark";
    static constexpr std::string_view SwitchOnName = "SwitchOn";
    static constexpr std::string_view SF2_Portal_02Name = "SF2_Portal_02";

    // Encoding changes the template for good.
    static void Encode(IngameMaker* ingameMaker);
    static void Encode(Node* root);
    void Encode();
    static void Decode(IngameMaker* ingameMaker);
    static void Decode(Node* root);
    void Decode();

    OSV_FIELDS(_objInfos, _encodedFieldMobs, _fieldMobOwnerIds, _encodedPortalDatas, _portalDataOwnerIds,
               _encodedTriggerDatas, _triggerDataOwnerIds, _encodedFieldMobShufflers, _fieldMobShufflerOwnerIds,
               Optional(_customObjs), Optional(_units), _encodedMapData, _encodedIngameMaker)

private:
    using Blob = std::vector<uint8_t>;
    using Nodes = std::vector<Handle<Node>>;
    struct Tables;

    void DoEncode(IngameMaker* ingameMaker);
    void ReadChilds(const Node& parent, int parentId, bool isChildrenOfPortalData, Tables& tables);
    void EncodeRecords(Tables& tables);
    void EncodeBossRoomWallFx(Node* wallFx, Tables& tables);
    void UpdateEncodedObjs(const Nodes& objs, Node& mapRoot) const;

    void DoDecode(IngameMaker* ingameMaker) const;
    Nodes InstantiateObjs(Node& mapRoot) const;
    Node* InstantiateObj(const ObjInfo& info, Node& parent) const;
    Node* InstantiateWall(const ObjInfo& info, Node& parent) const;

    // All are indexed by id.
    std::vector<ObjInfo> _objInfos;
    std::vector<Blob> _encodedFieldMobs;
    std::vector<int> _fieldMobOwnerIds;
    std::vector<Blob> _encodedPortalDatas;
    std::vector<int> _portalDataOwnerIds;
    std::vector<Blob> _encodedTriggerDatas;
    std::vector<int> _triggerDataOwnerIds;
    std::vector<Blob> _encodedFieldMobShufflers;
    std::vector<int> _fieldMobShufflerOwnerIds;
    Nodes _customObjs;
    Nodes _units;

    Blob _encodedMapData;
    Blob _encodedIngameMaker;
};

}  // namespace Ostrevan::Ingame::Control
