/*
 * Keeps one portal's state and shows it by switching between two scene roots: the portal looks
 * open only while it is activated and not cooling down. Each change of that state ends in
 * OnOffEffect, so the scene follows the flags. MakePortals builds the list for a map, and a
 * portal's index in that list is its id, which the cooling links and the look-ups by id rely on.
 */
#include "battle/model/stage/portal.h"

#include <algorithm>
#include <ranges>

#include "battle/setup/records/portal_data.h"

namespace Ostrevan::Ingame::Model {

Portal::Portal(Setting::PortalData* portalData) : _portalData(portalData) {
    OnOffEffect();
}

Vec3 Portal::GetInPos() const {
    return _portalData->node()->Position();
}
bool Portal::HasDestination() const {
    return _portalData->destination;
}
Vec3 Portal::GetOutPos() const {
    // Reads through the destination, so ask HasDestination first.
    return _portalData->destination->Position();
}
float Portal::GetEntryRadius() const {
    return _portalData->entryRadius;
}
float Portal::GetEnemyDetectRadius() const {
    return _portalData->enemyDetectRadius;
}
float Portal::GetCoolTime() const {
    return _portalData->cool;
}

void Portal::Activate(bool onOff) {
    _activated = onOff;
    OnOffEffect();
}

void Portal::StartCool(float coolTime) {
    // With 3 left, a call with 2 is ignored and a call with 5 sets 5. A time of 0 still closes the
    // portal until the next CountTimer.
    if (_onCool && _restCool >= coolTime) return;
    _restCool = coolTime;
    _onCool = true;
    OnOffEffect();
}

void Portal::CountTimer(float elapsedTime) {
    if (!_onCool) return;
    _restCool -= elapsedTime;
    _onCool = _restCool > 0;
    if (!_onCool) OnOffEffect();
}

void Portal::ResetPortal() {
    _onCool = false;
    _restCool = 0;
    Activate(false);
}

void Portal::OnOffEffect() {
    if (!_portalData) return;
    const bool open = _activated && !_onCool;
    SetActive(_portalData->onRoot, open);
    SetActive(_portalData->offRoot, !open);
}

Portals PortalMaker::MakePortals(Node* portalRoot, PortalDic& portalDic) {
    if (!portalRoot || !portalRoot->IsActiveInTree()) return {};
    std::vector<Setting::PortalData*> byId = portalRoot->GetComponentsInChildren<Setting::PortalData>();
    // Ids run against the order in which the records are found: of A, B and C, C gets id 0 and A
    // gets id 2.
    std::ranges::reverse(byId);

    Portals portals;
    for (Setting::PortalData* record : byId) {
        std::vector<int> coolingIds;
        for (Setting::PortalData* linked : record->coolingPortals | std::views::reverse) {
            const auto found = std::ranges::find(byId, linked);
            // Links to records outside this root have no id and are dropped.
            if (found != byId.end()) coolingIds.push_back(static_cast<int>(found - byId.begin()));
        }
        Portal* portal = portals.emplace_back(std::make_unique<Portal>(record)).get();
        portal->SetCoolingEntryIds(std::move(coolingIds));
        portalDic[record->node()] = portal;
    }
    return portals;
}

}  // namespace Ostrevan::Ingame::Model
