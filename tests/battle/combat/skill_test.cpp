/*
 * Checks which skill a unit's controller picks and when it may pick again. Most tests build a
 * caster from a list of skills and call Cast, which starts a skill, notes its index, stops it and
 * lets a tenth of a second pass. CastSeries strings such beats into text, so that a rhythm of
 * cools and pauses can be compared as a whole. The passive skill is instead driven by real hits
 * and steps, and the last test needs no unit at all.
 */
#include <set>

#include "battle/combat/combat_fixture.h"
#include "battle/model/skills/skill.h"
#include "battle/model/skills/skill_random_start_ctrl.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::Model {

namespace {

using Setting::SkillData;

// The tests end each skill themselves, before its animation could.
class Skills : public CombatTest {
protected:
    static SkillData Untargeted(int priority = 0, int weight = 0) {
        SkillData skill;
        skill.withoutTarget = true;
        skill.priority = priority;
        skill.weight = weight;
        return skill;
    }

    // Sight of 9 lets a skill that does need a target find one; the untargeted skills do not
    // depend on it.
    Unit& Caster(std::vector<SkillData> skills) {
        return Ally({0, 0, 0}, [&](UnitData& data) { data.skillData = skills, data.detectRange = 9; });
    }

    // The index of the skill that the AI casts next, or -1. A tenth of a second then passes for the controller.
    static int Cast(Unit& unit, float seconds = 0.1f) {
        ISkillCtrl& skills = *unit.GetSkillCtrl();
        skills.TryStartAvailableSkill();
        const int index = GetRunningSkillIndex(unit);
        // The skill has to end within its own beat, or it would still be running when the next
        // call asks for one. The timer moves on afterwards, so the first cast of a series happens
        // at time 0.
        skills.StopSkill(false, true);
        skills.CountTimer(seconds);
        return index;
    }

