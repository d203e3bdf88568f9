#pragma once

#include <cstdint>
#include <deque>

#include "battle/model/common/model_fwd.h"
#include "battle/setup/records/buff_data.h"
#include "battle/setup/records/impact_type.h"

namespace Ostrevan::Ingame::Model {

// Percentage bonuses that every unit of a side but its boss keeps for the whole battle.
class ITeamBuffCtrl {
public:
    virtual ~ITeamBuffCtrl() = default;
    virtual void AddBuff(Setting::ImpactType impactType, float buffVal) = 0;
    virtual void ApplyAllBuffsToUnit(Unit* unit) = 0;
    virtual void ShowBuffIcon() = 0;
};

// Gives a new buff to the team's present units, and the first `MaxBuffCount` buffs also to those who join later.
class TeamBuffCtrl final : public ITeamBuffCtrl {
public:
    static constexpr int MaxBuffCount = 2;

    TeamBuffCtrl(Team* team, BuffIdMaker& buffIdMaker) : _team(team), _buffIdMaker(buffIdMaker) {}

    void AddBuff(Setting::ImpactType impactType, float buffVal) override;
    void ApplyAllBuffsToUnit(Unit* unit) override;
    void ShowBuffIcon() override;

private:
    struct Buff final : Setting::IBuffData {
        Buff(Setting::ImpactType impactType, float val, int64_t id) : buffType(impactType), buffVal(val), buffId(id) {}

        Setting::ImpactType GetBuffType() const override { return buffType; }
        float GetBuffVal() const override { return buffVal; }
        bool IsMulBuff() const override { return true; }
        float GetDuration() const override { return 0; }
        float GetTick() const override { return 0; }
        int GetMaxStack() const override { return 0; }
        int GetId() const override { return 0; }
        bool IsBuffSum() const override { return false; }
        const std::vector<Setting::FxParam>& GetFxParams() const override;
        const Setting::SoundParam* GetSoundParam() const override { return nullptr; }

        Setting::ImpactType buffType;
        float buffVal;
        int64_t buffId;
    };

    int GetLastingCount() const;
    void Apply(Unit* unit, const Buff& buff) const;

    Team* _team;
    BuffIdMaker& _buffIdMaker;
    std::deque<Buff> _buffs;  // Units point to the buffs they received, so even surplus ones stay.
};

}  // namespace Ostrevan::Ingame::Model
