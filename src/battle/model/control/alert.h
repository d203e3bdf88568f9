#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/unit_cache.h"
#include "battle/view/common/view_obj.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// The mark on the ground where a coming hit will land. It may follow attacker and target, and fills as time runs out.
class Alert : public LinkedListNode<Alert> {
public:
    void Init(Unit* maker, Unit* target, int paramElem, const Setting::AlertParam* alertParam);
    void UpdatePhy(float interval);
    void CountTimer(float elapsedTime);
    // False once the alert is over.
    bool UpdateView(float timeAfterLastPhyUpdate, float timeRatio);
    void Clear();

    bool IsAlive() const { return _alive; }
    int GetAlertParamElem() const { return _alertParamElem; }

private:
    void CalcPosDir();
    Vec3 DirToTargetFrom(const Vec3& pos) const;
    void MakeMarker();

    UnitCache _makerCache;
    UnitCache _targetCache;
    int _alertParamElem = 0;
    const Setting::AlertParam* _alertParam = nullptr;
    Handle<View::AlertAbstract> _alertObj;
    View::ViewObj _viewObj;
    bool _alive = false;
    bool _badView = false;
    bool _hasTime = false;
    float _restTime = 0;
    Vec3 _cachedMakerPos{};
    Vec3 _cachedMakerForwardXZNorm{};
    Vec3 _cachedTargetPos{};
    Vec3 _pos{};
    Vec3 _dirXZNorm{};
};

}  // namespace Ostrevan::Ingame::Model
