#pragma once

#include "battle/model/missiles/missile.h"

namespace Ostrevan::Ingame::Model {

// Emits missiles of one kind at an interval: a set number, or for as long as its thrower or the thrower's skill lasts.
class MissileLauncher : public LinkedListNode<MissileLauncher> {
public:
    void Set(int targetWorldMask, Unit& thrower, Unit* target, const Setting::MissileParam& missileParam,
             bool hasTargetPos, const Vec3& targetPos, BuffIdMaker& buffIdMaker, bool buttonClickFx);
    void UpdatePhy(float interval, LinkedList<Missile>& missileList, LinkedListNodePool<Missile>& missilePool);
    bool IsAlive() const { return _alive; }
    void Clear();

private:
    bool CanGoOn(const Unit* thrower) const;

    int _targetWorldMask = 0;
    UnitCache _throwerCache;
    UnitCache _targetCache;
    const Setting::MissileParam* _missileParam = nullptr;
    Vec3 _targetPos{};
    bool _hasTargetPos = false;
    BuffIdMaker* _buffIdMaker = nullptr;
    int _skillIndex = -1;
    bool _alive = false;
    int _restLaunchCount = 0;
    float _restLaunchTime = 0;
    bool _buttonClickFx = false;
};

}  // namespace Ostrevan::Ingame::Model
