#pragma once

#include <string>
#include <vector>

#include "engine/ui/atlas.h"
#include "outgame/shell/widgets/sprite_particle_system.h"

namespace Ostrevan::inline Engine {
class Button;
class Grid;
class Label;
class Panel;
class ProgressBar;
class Sprite;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {
class ChangeDigit;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Ingame::UI {

class AttackButton;
class BonusBuff;
class BossHpBar;
class Clock;
class ClockWave;
class Cooldown;
class DefenseInputMngr;
class DoubleBar;
class EventTween;
class EventTweenSelector;
class IngameBag;
class IngamePopup;
class IngameResultV2;
class IngameSceneExplorer;
class IngameSetting;
class IngameSettingExplore;
class IngameSettingMulti;
class Joystick;
class KillLog;
class LeaderTimerBar;
class LeaguePlayer;
class RevivalPopup;
class SkillButton;
class SprinterSet;
class Target;
class TimedMsgMngr;

// A notice that the battle may ask for.
struct TimedNotice {
    bool has = false;
    float time = 3;
    int localId = 0;
    std::string text = {};  // For when the id has none.
    OSV_FIELDS(has, time, localId, text)
};

// A message that, once it shows, takes away an earlier one that it has made untrue, as the gate's opening does the
// caption that said it was shut.
struct SupersedingMsg {
    int localId = 0;
    int untrue = 0;
    OSV_FIELDS(localId, untrue)
};

// All that the battle's template gives the UI manager. Any reference may be missing, and is then skipped.
struct UILayout {
    // Roots and controls.
    Handle<Node> mapSetting;  // The map editor's panel.
    Handle<Panel> ingameRoot;
    Handle<Panel> hud;  // Holds the pooled items.
    Handle<Node> buttonsRoot;
    Handle<Joystick> moveJoystick, cameraJoystick;
    Handle<DefenseInputMngr> defenseInputMngr;
    Handle<AttackButton> attack;
    Handle<Button> pause, pullSwitch, follow, followOn, cameraIn, settingButton;
    Handle<Sprite> cameraOut;  // Shown while the camera is pulled back.

    // Clocks and the goal.
    Handle<Clock> clock;
    Handle<Label> goalCount;
    // The time left to win for the time star; once it has passed, struck out for the rest of the battle.
    Handle<Node> starTimeRoot;
    Handle<Label> starTimeLeft;
    Handle<Node> starTimeLive, starTimeOver;
    Handle<Node> waveTimerRoot, waveDouble;
    Handle<Clock> waveRestTime;
    Handle<ClockWave> clockWave;

    // The start. The starter's sequence must end in `ShowStart` and `ClockStart`.
    Handle<EventTween> mapRoot;
    Handle<EventTweenSelector> startSelector, startGroupSelector;
    Handle<Label> startStageName, startLevelLimitNum;
    Handle<Node> stageStarter;

    // Pop-ups and screens.
    Handle<IngameSceneExplorer> ingameExplorer;
    Handle<Node> ingameSettingRoot;
    Handle<IngameSetting> ingameSettingSingle;
    Handle<IngameSettingMulti> ingameSettingMulti;
    Handle<IngameSettingExplore> ingameSettingExplore;
    Handle<RevivalPopup> revivalPopup;
    Handle<IngamePopup> destroyBldgPopup;
    Handle<IngameResultV2> resultSingleReward, resultSingleNoReward, resultMulti, resultTower, resultSprint;
    Handle<Node> timeOver, ingameDeckRoot, cannotWyvelSkillFx;
    // The parts of the HUD that the result takes away, with the call-outs and the defence's panel.
    std::vector<Handle<Node>> battleHud;
    Handle<Node> leaderFell;
    Handle<Label> bossRage;

