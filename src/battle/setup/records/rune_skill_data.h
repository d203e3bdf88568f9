#pragma once

#include <algorithm>
#include <vector>

#include "battle/setup/records/anim_event_param.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/setup/records/skill_data.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::Setting {

// The skills and event parameters that a rune adds to a unit.
//
// A merged list is the unit's list followed by the rune's. Records name each other by element number, so before
// merging every number in the rune's records is raised by the length of the unit's list that it points into. Units are
// pooled and made again: `ClearMergeInfo` takes the raise back before the next merge.
class RuneSkillData : public Component {
public:
    AnimEventParam animEventParam;
    ModelEventParam modelEventParam;
    std::vector<PassiveSkillParamSet> passiveSkillEvents;
    std::vector<SkillData> skillData;

    OSV_FIELDS(animEventParam, modelEventParam, passiveSkillEvents, skillData)

    // The merged records are copies, so merge after the tables have been written into both sides. Merged lists of the
    // unit's previous life are filled in place, and their records keep their addresses.
    void MergeWithUnitData(const AnimEventParam* unitAnimEventParam, const ModelEventParam* unitModelEventParam,
                           const std::vector<PassiveSkillParamSet>& unitPassiveSkillEvents,
                           const std::vector<SkillData>& unitSkillData, AnimEventParam& mergedAnimEventParam,
                           ModelEventParam& mergedModelEventParam,
                           std::vector<PassiveSkillParamSet>& mergedPassiveSkillEvents,
                           std::vector<SkillData>& mergedSkillData);
    void ClearMergeInfo() { ApplyOffsetToData(false); }

    template <class T>
    static void MergeArrs(const std::vector<T>& first, const std::vector<T>& last, std::vector<T>& merged) {
        merged.resize(first.size() + last.size());
        std::ranges::copy(last, std::ranges::copy(first, merged.begin()).out);
    }

private:
    void ApplyDataOffset(const AnimEventParam& anim, const ModelEventParam& model, int passiveSkillSetCount,
                         int skillCount);
    void ApplyOffsetToData(bool onOff);
    void ApplyOffsetToModelEventParam(bool onOff);
    void ApplyOffsetToPassiveSkillEvents(bool onOff);
    void ApplyOffsetToSkillDatas(bool onOff);
    int GetOffsetFor(AnimEventType type) const;

    // The lengths of the unit's lists at the last merge.
    int _camShakeParamOffest = 0;
    int _camZoomParamOffset = 0;
    int _gameObjParamOffset = 0;
    int _musicParamOffset = 0;
    int _fxParamOffset = 0;
    int _soundParamOffset = 0;
    int _camFollowParamOffset = 0;
    int _dealParamOffset = 0;
    int _destroyTrapParamOffset = 0;
    int _leapAtkParamOffset = 0;
    int _lookingTargetParamOffset = 0;
    int _missileParamOffset = 0;
    int _moveFrontRearParamOffset = 0;
    int _rushParamOffset = 0;
    int _alertParamOffset = 0;
    int _summonUnitParamOffset = 0;
    int _targetUpdateParamOffset = 0;
    int _tileUpDownParamOffset = 0;
    int _turnAtkParamOffset = 0;
    int _warpParamOffset = 0;
    int _zoneParamOffset = 0;
    int _passiveSkillSetOffset = 0;
    int _skillOffset = 0;
};

}  // namespace Ostrevan::Ingame::Setting
