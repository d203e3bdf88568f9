#pragma once

#include <string>
#include <vector>

#include "battle/setup/records/bonus_buff.h"
#include "battle/setup/records/unit_data.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::Setting {

class BodyLocalPos;
class DefenseCursor;
class RuneSkillData;

// How a unit that is a switch looks.
struct SwitchViewData {
    Handle<Node> activatedFx;
    Handle<Node> deactivatedFx;
    Handle<Node> detectedFx;
    std::string onOffAnimParamName;
    bool hasDeactivatedMessage = false;
    int deactivatedMessageLocalId = 0;
    std::string deactivatedMessage;
    float deactivatedMessageTime = -1;
    Handle<Node> switchBody;

    OSV_FIELDS(Optional(activatedFx), Optional(deactivatedFx), Optional(detectedFx), onOffAnimParamName,
               hasDeactivatedMessage, deactivatedMessageLocalId, deactivatedMessage, deactivatedMessageTime,
               Optional(switchBody))
};

// The component on the root of every unit template: the unit's data, and the nodes, effects and sounds that show it.
class UnitViewData : public Component {
public:
    Handle<Animator> animator;  // its node also carries the `UnitAnimCtrl`
    Handle<RuneSkillData> runeSkillData;

    // HUD templates and the points that HUD items stand over.
    Handle<Node> headBarPrefab;
    Handle<Node> headBarAnchor;
    Handle<Node> textAnchor;
    Handle<Node> followAnchor;
    Handle<Node> attackAnchor;
    Handle<Node> combatAnchor;
    Handle<Node> timerBarPrefab;
    Handle<Node> buildTimerBarPrefab;

    Handle<Node> shadow;
    Handle<DefenseCursor> cursorPrefab;
    bool boxInExplorer = false;
    Handle<Node> rotationRoot;  // turns with the unit's facing in place of the root
    Handle<Node> detectRangeTr;
    bool differentiatePosY = false;
    bool dontChangeGroundBlock = false;
    SwitchViewData switchViewData;

    // Shown when the unit's group advances to combat.
    Handle<Node> monsterAdFx;
    float monsterAdFxTime = 0;
    SoundParam monsterAdSound;

    // Effect anchors.
    Handle<Node> fxTop;
    Handle<Node> fxCenter;
    Handle<Node> fxBottom;
    Handle<Node> fxFoot;
    Handle<Node> fxMove;
    Handle<Node> target;

    float textRandomPower = 1;
    std::vector<std::string> hpBarSprite;
    float hpBarShakeRatio = 0.01f;

    // Filled from the shared system data when a view is made.
    FxParam hpMarbleAbsorbFx;
    FxParam spMarbleAbsorbFx;
    FxParam moveTrailFx;
    FxParam airborneLandingFx;
    FxParam hpBonusFx;
    FxParam spBonusFx;
    FxParam levitationDownFx;
    std::vector<BonusBuff*> bonusBuffs;

    std::vector<FxParam> reviveFxs;
    SoundParam reviveSound;
    std::vector<FxParam> berserkerFxs;
    SoundParam berserkerSound;
    float moveTrailFxOffDelay = 0;
    Handle<AudioSource> moveSound;
    float moveSoundOffDelay = 0;
    Handle<AudioSource> portalSound;

    UnitData unitData;

    OSV_FIELDS(Optional(animator), Optional(runeSkillData), Optional(headBarPrefab), Optional(headBarAnchor),
               Optional(textAnchor), Optional(followAnchor), Optional(attackAnchor), Optional(combatAnchor),
               Optional(timerBarPrefab), Optional(buildTimerBarPrefab), Optional(shadow), Optional(cursorPrefab),
               boxInExplorer, Optional(rotationRoot), Optional(detectRangeTr), differentiatePosY, dontChangeGroundBlock,
               switchViewData, Optional(monsterAdFx), monsterAdFxTime, monsterAdSound, Optional(fxTop),
               Optional(fxCenter), Optional(fxBottom), Optional(fxFoot), Optional(fxMove), Optional(target),
               textRandomPower, hpBarSprite, hpBarShakeRatio, hpMarbleAbsorbFx, spMarbleAbsorbFx, moveTrailFx,
               airborneLandingFx, hpBonusFx, spBonusFx, levitationDownFx, reviveFxs, reviveSound, berserkerFxs,
               berserkerSound, moveTrailFxOffDelay, Optional(moveSound), moveSoundOffDelay, Optional(portalSound),
               unitData)

    BodyLocalPos* GetBodyLocalPos(bool makeIfNull);

private:
    Handle<BodyLocalPos> _bodyLocalPos;
};

}  // namespace Ostrevan::Ingame::Setting