    TimedNotice cannotWyvelSkillMsg{true, 2.5f}, cannotSummonCardMsg{true, 2.5f}, emptyCardSlotMsg{true, 2.5f};
    TimedNotice noWyvelMsg{true, 2.5f}, bossPowerUpMsg{true, 2.5f};
    TimedNotice leaderAura5Msg{false, 0}, leaderAura6Msg{false, 0}, leaderAura7Msg{false, 0};
    TimedNotice bldgCountMaxMsg, spellCoolMsg, heroOnRevivalMsg, heroChangeCoolMsg, sameHeroTypeMsg;
    // A card refused for its price, or for its recharge, says which; a held stick that walks the leader nowhere, why.
    TimedNotice cardCostMsg{true, 2.5f}, cardRechargeMsg{true, 2.5f}, blockedWayMsg{true, 1.5f};
    // An attack pressed while the army follows, which the leader holds back, says why and how to fight again.
    TimedNotice followHoldMsg{true, 3.5f};
    std::vector<SupersedingMsg> supersedingMsgs;
    // Messages that tell why a way is shut, as the word that a gate is shut: while one shows and the leader stands at
    // the gate, or at the crystal that opens it, the blocked sign would say nothing more, and wrongly bids him steer
    // around; one that comes takes the sign away.
    std::vector<int> wayShutMsgs;
    // Messages that teach how to open the gold boxes: once every box of the stage is open they have nothing left to
    // teach, so they go, and one that comes later is not shown.
    std::vector<int> boxLessonMsgs;

    // The leader.
    Handle<Node> leaderTopRoot, leaderBottomRoot;
    Handle<DoubleBar> leaderHpBar;
    float leaderHpBarMaxRatio = 1;  // How much of the bar full and no health fill.
    float leaderHpBarMinRatio = 0;
    Handle<Label> leaderHp, leaderSp;
    Handle<Sprite> leaderHpWarning;
    float leaderHpWarningRatio = 0.2f;
    Handle<ProgressBar> leaderSpBar;
    Handle<Node> leaderSpFullFx;
    Handle<Tween> leaderSpUpWhenWaveBaseDie;
    Handle<Grid> leaderBuffGrid;
    Handle<Node> skillGrid;
    Handle<SkillButton> wyvelSkill;
    std::string lockedSkillSpriteName = "info_dummy";
    std::string lockedWyvelSpriteName = "info_dummy_wyvel";
    std::string manaOnSpriteName = "manacost_on";
    std::string manaOffSpriteName = "manacost_off";
    Handle<LeaderTimerBar> ccTimer;

    // The boss.
    Handle<Node> bossRoot;
    Handle<Label> bossName, bossHp, bossSkill;
    Handle<BossHpBar> bossHpBar;
    Handle<ProgressBar> bossSkillBar;
    Handle<Grid> bossDebuffGrid, bossElemetalGrid;

    // Banners, notices and markers.
    Handle<LeaguePlayer> myLeagueInfo, enemyLeagueInfo;
    Handle<Label> stage, start;
    Handle<TimedMsgMngr> msgMngr;
    Handle<KillLog> killLog;
    Handle<SprinterSet> sprinterSet;
    Handle<Target> target, eventTarget;
    Handle<BonusBuff> bonusBuff;
    Handle<Sprite> wave;
    float _waveTextTime = 4;
    std::vector<Handle<EventTween>> eventUis;  // The call-outs that stages name by number.

    // The templates of the pooled items.
    Handle<Node> hpPlayerPrefab, hpEnemyPrefab, summonTimerPrefab, buildTimerPrefab;
    Handle<Node> damagePlayerPrefab, damageCriPlayerPrefab, damageDotPlayerPrefab, healPlayerPrefab, spPlayerPrefab;
    Handle<Node> damageEnemyPrefab, damageCriEnemyPrefab, damageDotEnemyPrefab, healEnemyPrefab, immuneTextPrefab;
    Handle<Node> leaderBuffPrefab, bonusBuffPrefab, bossBuffPrefab;
    Handle<Node> followPrefab, attackPrefab, combatPrafab, mimicGemPrefab, explorerBoxPrefab;
    Asset<Atlas> gemAtlas, goldAtlas;
    SpriteName gemSpriteName, goldSpriteName;

    // Loot.
    Handle<IngameBag> _ingameBag;
    Handle<Node> _stealRoot;
    Handle<Outgame::ChangeDigit> _goldStealDigit, _keyStealDigit;
    Handle<Outgame::SpriteParticleSystem> _particle;
    Handle<Node> _stealParticleStartTr;
    std::optional<Outgame::SpriteParticleSystem::ParticleParam> _stealParticleParam;

