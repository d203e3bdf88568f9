#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/side_profile.h"
#include "battle/model/stats/boss_time_buff_type.h"
#include "battle/model/stats/team_spec.h"
#include "battle/model/stats/unit_spec.h"

namespace Ostrevan::Ingame::Model {

// How much SP a unit holds and how it recovers.
struct SpSettings {
    int max = 100;
    int init = 100;
    float tick = 0.1f;
    float upAtTick = 0.16f;
};

// Turns the tables and the owner's collection into the numbers of each unit that one side spawns.
//
// The battle's set-up tells it whose side it is and which stage is played. From that it keeps a registry of the levels
// of unit kinds; a kind it does not know takes the stage's default level. What depends only on a kind is cached in a
// `UnitSpec`, which the first unit of that kind fixes for the whole battle.
class UnitDataReader {
public:
    static constexpr int NullCardDotId = 0;
    static constexpr int TestMaxLevel = 100;

    explicit UnitDataReader(const Setting::TutorialData* tutorialData) : _tutorialData(tutorialData) {}

    // Registers the profile's leader and minion cards and traps at their levels.
    void SetProfile(std::shared_ptr<const ISideProfile> profile);

    // Each of these four starts from `ClearDefaultValue`, and gives the traps not yet registered the stage's level.
    void SetStageId(int stageId, int unitLevel);
    void SetRacingId(int racingId);
    void SetTowerId(int towerId, int unitLevel, int levelAdd);
    void SetSprintId(int sprintId, int unitLevel);
    void ClearDefaultValue() { _stage = {}; }
    void SetThemeId(int themeId);

    // The limit and the fixed level bind registered units only.
    void SetUnitLvLimit(int lvLimit);
    void SetUnitLvFixed(int racingId);
    // For development: one level for all that is registered from now on, and for all that is not.
    void SetTestLv(int level);
    void SetTestLvForRacing(int racingId);
    void SetTestMaxLv();
    static int GetCardRandomSkillId_TestMaxLv(int skillId);
    int GetDefaultUnitLevel() const { return _testLv.value_or(_stage.defaultUnitLv); }

    // The registry. A `cardDotId` names one of the owner's cards; a `cardDotCardId` is a key of the card table.
    void RegisterCardUids(const std::vector<int>& uids, int cardLevel, int cardDotId, bool isCardMainUnit,
                          bool skipIfExist);
    void RegisterCard(int cardDotCardId, int cardDotId, int cardLevel, bool skipIfExist);
    void RegisterCard(const ProfileCard* card);
    void RegisterWyvelOrBossCard(int cardDotId);
    void RegisterTrap(int trapId, int trapLevel, bool skipIfExist);
    void RegisterDefaultTrapLevel(int defaultTrapLevel);
    void RegisterDefenseTraps(const Setting::DefenseSetting* defenseSetting);

    void AddDeckCardItems(const ProfileCard* card);
    void SetSpUpInTower(int stageId);
    bool TryGetMarbleSpUpRatio(float& value) const;

    int GetUnitLevel(int unitDataId, bool isBoss, const ProfileCard*& card, bool& isCardMainUnit) const;
    // Rewrites a unit's data, skills and effect parameters for a new life. `level` 0 asks the registry.
    // A unit that the unit table lacks keeps what its template says.
    void ResolveUnitData(Setting::UnitData* unitData, Setting::ModelEventParam* modelEventParam,
                         Setting::RuneSkillData* runeSkillData, bool isBoss, bool isMinionTrapMob, int level,
                         float maxHpRatio);
    // Writes the table row of a skill, at a level, into every entry that answers for it.
    void ResolveSkillData(std::vector<Setting::SkillData>& skillDataArr, Setting::ModelEventParam* p, int skillId,
                          int level, const CardStat* atkRangeCalcData) const;
    // A unit's SP at the start of its life: without `unitData`, the defaults.
    SpSettings GetSpSettings(const Setting::UnitData* unitData, bool isBoss, int level) const;
    void InitBossTimeBuff(BossTimeBuff* bossTimeBuff) const;

private:
    struct UnitLevel {
        int level = 0;
        int cardDotId = NullCardDotId;
        bool isCardMainUnit = false;  // False for a unit that merely shares the card's level.
    };

    struct BossBuff {
        BossTimeBuffType type = BossTimeBuffType::None;
        float value = 0;
        float max = 0;
    };

    // What the stage being played decides.
    struct StageValues {
        int defaultUnitLv = 1;
        int defaultBossLv = 1;
        std::optional<int> unitLvLimit;
        std::optional<int> unitLvFixed;
        float hpRatio = 1;
        float atkRatio = 1;
        std::vector<int> bossSkillIds;
        float bossBuffStartTime = 0;
        float bossBuffCool = 0;
        BossBuff bossBuffs[2];
    };

    template <class Row>
    void ReadLevels(const Row* row, int unitLevel, int levelAdd);
    template <class Row>
    void ReadRatios(const Row& row);
    template <class Row>
    void ReadBossBuffs(const Row& row);
    void RegisterDefenseTrap(const Setting::UnitData& trap, int trapLevel);
    void RegisterDefenseUnit(const Setting::UnitData& unit, int unitLevel);
    const ProfileCard* FindOwnedCard(int cardDotId) const;
    int GetCardSkillId(const ProfileCard& card) const;
    TeamSpec& NeedTeamSpec();

    const Setting::TutorialData* _tutorialData;
    std::shared_ptr<const ISideProfile> _owner;
    std::vector<ProfileCard> _cards;  // The owner's, as they were at the start.
    std::optional<int> _testLv;
    bool _testMaxLv = false;
    StageValues _stage;
    const DbTheme_Buff* _themeBuff = nullptr;
    std::optional<TeamSpec> _teamSpec;
    std::map<int, UnitLevel> _levelDic;
    std::map<int, UnitSpec> _unitSpecDic;
};

}  // namespace Ostrevan::Ingame::Model
