#pragma once

#include <memory>
#include <vector>

#include "battle/view/resources/param_mappings.h"
#include "battle/view/units/anim_event_recver.h"
#include "core/block_store.h"

namespace Ostrevan::Ingame::View {

// One unit template as a side registered it: the node that holds its instances, and the pools of its records.
class UnitResInfo {
public:
    UnitResInfo(Node* prefabGo, Node* teamParentTr, const Setting::UnitViewData& unitViewData,
                const Setting::ModelEventParam* modelEventParam, const Setting::AnimEventParam* animEventParam,
                const Setting::ModelEventParam* runeSkillModelEventParam,
                const Setting::AnimEventParam* runeSkillAnimEventParam, GoPoolSet* objPoolSet, int initPoolSize);

    // Makes the view in the store, beside the views made before it; none where the template has no view data.
    UnitView* InstantiateUnitView(const CommonMapping& commonMapping, AnimEventRecver::RecvdPool* recvdPool,
                                  BlockStore<UnitView>& store) const;
    const std::vector<SummonMapping>& GetSummonMappings() const { return _modelParamMapping.GetSummonMappings(); }
    const std::vector<SummonMapping>& GetRuneSkillSummonMappings() const {
        return _runeSkillModelParamMapping.GetSummonMappings();
    }

private:
    void MakeParentTr(Node* teamParentTr);
    void Resolve(Setting::UnitViewData& unitViewData, UnitAnimCtrl* anim, const CommonMapping& commonMapping) const;

    Handle<Node> _prefab;
    Handle<Node> _parentTr;
    ModelEventParamMapping _modelParamMapping;
    AnimEventParamMapping _animParamMapping;
    ModelEventParamMapping _runeSkillModelParamMapping;
    AnimEventParamMapping _runeSkillAnimParamMapping;
    PrefabMapping _monsterAdSoundMapping;
    std::vector<PrefabMapping> _reviveFxMappings;
    PrefabMapping _reviveSoundMapping;
    std::vector<PrefabMapping> _berserkerFxMappings;
    PrefabMapping _berserkerSoundMapping;
    PoolList _skillPools;  // of the effects and sounds that the template's skills and its rune's can play
    std::vector<Handle<Node>> _soundPrefabs;  // of every sound the unit can play
};

}  // namespace Ostrevan::Ingame::View