    OSV_FIELDS(Optional(mapSetting), Optional(ingameRoot), Optional(hud), Optional(buttonsRoot), Optional(moveJoystick),
               Optional(cameraJoystick), Optional(defenseInputMngr), Optional(attack), Optional(pause),
               Optional(pullSwitch), Optional(follow), Optional(followOn), Optional(cameraIn), Optional(settingButton),
               Optional(cameraOut), Optional(clock), Optional(goalCount), Optional(waveTimerRoot), Optional(waveDouble),
               Optional(waveRestTime), Optional(clockWave), Optional(mapRoot), Optional(startSelector),
               Optional(startGroupSelector), Optional(startStageName), Optional(startLevelLimitNum),
               Optional(stageStarter), Optional(ingameExplorer), Optional(ingameSettingRoot),
               Optional(ingameSettingSingle), Optional(ingameSettingMulti), Optional(ingameSettingExplore),
               Optional(revivalPopup), Optional(destroyBldgPopup), Optional(resultSingleReward),
               Optional(resultSingleNoReward), Optional(resultMulti), Optional(resultTower), Optional(resultSprint),
               Optional(timeOver), Optional(ingameDeckRoot), Optional(cannotWyvelSkillFx), cannotWyvelSkillMsg,
               cannotSummonCardMsg, emptyCardSlotMsg, noWyvelMsg, bossPowerUpMsg, leaderAura5Msg, leaderAura6Msg,
               leaderAura7Msg, bldgCountMaxMsg, spellCoolMsg, heroOnRevivalMsg, heroChangeCoolMsg, sameHeroTypeMsg,
               Optional(leaderTopRoot), Optional(leaderBottomRoot), Optional(leaderHpBar), leaderHpBarMaxRatio,
               leaderHpBarMinRatio, Optional(leaderHp), Optional(leaderSp), Optional(leaderHpWarning),
               leaderHpWarningRatio, Optional(leaderSpBar), Optional(leaderSpFullFx),
               Optional(leaderSpUpWhenWaveBaseDie), Optional(leaderBuffGrid), Optional(skillGrid), Optional(wyvelSkill),
               lockedSkillSpriteName, lockedWyvelSpriteName, manaOnSpriteName, manaOffSpriteName, Optional(ccTimer),
               Optional(bossRoot), Optional(bossName), Optional(bossHp), Optional(bossSkill), Optional(bossHpBar),
               Optional(bossSkillBar), Optional(bossDebuffGrid), Optional(bossElemetalGrid), Optional(myLeagueInfo),
               Optional(enemyLeagueInfo), Optional(stage), Optional(start), Optional(msgMngr), Optional(killLog),
               Optional(sprinterSet), Optional(target), Optional(eventTarget), Optional(bonusBuff), Optional(wave),
               _waveTextTime, Optional(eventUis), Optional(hpPlayerPrefab), Optional(hpEnemyPrefab),
               Optional(summonTimerPrefab), Optional(buildTimerPrefab), Optional(damagePlayerPrefab),
               Optional(damageCriPlayerPrefab), Optional(damageDotPlayerPrefab), Optional(healPlayerPrefab),
               Optional(spPlayerPrefab), Optional(damageEnemyPrefab), Optional(damageCriEnemyPrefab),
               Optional(damageDotEnemyPrefab), Optional(healEnemyPrefab), Optional(immuneTextPrefab),
               Optional(leaderBuffPrefab), Optional(bonusBuffPrefab), Optional(bossBuffPrefab), Optional(followPrefab),
               Optional(attackPrefab), Optional(combatPrafab), Optional(mimicGemPrefab), Optional(explorerBoxPrefab),
               Optional(gemAtlas), Optional(goldAtlas), gemSpriteName, goldSpriteName, Optional(_ingameBag),
               Optional(_stealRoot), Optional(_goldStealDigit), Optional(_keyStealDigit), Optional(_particle),
               Optional(starTimeRoot), Optional(starTimeLeft), Optional(starTimeLive), Optional(starTimeOver),
               Optional(_stealParticleStartTr), _stealParticleParam, cardCostMsg, cardRechargeMsg, blockedWayMsg,
               followHoldMsg, supersedingMsgs, Optional(wayShutMsgs), Optional(boxLessonMsgs), Optional(battleHud),
               Optional(leaderFell), Optional(bossRage))
};

}  // namespace Ostrevan::Ingame::UI