    // One character a beat: the index shifted by one picks '.' for -1 and the digit for 0 to 3. A
    // caster with more than four skills would need a longer table.
    static std::string CastSeries(Unit& unit, int count) {
        std::string series;
        while (count-- > 0) series += ".0123"[Cast(unit) + 1];
        return series;
    }
};

TEST_F(Skills, TheHighestPriorityWinsAndEqualsShareByWeight) {
    SkillData once = Untargeted(6);
    once.countOn = true;
    once.count = 1;
    Unit& unit = Caster({Untargeted(4, 99), Untargeted(5, 1), Untargeted(5, 3), once});
    const std::string series = CastSeries(unit, 401);
    // The last '3' stands at position 0: the single-use skill of priority 6 goes first and is then
    // spent. The other 400 casts fall to priority 5, where weights 1 and 3 give skill 2 about 300
    // of them. Skill 0 gets none, since its weight of 99 does not make up for a lower priority.
    EXPECT_EQ(series.rfind('3'), 0u);
    EXPECT_EQ(std::ranges::count(series, '0'), 0);
    EXPECT_NEAR(std::ranges::count(series, '2'), 300, 30);

    // With no weight on either, the first of the equals is taken each time.
    EXPECT_EQ(CastSeries(Caster({Untargeted(), Untargeted()}), 5), "00000");
}

TEST_F(Skills, CoolsPausesAndDoubleAttacksSetTheRhythm) {
    SkillData attack = Untargeted();
    attack.normalAtk = true;
    attack.cool = 0.35f;
    Unit& fencer = Caster({attack});
    // Beats fall at 0, 0.1, 0.2 and so on, so a cool of 0.35 is first over at 0.4, after three
    // empty beats.
    EXPECT_EQ(CastSeries(fencer, 8), "0...0...");
    Hit(fencer, fencer, Impact(Setting::ImpactType::AttackSpeed, 1));
    // Doubled attack speed makes the cool last 0.175, which leaves one empty beat.
    EXPECT_EQ(CastSeries(fencer, 4), "0.0.");

    Unit& twinBlade = Caster({attack});
    twinBlade.GetUnitData()->doubleHitProb = 1;
    // The second attack skips the cool, which then counts from it: 0.1 + 0.35 = 0.45, so the next
    // pair starts at 0.5.
    EXPECT_EQ(CastSeries(twinBlade, 8), "00...00.");

    attack.cool = 0;
    SkillData spell = Untargeted(1);
    spell.noSkillTimeMin = spell.noSkillTimeMax = 0.45f;
    spell.noNormalAtkTimeMin = spell.noNormalAtkTimeMax = 0.25f;
    // The spell at 0 bars attacks until 0.25 and skills until 0.45: two empty beats, attacks at
    // 0.3 and 0.4, then the spell again at 0.5.
    EXPECT_EQ(CastSeries(Caster({attack, spell}), 6), "1..001");
}

TEST_F(Skills, EachConditionHoldsASkillBackUntilItIsMet) {
    const struct {
        const char* what;
        std::function<void(SkillData&)> condition;
        std::function<void(Unit&)> meet;
    } cases[] = {
        {"low HP", [](SkillData& s) { s.hpMaxOn = true, s.hpMax = 0.5f; }, [](Unit& u) { u.GetStat()->SetHp(500); }},
        {"zone", [](SkillData& s) { s.onlyByZone = true; }, [](Unit& u) { u.GetSkillCtrl()->SetAllowedByZone(0); }},
        {"berserk", [](SkillData& s) { s.onlyByBerserker = true; },
         [&](Unit& u) { model->StartDie(&u, 0, false, false, true, false); }},
        {"age", [](SkillData& s) { s.summonTimeOn = true, s.summonTime = 1; },
         [&](Unit&) { RunStepsWithoutAi(CeilToInt(1.1f * kStepsPerSecond)); }},
        {"target", [](SkillData& s) { s.withoutTarget = false, s.targetingData.distEnd = 3; },
         [&](Unit& u) {
             // A count of zero seconds refreshes what the unit has detected, so the new enemy is
             // known before the next cast.
             Enemy({0, 0, 2}), u.GetTargeting()->CountTimer(0);
         }},
    };
    for (const auto& test : cases) {
        SkillData skill = Untargeted();
        test.condition(skill);
        Unit& unit = Ally(
            {0, 0, 0}, [&](UnitData& data) { data.skillData = {skill}, data.berserker = true, data.detectRange = 9; });
        // The refusal is checked first, because a cast after the condition is met proves nothing
        // if the skill was free all along.
        EXPECT_EQ(Cast(unit), -1) << test.what;
        test.meet(unit);
        EXPECT_EQ(Cast(unit), 0) << test.what;
        Remove(unit);
    }
}

TEST_F(Skills, APassiveOneFiresWhenHurtAndThenCoolsDown) {
    Testing::UnitKit kit("Hedgehog");
    kit.Dummy().data().atk = 100;
    SkillData& spines = kit.data().skillData.emplace_back(Untargeted());
    spines.passiveSkill = spines.passiveSkillOnDamaged = true;
    spines.cool = 1;
    ImpactParam sting = Impact(Setting::ImpactType::TrueDamage, 1);
    sting.toEnemies = true;
    kit.anim().passiveSkillEvents.emplace_back().events = {{Setting::AnimEventType::Deal, kit.AddDeal(sting)}};
    Unit& hedgehog = *Spawn(kit, kPlayers, kZero3);
    Unit& fox = Enemy({0, 0, 3});
    StepSeconds(1);
    EXPECT_EQ(TakeLoss(fox), 0);

    // The hits come at 0, 0.6 and 1.2 seconds. The second falls within the cool of 1, so the fox
    // goes unharmed; the third comes after it.
    for (const float loss : {100, 0, 100}) {
        Hit(fox, hedgehog, Impact(Setting::ImpactType::TrueDamage, 1));
        StepSeconds(0.6f);
        EXPECT_EQ(TakeLoss(fox), loss);
    }
}

TEST(SkillRandomStartCtrl, HandsOutEveryQuarterAndThenEveryOddEighth) {
    SkillRandomStartCtrl spreader(2);
    for (const std::set<float>& expected :
         {std::set{0.0f, 0.25f, 0.5f, 0.75f}, std::set{0.125f, 0.375f, 0.625f, 0.875f}}) {
        // A set ignores the order within a round and would come out short if a ratio were handed
        // out twice. Eighths are exact as floats, so they can be compared for equality.
        std::set<float> ratios;
        for (int i = 0; i < 4; ++i) ratios.insert(spreader.AssignStartTimeRatio());
        EXPECT_EQ(ratios, expected);
    }
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
