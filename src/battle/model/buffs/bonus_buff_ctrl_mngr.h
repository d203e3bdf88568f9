#pragma once

#include <cstdint>
#include <vector>

#include "battle/model/common/pooled.h"
#include "battle/model/units/i_bonus_buff_ctrl.h"

namespace Ostrevan::Ingame::Model {

class BuffIdMaker;
class Team;

// Draws a side's bonuses and remembers them for the units that join later.
class BonusBuffCtrl final : public Pooled<BonusBuffCtrl>, public IBonusBuffCtrl {
public:
    void SetTeam(Team& team, BuffIdMaker& buffIdMaker);

    void ApplyAllBuffsToUnit(Unit* unit) override;
    void AddNewBonus(const Setting::UnitData* deadUnitData) override;
    void Clear() override { _buffs.clear(); }
    void Destroy() override;

private:
    struct Buff {
        int buffType = 0;  // An index into the bonus buff tables.
        int64_t buffId = 0;
    };

    void AddBuff(int buffType);
    static void ApplyBuff(Unit& unit, const Buff& buff);

    Team* _team = nullptr;
    BuffIdMaker* _buffIdMaker = nullptr;
    std::vector<Buff> _buffs;
};

// Gives a side its bonus buff controller.
class BonusBuffCtrlMngr {
public:
    explicit BonusBuffCtrlMngr(BuffIdMaker& buffIdMaker) : _buffIdMaker(buffIdMaker) {}

    void MakeCtrl(Team* team);

private:
    BuffIdMaker& _buffIdMaker;
    LinkedListNodePool<BonusBuffCtrl> _pool;
};

}  // namespace Ostrevan::Ingame::Model
