/*
 * Keeps a team's buffs and hands them to its units through the model handler. A new buff gets an
 * id, is stored and goes at once to the units present at that moment; a unit that comes later gets
 * the stored ones through ApplyAllBuffsToUnit. Both paths end in Apply, which passes over bosses.
 */
#include "battle/model/units/team_buff_ctrl.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/buff_id_maker.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/fx_param.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

const std::vector<Setting::FxParam>& TeamBuffCtrl::Buff::GetFxParams() const {
    static const std::vector<Setting::FxParam> none;
    return none;
}

void TeamBuffCtrl::AddBuff(Setting::ImpactType impactType, float buffVal) {
    // The buff's address goes out with each application, and a deque leaves its elements in place
    // as more are added at the end.
    const Buff& buff = _buffs.emplace_back(impactType, buffVal, _buffIdMaker.AssignTeamBuffId(1));
    if (!_team) return;
    for (Unit* unit : LastToFirst(_team->GetUnits())) Apply(unit, buff);
}

void TeamBuffCtrl::ApplyAllBuffsToUnit(Unit* unit) {
    if (!unit || unit->IsFlagOn(UnitFlag::State_Die)) return;
    for (int i = 0; i < GetLastingCount(); ++i) Apply(unit, _buffs[i]);
}

void TeamBuffCtrl::ShowBuffIcon() {
    if (!_team || !_team->IsMyTeam()) return;
    for (int i = GetLastingCount() - 1; i >= 0; --i)
        View::ViewHandler::instance()->ShowLeaderTeamBuff(_buffs[i].buffType);
}

int TeamBuffCtrl::GetLastingCount() const {
    // With three buffs stored this gives 2, so the third reaches neither later units nor the
    // icons.
    return std::min(static_cast<int>(_buffs.size()), MaxBuffCount);
}

void TeamBuffCtrl::Apply(Unit* unit, const Buff& buff) const {
    if (unit->IsBoss()) return;
    const bool withUI = _team && _team->IsMonster();
    ModelHandler::instance()->ApplyBuff(unit, buff.buffId, buff.buffVal, /*duration=*/0, &buff, withUI);
}

}  // namespace Ostrevan::Ingame::Model
