/*
 * Casts a spell from the castle onto the centre of a block and runs the cool-downs that follow.
 * Both public Summon overloads come down to block indices and meet in the private one, which
 * starts cooling only after a zone or missile call. Cooling spreads through the list the spell
 * belongs to, where each spell keeps its own remaining time and passes changes to its button. That
 * time runs down only through CountTimer.
 */
#include "battle/model/summon/spell_info.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/defense_spell.h"

namespace Ostrevan::Ingame::Model {

std::unique_ptr<SpellInfo> SpellInfo::Make(SummonCategory categoryType, Setting::DefenseSpell* spellData,
                                           OnClicked onButtonClicked, const SummonInfos& spells) {
    if (!spellData) return nullptr;
    return std::make_unique<SpellInfo>(categoryType, *spellData, std::move(onButtonClicked), spells);
}

// The list is held by reference and may still be filling up, so it must outlive the spell and is
// not read here.
SpellInfo::SpellInfo(SummonCategory categoryType, Setting::DefenseSpell& spellData, OnClicked onButtonClicked,
                     const SummonInfos& spells)
    : SummonInfo(categoryType, std::move(onButtonClicked), spellData.locked), _spellData(&spellData), _spells(spells) {
    _buttonInfo.atlas = spellData.atlas;
    _buttonInfo.spriteName = spellData.spriteName;
    MakeCursor(spellData.cursorPrefab);
}

void SpellInfo::StartCool(float cool) {
    // With 3 left, a request for 2 is ignored, while one for 5 sets both the maximum and the rest
    // to 5.
    if (_onCool && cool <= _coolRestTime) return;
    _onCool = true;
    _maxCool = _coolRestTime = cool;
    UpdateCoolView();
}

void SpellInfo::StartCool() {
    if (_spellData->cool > FloatToler) StartCool(_spellData->cool);
    if (_spellData->globalCool <= FloatToler) return;
    // The list includes this spell too. With an own cool-down of 10 and a global one of 2, this
    // spell stays at 10 and an idle one gets 2.
    for (const auto& spell : _spells) {
        if (spell) spell->StartGlobalCool(_spellData->globalCool);
    }
}

void SpellInfo::ClearCool() {
    _onCool = false;
    _maxCool = _coolRestTime = 0;
    UpdateCoolView();
}

void SpellInfo::CountTimer(float elapsedTime) {
    if (!_onCool) return;
    _coolRestTime -= elapsedTime;
    // Overshooting, such as 0.3 left and 0.5 elapsed, ends in ClearCool, so the button gets 0 and
    // not -0.2.
    _coolRestTime > 0 ? UpdateCoolView() : ClearCool();
}

void SpellInfo::Summon(int playerTeamId, const Vec3&, int blockIdX, int blockIdZ,
                       Setting::DefenseSetting* defenseSetting, Setting::MapSetting*) {
    Summon(playerTeamId, blockIdX, blockIdZ, defenseSetting);
}

void SpellInfo::Summon(int playerTeamId, Node* posTr, Setting::DefenseSetting* defenseSetting, Setting::MapSetting*) {
    if (!posTr) return;
    int x = 0;
    int z = 0;
    ModelHandler::instance()->GetBlockIdForPos(kDefenseWorld, posTr->Position(), x, z);
    Summon(playerTeamId, x, z, defenseSetting);
}

void SpellInfo::Summon(int playerTeamId, int blockIdX, int blockIdZ, const Setting::DefenseSetting* defenseSetting) {
    IModelHandler* model = ModelHandler::instance();
    const Team* team = model->GetTeam(playerTeamId);
    Unit* castle = team ? team->GetLeaderOrBoss() : nullptr;
    // The castle is the caster, so without one nothing is cast and no cool-down starts.
    if (!defenseSetting || !_spellData || !castle) return;

    const int world = castle->GetWorldMask();
    const Vec3 target = model->GetBlockCenterPosWithFloor(world, blockIdX, blockIdZ);
    switch (_spellData->GetSpellType()) {
        using enum Setting::DefenseSpell::SpellType;
        case Zone: model->MakeZone(world, castle, nullptr, _spellData->GetZoneParam(), target); break;
        case Missile: model->ThrowMissile(world, castle, nullptr, _spellData->GetMissileParam(), target, false); break;
        default: return;
    }
    StartCool();
}

}  // namespace Ostrevan::Ingame::Model
