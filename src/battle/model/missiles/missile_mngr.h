#pragma once

#include "battle/model/missiles/missile_launcher.h"

namespace Ostrevan::Ingame::Model {

// Throws, steps and recycles every missile of the battle.
class MissileMngr {
public:
    explicit MissileMngr(BuffIdMaker& buffIdMaker) : _buffIdMaker(buffIdMaker) {}

    // Without `hasTargetPos` the missile aims at the thrower's own target position.
    void ThrowMissile(int targetWorldMask, Unit* thrower, Unit* target, const Setting::MissileParam* missileParam,
                      bool hasTargetPos, const Vec3& targetPos, bool buttonClickFx);
    void ThrowMissile(int targetWorldMask, Unit* thrower, Unit* target, int paramElem, bool buttonClickFx);
    void ThrowMissile(int targetWorldMask, Unit* thrower, Unit* target, const Setting::MissileParam* missileParam,
                      const Vec3& targetPos, bool buttonClickFx);

    void UpdatePhy(float interval);
    // Also recycles the missiles that have ended, so a battle without a picture must call it too.
    void UpdateView(float restPhyUpdateTime, float timeRatio);
    void ResetMngr();

private:
    BuffIdMaker& _buffIdMaker;
    LinkedList<Missile> _missileList;
    LinkedListNodePool<Missile> _missilePool;
    LinkedList<MissileLauncher> _launcherList;
    LinkedListNodePool<MissileLauncher> _launcherPool;
};

}  // namespace Ostrevan::Ingame::Model
