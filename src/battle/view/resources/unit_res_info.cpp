/*
 * Prepares one unit template once and then stamps out views from it. The constructor builds all
 * mappings, creates the parent node and derives two lists from the mappings: the pools that skills
 * can play and the templates that carry an audio source. Each instantiation clones the template
 * under that parent, binds the ready pools to the clone's own records and announces the view to
 * the sound and mesh helpers, where they exist. The mappings are only read after construction, so
 * all instances draw on the same pools.
 */
#include "battle/view/resources/unit_res_info.h"

#include "battle/setup/records/rune_skill_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/resources/unit_mesh_combiner.h"
#include "battle/view/sound/sound_dup_handler.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "battle/view/units/unit_view.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Ingame::View {

using namespace Setting;

UnitResInfo::UnitResInfo(Node* prefabGo, Node* teamParentTr, const UnitViewData& unitViewData,
                         const ModelEventParam* modelEventParam, const AnimEventParam* animEventParam,
                         const ModelEventParam* runeSkillModelEventParam, const AnimEventParam* runeSkillAnimEventParam,
                         GoPoolSet* objPoolSet, int initPoolSize)
    : _prefab(prefabGo),
      _modelParamMapping(ModelEventParamMapping::Make(modelEventParam, objPoolSet, initPoolSize)),
      _animParamMapping(AnimEventParamMapping::Make(animEventParam, objPoolSet, initPoolSize)),
      _runeSkillModelParamMapping(ModelEventParamMapping::Make(runeSkillModelEventParam, objPoolSet, initPoolSize)),
      _runeSkillAnimParamMapping(AnimEventParamMapping::Make(runeSkillAnimEventParam, objPoolSet, initPoolSize)),
      _monsterAdSoundMapping(PrefabMapping::Make(unitViewData.monsterAdSound, objPoolSet, initPoolSize)),
      _reviveFxMappings(MakeArr<PrefabMapping>(unitViewData.reviveFxs, objPoolSet, initPoolSize)),
      _reviveSoundMapping(PrefabMapping::Make(unitViewData.reviveSound, objPoolSet, initPoolSize)),
      _berserkerFxMappings(MakeArr<PrefabMapping>(unitViewData.berserkerFxs, objPoolSet, initPoolSize)),
      _berserkerSoundMapping(PrefabMapping::Make(unitViewData.berserkerSound, objPoolSet, initPoolSize)) {
    // Needs a template that is not null, because its name becomes the name of the parent node.
    MakeParentTr(teamParentTr);
    _modelParamMapping.AddPlayedPoolsTo(_skillPools);
    _animParamMapping.AddPlayedPoolsTo(_skillPools);
    _runeSkillModelParamMapping.AddPlayedPoolsTo(_skillPools);
    _runeSkillAnimParamMapping.AddPlayedPoolsTo(_skillPools);
    // A copy is extended, so that the monster, revive and berserker sounds are prepared for
    // playing but do not count among the skill pools.
    PoolList played = _skillPools;
    for (const PrefabMapping* sound : {&_monsterAdSoundMapping, &_reviveSoundMapping, &_berserkerSoundMapping})
        sound->AddPlayedPoolsTo(played);
    for (const Handle<GoPool>& pool : played) {
        Node* prefab = pool ? pool->GetPrefab() : nullptr;
        // The search covers children too, so an effect that has an audio source somewhere inside
        // is kept along with the plain sounds.
        if (prefab && prefab->GetComponentInChildren<AudioSource>(true)) _soundPrefabs.emplace_back(prefab);
    }
}

void UnitResInfo::MakeParentTr(Node* teamParentTr) {
    _parentTr = Node::Create(_prefab->Name(), teamParentTr);
}

UnitView* UnitResInfo::InstantiateUnitView(const CommonMapping& commonMapping, AnimEventRecver::RecvdPool* recvdPool,
                                           BlockStore<UnitView>& store) const {
    Node* root = _prefab ? Instantiate(_prefab.get(), _parentTr) : nullptr;
    if (!root) return nullptr;
    auto* viewData = root->GetComponent<UnitViewData>();
    // The clone already hangs under the parent node at this point, so it is destroyed before
    // giving up; otherwise it would stay in the scene without a view.
    if (!viewData) {
        Destroy(root);
        return nullptr;
    }

    UnitView* view = store.Make(root, viewData, recvdPool);
    // Passes the address of this object's own list, not a copy, so that address is good only while
    // this object lives and stays in place.
    view->SetSkillPools(&_skillPools);
    Resolve(*viewData, view->GetAnim(), commonMapping);
    IViewHandler* viewHandler = ViewHandler::instance();
    // The sounds that the unit can play have their lists before the first of them is heard.
    if (SoundDupHandler* sounds = viewHandler ? viewHandler->GetSoundDupHandler() : nullptr) {
        for (const Handle<Node>& prefab : _soundPrefabs) sounds->PrepareSound(prefab.get());
    }
    // The handler and each of its helpers may be absent; the view is then returned all the same,
    // without that step.
    if (UnitMeshCombiner* combiner = viewHandler ? viewHandler->GetUnitMeshCombiner() : nullptr)
        combiner->AddUnitView(view);
    return view;
}

// Writes into the clone's records and leaves the mappings untouched, so it can run for any number
// of instances. The common effects come last and are copied from the shared data, whereas the
// steps before only bind pools or ids to records that the clone already has.
void UnitResInfo::Resolve(UnitViewData& unitViewData, UnitAnimCtrl* anim, const CommonMapping& commonMapping) const {
    if (anim) {
        ModelEventParamMapping::Resolve(anim->modelEventParam, _modelParamMapping);
        AnimEventParamMapping::Resolve(anim->animEventParam, _animParamMapping);
    }
    // A unit without a rune skips both rune mappings, which are empty anyway if the constructor
    // was given null records for them.
    if (RuneSkillData* rune = unitViewData.runeSkillData) {
        ModelEventParamMapping::Resolve(rune->modelEventParam, _runeSkillModelParamMapping);
        AnimEventParamMapping::Resolve(rune->animEventParam, _runeSkillAnimParamMapping);
    }
    PrefabMapping::Resolve(unitViewData.monsterAdSound, _monsterAdSoundMapping);
    ResolveArr(unitViewData.reviveFxs, _reviveFxMappings);
    PrefabMapping::Resolve(unitViewData.reviveSound, _reviveSoundMapping);
    ResolveArr(unitViewData.berserkerFxs, _berserkerFxMappings);
    PrefabMapping::Resolve(unitViewData.berserkerSound, _berserkerSoundMapping);
    CommonMapping::Resolve(unitViewData, commonMapping);
}

}  // namespace Ostrevan::Ingame::View
