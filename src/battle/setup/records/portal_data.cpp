/*
 * Packs a portal into a byte blob and restores it, with nodes and other portals stored as ids that
 * the caller's lists turn back into handles. Writing and reading go through the same fields in the
 * same order, so a change to one side needs the same change in the other and in the size.
 */
#include "battle/setup/records/portal_data.h"

#include "battle/setup/records/record_blob.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Ingame::Setting {

FromToByte PortalData::Encode(ClassToId<Node>& objs, ClassToId<PortalData>& portalDatas) const {
    FromToByte encoded = MakeEncodedBytes();
    encoded.WriteTransformId(destination, objs);
    encoded.WriteFloat(entryRadius);
    encoded.WriteFloat(enemyDetectRadius);
    encoded.WriteFloat(cool);
    encoded.WriteClassIdArray(coolingPortals, portalDatas);
    EncodeOnOffRoot(encoded);
    return encoded;
}

void PortalData::Decode(FromToByte* encoded, const std::vector<Handle<Node>>& objs,
                        const std::vector<Handle<PortalData>>& portalDatas, PortalViewData* viewPrefab) {
    if (!BeginDecode(encoded)) return;
    destination = encoded->ReadTransform(objs);
    entryRadius = encoded->ReadFloat();
    enemyDetectRadius = encoded->ReadFloat();
    cool = encoded->ReadFloat();
    coolingPortals = encoded->ReadClassArray(portalDatas);
    DecodeOnOffRoot(*encoded, viewPrefab);
}

FromToByte PortalData::MakeEncodedBytes() const {
    // The fixed 17 bytes include 12 for the three floats and 1 for the flag byte; the array of
    // portal ids comes on top.
    return FromToByte(EncodedSize_Const + FromToByte::GetEncodedClassIdArraySize(coolingPortals));
}

void PortalData::EncodeOnOffRoot(FromToByte& encoded) const {
    encoded.WriteBits(bool(onRoot), bool(offRoot));
}

void PortalData::DecodeOnOffRoot(FromToByte& encoded, PortalViewData* viewPrefab) {
    // The old looks are dropped first, so a missing template or two clear flags leave both null.
    onRoot = offRoot = nullptr;
    bool hasOnRoot = false;
    bool hasOffRoot = false;
    ReadFlags(encoded, hasOnRoot, hasOffRoot);
    if (!viewPrefab || !(hasOnRoot || hasOffRoot)) return;

    const PortalViewData* view = Instantiate(viewPrefab, node());
    view->node()->ResetLocal();
    if (hasOnRoot) onRoot = view->onRoot;
    if (hasOffRoot) offRoot = view->offRoot;
}

}  // namespace Ostrevan::Ingame::Setting
