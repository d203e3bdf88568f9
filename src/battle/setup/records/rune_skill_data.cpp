/*
 * Joins a rune's skills and event parameters to a unit's and keeps the element numbers inside the
 * rune's records pointing at the right entries. A merge first notes the lengths of the unit's
 * lists, then shifts the rune's own records in place, and last copies both sides into the merged
 * lists. The stored lengths serve again when the shift is undone, so a merge and its undo must
 * alternate: a second merge without an undo would shift the records twice and overwrite the
 * lengths needed to go back.
 */
#include "battle/setup/records/rune_skill_data.h"

namespace Ostrevan::Ingame::Setting {

namespace {

template <class T>
int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

// Gives the shift its direction, so that one path serves both ways: a length of 3 is 3 when
// applying and -3 when undoing.
int Signed(int offset, bool onOff) {
    return onOff ? offset : -offset;
}

void ApplyOffsetToImpactParams(std::vector<ImpactParam>& paramArr, int dealOnHitValueOffset) {
    for (ImpactParam& impact : paramArr) {
        // For `DealOnHit` the float `value` holds an element number of the deal list, so it moves
        // with that list; for other impact types it is left alone.
        if (impact.type == ImpactType::DealOnHit) impact.value += static_cast<float>(dealOnHitValueOffset);
    }
}

void ApplyOffsetToImpactData(ImpactData& data, int zoneIndexOffset, int dealOnHitValueOffset) {
    // A negative index names no zone and must stay negative. List lengths are never below zero, so
    // a shifted index still passes this test on the way back: 1 becomes 5 with four unit zones,
    // and then 1 again.
    if (data.zoneIndex >= 0) data.zoneIndex += zoneIndexOffset;
    ApplyOffsetToImpactParams(data.impacts, dealOnHitValueOffset);
}

template <class T>
void ApplyOffsetToImpactDatas(std::vector<T>& dataArr, int zoneIndexOffset, int dealOnHitValueOffset) {
    // `T` is `ImpactData` or a record derived from it; the loop steps over whole records and
    // touches just their base part.
    for (ImpactData& data : dataArr) ApplyOffsetToImpactData(data, zoneIndexOffset, dealOnHitValueOffset);
}

void ApplyOffsetToMissileParams(std::vector<MissileParam>& paramArr, int summonUnitIndexOffset, int zoneIndexOffset,
                                int dealOnHitValueOffset) {
    for (MissileParam& missile : paramArr) {
        // The index is shifted only while its flag is set. The flag itself does not change here,
        // so the undo picks the same missiles.
        if (missile.summonUnit) missile.summonUnitIndex += summonUnitIndexOffset;
        ApplyOffsetToImpactData(missile, zoneIndexOffset, dealOnHitValueOffset);
    }
}

void ApplyOffsetToZoneParams(std::vector<ZoneParam>& paramArr, int mineMissileIndexOffset, int mineSkillIndexOffset,
                             int zoneIndexOffset, int dealOnHitValueOffset) {
    for (ZoneParam& zone : paramArr) {
        // A zone can name a missile, a skill and, through its impact data, a zone; each number
        // moves by the length of its own list.
        if (zone.mineMissile) zone.mineMissileIndex += mineMissileIndexOffset;
        if (zone.mineSkill) zone.mineSkillIndex += mineSkillIndexOffset;
        ApplyOffsetToImpactData(zone, zoneIndexOffset, dealOnHitValueOffset);
    }
}

void MergeAnimEventParams(const AnimEventParam& first, const AnimEventParam& last, AnimEventParam& merged) {
    // `list` is a pointer to a member, so one generic lambda handles vectors of different types
    // and takes the same list from all three sides.
    const auto merge = [&](auto list) { RuneSkillData::MergeArrs(first.*list, last.*list, merged.*list); };
    merge(&AnimEventParam::camShakeParams);
    merge(&AnimEventParam::CamZoomParams);
    merge(&AnimEventParam::gameObjParams);
    merge(&AnimEventParam::musicParams);
    merge(&AnimEventParam::fxParams);
    merge(&AnimEventParam::soundParams);
}

// A list added to `ModelEventParam` needs a line here and a length in `ApplyDataOffset`, otherwise
// its entries would not reach the merged record or numbers into it would not be shifted.
void MergeModelEventParams(const ModelEventParam& first, const ModelEventParam& last, ModelEventParam& merged) {
    const auto merge = [&](auto list) { RuneSkillData::MergeArrs(first.*list, last.*list, merged.*list); };
    merge(&ModelEventParam::camFollowParams);
    merge(&ModelEventParam::dealParams);
    merge(&ModelEventParam::destroyTrapParams);
    merge(&ModelEventParam::leapAtkParams);
    merge(&ModelEventParam::lookingTargetParams);
    merge(&ModelEventParam::missileParams);
    merge(&ModelEventParam::moveFrontRearParams);
    merge(&ModelEventParam::rushParams);
    merge(&ModelEventParam::alertParams);
    merge(&ModelEventParam::summonUnitParams);
    merge(&ModelEventParam::targetUpdateParams);
    merge(&ModelEventParam::tileUpDownParams);
    merge(&ModelEventParam::turnAtkParams);
    merge(&ModelEventParam::warpParams);
    merge(&ModelEventParam::zoneParams);
}

}  // namespace

void RuneSkillData::MergeWithUnitData(const AnimEventParam* unitAnimEventParam,
                                      const ModelEventParam* unitModelEventParam,
                                      const std::vector<PassiveSkillParamSet>& unitPassiveSkillEvents,
                                      const std::vector<SkillData>& unitSkillData, AnimEventParam& mergedAnimEventParam,
                                      ModelEventParam& mergedModelEventParam,
                                      std::vector<PassiveSkillParamSet>& mergedPassiveSkillEvents,
                                      std::vector<SkillData>& mergedSkillData) {
    // A unit without parameters counts as one with empty lists: its lengths are 0, numbers into
    // those lists stay as they are, and the merged lists hold the rune's entries alone.
    const AnimEventParam noAnimParam;
    const ModelEventParam noModelParam;
    const AnimEventParam& anim = unitAnimEventParam ? *unitAnimEventParam : noAnimParam;
    const ModelEventParam& model = unitModelEventParam ? *unitModelEventParam : noModelParam;

    // Must run before the merges, which copy the rune's records: a later shift would miss the
    // copies. With two unit skills and three from the rune, the merged list has five and the
    // rune's first skill is number 2.
    ApplyDataOffset(anim, model, Count(unitPassiveSkillEvents), Count(unitSkillData));
    MergeAnimEventParams(anim, animEventParam, mergedAnimEventParam);
    MergeModelEventParams(model, modelEventParam, mergedModelEventParam);
    MergeArrs(unitPassiveSkillEvents, passiveSkillEvents, mergedPassiveSkillEvents);
    MergeArrs(unitSkillData, skillData, mergedSkillData);
}

void RuneSkillData::ApplyDataOffset(const AnimEventParam& anim, const ModelEventParam& model, int passiveSkillSetCount,
                                    int skillCount) {
    _camShakeParamOffest = Count(anim.camShakeParams);
    _camZoomParamOffset = Count(anim.CamZoomParams);
    _gameObjParamOffset = Count(anim.gameObjParams);
    _musicParamOffset = Count(anim.musicParams);
    _fxParamOffset = Count(anim.fxParams);
    _soundParamOffset = Count(anim.soundParams);
    _camFollowParamOffset = Count(model.camFollowParams);
    _dealParamOffset = Count(model.dealParams);
    _destroyTrapParamOffset = Count(model.destroyTrapParams);
    _leapAtkParamOffset = Count(model.leapAtkParams);
    _lookingTargetParamOffset = Count(model.lookingTargetParams);
    _missileParamOffset = Count(model.missileParams);
    _moveFrontRearParamOffset = Count(model.moveFrontRearParams);
    _rushParamOffset = Count(model.rushParams);
    _alertParamOffset = Count(model.alertParams);
    _summonUnitParamOffset = Count(model.summonUnitParams);
    _targetUpdateParamOffset = Count(model.targetUpdateParams);
    _tileUpDownParamOffset = Count(model.tileUpDownParams);
    _turnAtkParamOffset = Count(model.turnAtkParams);
    _warpParamOffset = Count(model.warpParams);
    _zoneParamOffset = Count(model.zoneParams);
    _passiveSkillSetOffset = passiveSkillSetCount;
    _skillOffset = skillCount;
    // All lengths must be stored by now, because the shift reads them from the members.
    ApplyOffsetToData(true);
}

void RuneSkillData::ApplyOffsetToData(bool onOff) {
    ApplyOffsetToModelEventParam(onOff);
    ApplyOffsetToPassiveSkillEvents(onOff);
    ApplyOffsetToSkillDatas(onOff);
}

void RuneSkillData::ApplyOffsetToModelEventParam(bool onOff) {
    const int deal = Signed(_dealParamOffset, onOff);
    const int zone = Signed(_zoneParamOffset, onOff);
    ApplyOffsetToImpactDatas(modelEventParam.dealParams, zone, deal);
    ApplyOffsetToImpactDatas(modelEventParam.turnAtkParams, zone, deal);
    ApplyOffsetToImpactDatas(modelEventParam.leapAtkParams, zone, deal);
    ApplyOffsetToImpactDatas(modelEventParam.rushParams, zone, deal);
    ApplyOffsetToMissileParams(modelEventParam.missileParams, Signed(_summonUnitParamOffset, onOff), zone, deal);
    ApplyOffsetToZoneParams(modelEventParam.zoneParams, Signed(_missileParamOffset, onOff), Signed(_skillOffset, onOff),
                            zone, deal);
}

void RuneSkillData::ApplyOffsetToPassiveSkillEvents(bool onOff) {
    for (PassiveSkillParamSet& set : passiveSkillEvents) {
        // The event's type tells which list `intVal` points into. With four unit missiles, a
        // `Missile` event with 1 becomes 5.
        for (PassiveSkillParam& event : set.events) event.intVal += Signed(GetOffsetFor(event.type), onOff);
    }
}

void RuneSkillData::ApplyOffsetToSkillDatas(bool onOff) {
    for (SkillData& skill : skillData) {
        if (skill.passiveSkill) skill.passiveSkillEvent += Signed(_passiveSkillSetOffset, onOff);
    }
}

int RuneSkillData::GetOffsetFor(AnimEventType type) const {
    using enum AnimEventType;
    switch (type) {
        case Deal: return _dealParamOffset;
        case LeapAttack: return _leapAtkParamOffset;
        case LookingTarget: return _lookingTargetParamOffset;
        case Missile: return _missileParamOffset;
        case MoveFrontRear: return _moveFrontRearParamOffset;
        case Rush: return _rushParamOffset;
        case StartAlert:
        case StopAlert: return _alertParamOffset;
        case SummonUnit: return _summonUnitParamOffset;
        case TargetUpdate: return _targetUpdateParamOffset;
        case TileUpDown: return _tileUpDownParamOffset;
        case TurnAttack: return _turnAtkParamOffset;
        case Warp: return _warpParamOffset;
        case Zone: return _zoneParamOffset;
        case CameraShake: return _camShakeParamOffest;
        case CameraZoom: return _camZoomParamOffset;
        case GameObjectOff:
        case GameObjectOn: return _gameObjParamOffset;
        case PlayMusic: return _musicParamOffset;
        case StartFx:
        case StopFx: return _fxParamOffset;
        case StartSound:
        case StopSound: return _soundParamOffset;
        case DestroyTrap: return _destroyTrapParamOffset;
        case CameraFollow: return _camFollowParamOffset;
        // Types without a list here keep their `intVal`, since a shift of 0 changes nothing.
        default: return 0;
    }
}

}  // namespace Ostrevan::Ingame::Setting
