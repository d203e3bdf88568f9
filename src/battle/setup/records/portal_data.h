#pragma once

#include <vector>

#include "core/from_to_byte.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Setting {

// The two looks of the portal template that all stages share.
class PortalViewData : public Component {
public:
    Handle<Node> onRoot;
    Handle<Node> offRoot;

    OSV_FIELDS(Optional(onRoot), Optional(offRoot))
};

// A portal placed in a stage.
class PortalData : public Component {
public:
    static constexpr int EncodedOnOffRootSize = 1;
    static constexpr int EncodedSize_Const = 17;

    Handle<Node> destination;
    float entryRadius = 0;
    float enemyDetectRadius = 0;
    float cool = 0;
    std::vector<Handle<PortalData>> coolingPortals;  // These cool down together with this one.
    Handle<Node> onRoot;                             // Shown while open and not cooling down.
    Handle<Node> offRoot;                            // Shown otherwise.

    OSV_FIELDS(destination, entryRadius, enemyDetectRadius, cool, coolingPortals, Optional(onRoot), Optional(offRoot))

    // Only whether the two looks exist is stored: decoding takes them from a copy of the view template.
    FromToByte Encode(ClassToId<Node>& objs, ClassToId<PortalData>& portalDatas) const;
    void Decode(FromToByte* encoded, const std::vector<Handle<Node>>& objs,
                const std::vector<Handle<PortalData>>& portalDatas, PortalViewData* viewPrefab);

private:
    FromToByte MakeEncodedBytes() const;
    void EncodeOnOffRoot(FromToByte& encoded) const;
    void DecodeOnOffRoot(FromToByte& encoded, PortalViewData* viewPrefab);
};

}  // namespace Ostrevan::Ingame::Setting
