/*
 * Gives a team randomly drawn bonus buffs. AddNewBonus draws an index, and AddBuff records it with
 * a new id and applies it to the team's present units. ApplyAllBuffsToUnit replays the record on a
 * single unit under the same ids. SetTeam must come first, since it supplies the team and the id
 * maker.
 */
#include "battle/model/buffs/bonus_buff_ctrl_mngr.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/buff_id_maker.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_view.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

void BonusBuffCtrl::SetTeam(Team& team, BuffIdMaker& buffIdMaker) {
    _team = &team;
    _buffIdMaker = &buffIdMaker;
    team.SetBonusBuffCtrl(this);
}

void BonusBuffCtrl::ApplyAllBuffsToUnit(Unit* unit) {
    if (!unit || unit->IsFlagOn(UnitFlag::State_Die)) return;
    // This buff comes from the unit's own data, not from the team's record, so it takes a fresh id
    // on each call.
    if (const Setting::ImpactParam* absorb = unit->GetUnitData()->GetItemAbsorbHpParam()) {
        ModelHandler::instance()->ApplyBuff(unit, _buffIdMaker->AssignId(1), absorb->value, absorb->duration, absorb,
                                            false);
    }
    for (const Buff& buff : _buffs) ApplyBuff(*unit, buff);
}

void BonusBuffCtrl::AddNewBonus(const Setting::UnitData* deadUnitData) {
    const Setting::SharedSystemData* shared = Setting::SharedSystemData::instance();
    // An empty table must stop here, since there would be no index to draw.
    if (!deadUnitData || !deadUnitData->hasBonus || !_team || !shared || shared->bonusBuff.empty()) return;

    const int buffType = Random::Range(0, static_cast<int>(shared->bonusBuff.size()));
    View::IViewHandler* view = View::ViewHandler::instance();
    // Only the player's own team sees the announcement; the buff is added for either side.
    if (view && _team->IsMyTeam())
        view->ShowBonusBuff(shared->bonusBuff[buffType].getImage, shared->bonusBuff[buffType].icon);
    AddBuff(buffType);
}

void BonusBuffCtrl::AddBuff(int buffType) {
    const Buff buff{buffType, _buffIdMaker->AssignTeamBuffId(1)};
    _buffs.push_back(buff);
    for (Unit* unit : LastToFirst(_team->GetUnits())) ApplyBuff(*unit, buff);
}

void BonusBuffCtrl::ApplyBuff(Unit& unit, const Buff& buff) {
    const std::vector<Setting::BonusBuff*>& bonuses = unit.GetView()->GetUnitViewData()->bonusBuffs;
    // The index was drawn from the shared table, but each unit view has its own list. With a list
    // of 3 entries, index 3 is skipped for that unit, as is a null entry.
    if (buff.buffType >= std::ssize(bonuses) || !bonuses[buff.buffType]) return;
    const Setting::BonusBuff& bonus = *bonuses[buff.buffType];
    ModelHandler::instance()->ApplyBuff(&unit, buff.buffId, bonus.value, bonus.duration, &bonus, false);
}

void BonusBuffCtrl::Destroy() {
    if (_team) std::exchange(_team, nullptr)->SetBonusBuffCtrl(nullptr);
    _buffIdMaker = nullptr;
    // SetTeam does not empty the record, so buffs left here would pass to the next team that gets
    // this pooled object.
    Clear();
    ReturnToPool();
}

void BonusBuffCtrlMngr::MakeCtrl(Team* team) {
    if (team) BonusBuffCtrl::Make(_pool)->SetTeam(*team, _buffIdMaker);
}

}  // namespace Ostrevan::Ingame::Model
