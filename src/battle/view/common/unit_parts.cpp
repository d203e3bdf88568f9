/*
 * Finds the nodes where a unit's effects attach, and lists the unit for frames in which nothing
 * draws. The anchors come from the unit's view data, without which the lookups give null. An
 * effect that must not turn gets a child of its anchor, made on first request and kept;
 * UpdateFixedAnchors has to run again after the anchors turn, to set those children upright.
 */
#include "battle/view/common/unit_parts.h"

#include "battle/setup/records/unit_view_data.h"
#include "battle/view/common/view_obj.h"
#include "engine/scene/world.h"

namespace Ostrevan::Ingame::View {

using Setting::FxAnchor;

UnitFrameWork& UnitFrameWork::Current() {
    return World::Current().Service<UnitFrameWork>();
}

// The flag keeps NoteFrameWork from adding the unit twice, since Add looks for no duplicates.
void UnitParts::ListForFrames() {
    _framesListed = true;
    UnitFrameWork::Current().Add(_framedUnit);
}

void UnitParts::SetId(int worldMask, int teamId, int ingameId) {
    _worldMask = worldMask;
    _teamId = teamId;
    _ingameId = ingameId;
}

void UnitParts::SetRole(bool myTeam, bool myLeader, bool myBoss) {
    _myTeam = myTeam;
    _myLeader = myLeader;
    _myBoss = myBoss;
}

const Setting::SoundParam* UnitParts::GetMonsterAdSound() const {
    return _unitViewData ? &_unitViewData->monsterAdSound : nullptr;
}

Node* UnitParts::GetShadow() const {
    return _unitViewData ? _unitViewData->shadow.get() : nullptr;
}

Node* UnitParts::GetTargetTr() const {
    return _unitViewData ? _unitViewData->target.get() : nullptr;
}

Node* UnitParts::GetCenter() const {
    return _unitViewData ? _unitViewData->node() : nullptr;
}

Vec3 UnitParts::GetBodyForward() const {
    return _bodyObj->GetTrForward();
}

UnitParts::UnitParts(ViewObj* bodyObj, Setting::UnitViewData* unitViewData)
    : _bodyObj(bodyObj), _unitViewData(unitViewData) {
    // Effects hang on the anchors while they play: room for a few at birth keeps a fight from allocating.
    constexpr int kEffectsAtOnce = 8;
    // The room comes on top of the children already there: an anchor with 2 gets room for 10.
    for (FxAnchor type : {FxAnchor::Center, FxAnchor::Top, FxAnchor::Bottom, FxAnchor::Foot, FxAnchor::Move}) {
        if (Node* anchor = GetAuthoredAnchor(type)) anchor->ReserveChildren(anchor->ChildCount() + kEffectsAtOnce);
    }
}

Node* UnitParts::GetAuthoredAnchor(FxAnchor type) const {
    if (!_unitViewData) return nullptr;
    switch (type) {
        case FxAnchor::Center: return _unitViewData->fxCenter;
        case FxAnchor::Top: return _unitViewData->fxTop;
        case FxAnchor::Bottom: return _unitViewData->fxBottom;
        case FxAnchor::Foot: return _unitViewData->fxFoot;
        case FxAnchor::Move: return _unitViewData->fxMove;
        default: return nullptr;
    }
}

// A custom anchor wins over the authored one. Camera requests return before `fixedAnchor` is
// looked at, and the fallback to the centre also turns with the unit.
Node* UnitParts::GetFxAnchor(FxAnchor type, bool fixedAnchor, Node* customAnchor) {
    if (type == FxAnchor::Camera) return customAnchor ? customAnchor : _mainCamTr.get();
    Node* anchor = customAnchor ? customAnchor : GetAuthoredAnchor(type);
    if (!anchor) return GetCenter();
    if (!fixedAnchor) return anchor;

    // The match is by node, not by type, so two types that share an anchor share its fixed child.
    for (const auto& [turning, fixed] : _fxFixedAnchors) {
        if (turning.get() == anchor) return fixed;
    }
    // A new fixed child needs turning back each frame, so the unit goes on the list.
    NoteFrameWork();
    return _fxFixedAnchors.emplace_back(anchor, Node::Create("Fixed", anchor)).second;
}

void UnitParts::UpdateFixedAnchors() {
    for (const auto& [turning, fixed] : _fxFixedAnchors) {
        if (fixed) fixed->SetRotation(Quat());
    }
}

}  // namespace Ostrevan::Ingame::View
