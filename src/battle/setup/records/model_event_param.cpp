/*
 * Turns the element number carried by a clip event into the record it names, with one getter for
 * each kind of list. Every getter hands its own vector, the number and a label to `LookUpParam`,
 * which checks the range and puts the label into the warning when the number does not fit. The
 * result points into the vector itself, so a change through it changes the stored record, and a
 * resize of that list can leave it dangling.
 */
#include "battle/setup/records/model_event_param.h"

#include "battle/setup/records/param_lookup.h"

namespace Ostrevan::Ingame::Setting {

CameraFollowParam* ModelEventParam::GetCameraFollowParam(int paramElem) {
    return LookUpParam(camFollowParams, paramElem, "CameraFollow");
}

// With three records in `dealParams`, 0 to 2 give a record, while 3 and -1 give null; a caller has
// to test the result before using it.
DealParam* ModelEventParam::GetDealParam(int paramElem) {
    return LookUpParam(dealParams, paramElem, "Deal");
}

DestroyTrapParam* ModelEventParam::GetDestroyTrapParam(int paramElem) {
    return LookUpParam(destroyTrapParams, paramElem, "DestroyTrap");
}

LeapAtkParam* ModelEventParam::GetLeapAtkParam(int paramElem) {
    return LookUpParam(leapAtkParams, paramElem, "LeapAtk");
}

LookingTargetParam* ModelEventParam::GetLookingTargetParam(int paramElem) {
    return LookUpParam(lookingTargetParams, paramElem, "LookingTarget");
}

MissileParam* ModelEventParam::GetMissileParam(int paramElem) {
    return LookUpParam(missileParams, paramElem, "Missile");
}

MoveFrontRearParam* ModelEventParam::GetMoveFrontRearParam(int paramElem) {
    return LookUpParam(moveFrontRearParams, paramElem, "MoveFrontRear");
}

RushParam* ModelEventParam::GetRushParam(int paramElem) {
    return LookUpParam(rushParams, paramElem, "Rush");
}

AlertParam* ModelEventParam::GetAlertParam(int paramElem) {
    return LookUpParam(alertParams, paramElem, "Alert");
}

SummonUnitParam* ModelEventParam::GetSummonUnitParam(int paramElem) {
    return LookUpParam(summonUnitParams, paramElem, "SummonUnit");
}

TargetUpdateParam* ModelEventParam::GetTargetUpdateParam(int paramElem) {
    return LookUpParam(targetUpdateParams, paramElem, "TargetUpdate");
}

TileUpDownParam* ModelEventParam::GetTileUpDownParam(int paramElem) {
    return LookUpParam(tileUpDownParams, paramElem, "TileUpDown");
}

TurnAtkParam* ModelEventParam::GetTurnAtkParam(int paramElem) {
    return LookUpParam(turnAtkParams, paramElem, "TurnAtk");
}

WarpParam* ModelEventParam::GetWarpParam(int paramElem) {
    return LookUpParam(warpParams, paramElem, "Warp");
}

ZoneParam* ModelEventParam::GetZoneParam(int paramElem) {
    return LookUpParam(zoneParams, paramElem, "Zone");
}

}  // namespace Ostrevan::Ingame::Setting
