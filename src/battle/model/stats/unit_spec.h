#pragma once

#include <memory>
#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/model/stats/attack_range_spec.h"

namespace Ostrevan {
class DbTheme_Buff;
class DbUnit_Record;
enum class DbStatType;
class CardStat;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::Model {

class ISideProfile;
struct ProfileCard;

// All about a kind of unit that follows from the tables and the owner's collection, worked out once a battle.
class UnitSpec {
public:
    // What differs from one spawn to the next.
    struct SpawnArgs {
        int level = 1;
        bool boss = false;
        bool isMinionTrapMob = false;
        const DbTheme_Buff* themeBuff = nullptr;
        float maxHpRatio = 0;  // 0 stands for full HP.
        float stageHpRatio = 1;
        float stageAtkRatio = 1;
    };

    UnitSpec(const Setting::UnitData& unitData, const ISideProfile* owner, const ProfileCard* card,
             Setting::ModelEventParam* modelEventParam, Setting::ModelEventParam* runeSkillModelEventParam);
    ~UnitSpec();

    void WriteUnitData(Setting::UnitData& unitData, const SpawnArgs& args, Setting::ModelEventParam* modelEventParam,
                       Setting::ModelEventParam* runeSkillModelEventParam) const;
    void ApplyRuneAtkRange(Setting::ModelEventParam* modelEventParam,
                           Setting::ModelEventParam* runeSkillModelEventParam) const;

    // Null unless the card has a range bonus.
    const CardStat* GetAttackRangeCalcData() const;
    const std::vector<int>& GetSkillIds() const { return _skillIds; }
    const std::vector<int>& GetRuneSkillIds() const { return _runeSkillIds; }

private:
    static constexpr float FloatToler = 1e-4f;

    struct AbilChange {
        int changeSkillType;
        float value;
    };

    float GetStat(DbStatType statType, int level) const;
    float WithRangeBonus(float range) const;
    void SetAbilChangeSkillValues(int cardTableId, const std::vector<int>& abilLevels);
    void SetAbilStat(int abilId, float value);
    void WriteTraits(Setting::UnitData& unitData) const;
    void WriteStats(Setting::UnitData& unitData, const SpawnArgs& args) const;
    void WriteModifiers(Setting::UnitData& unitData) const;

    const DbUnit_Record* _dbUnit;
    std::vector<int> _skillIds;
    std::vector<CardStat> _statCalcDatas;  // By `DbStatType`.
    bool _hasAttackRangeCalcData = false;
    std::vector<int> _runeSkillIds;
    float _defaultMoveSpd;
    AttackRangeSpec _attackRangeSpec;
    AttackRangeSpec _runeSkillAttackRangeSpec;

    // From the card's abilities.
    std::vector<AbilChange> _abilChanges;  // In the order of writing: the lowest slot last, so that it wins.
    float _revivalCoolChange = 0;
    float _recvBossDmgRatioChange = 0;
    float _hitTrapDmgRatioChange = 0;
    float _spRatioChangeAtRevival = 0;
    float _extraHitDmgRatioByHp = 0;
    float _doubleHitProb = 0;
};

}  // namespace Ostrevan::Ingame::Model
