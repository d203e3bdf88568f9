#pragma once

#include <map>
#include <optional>

#include "battle/model/geometry/sector.h"
#include "battle/model/stage/trigger.h"

namespace Ostrevan::Ingame::Model {

class TriggerChecker;

// Who waits for what, so that a hit or a death reaches only the triggers that care.
struct TriggerRegistry {
    using Checkers = std::vector<TriggerChecker*>;
    using ByFieldMob = std::unordered_map<const Setting::FieldMob*, Checkers>;
    using ByModelId = std::map<int, Checkers>;

    ByFieldMob oneFieldHitDic;
    ByFieldMob oneFieldDeadDic;
    ByFieldMob allFieldDeadDic;
    ByModelId onePrefabDeadDic;
    ByModelId allPrefabDeadDic;
};

// A trigger that fires when all its conditions hold. A touch counts only once all the others do.
class TriggerChecker final : public Trigger {
public:
    TriggerChecker(int worldMask, Setting::TriggerData* data, const FieldMobDic& fieldMobDic,
                   const PortalDic& portalDic, TriggerRegistry& registry);

    // One that has no condition at all is left dead.
    void ResetTrigger();
    void AddAllPrefabDeadModelId(int modelId);
    bool IsAlive() const { return _alive; }
    void Deactivate() { _alive = false; }

    void KillNormalMonster();
    void TriggerFieldHit();
    void TriggerFieldDead(bool forOneDead);
    void TriggerPrefabDead(bool forOneDead, int deadModelId);
    void TriggerWaveBaseDead(bool goldBoxsAlive);
    bool HasTouchArea() const;
    void TouchArea(Unit* unit);
    void CountTimer(float elapsedTime);

private:
    int RegisterTriggerFieldMobs(const std::vector<Handle<Setting::FieldMob>>& mobs, TriggerRegistry::ByFieldMob& dic);
    bool RegisterTriggerPrefabs(const Setting::UnitPrefab& unitPrefab, TriggerRegistry::ByModelId& dic);
    void Close(bool& need);
    void UpdatePassExceptTouch();
    bool NeedsTouch() const;

    void UpdateAreaAndPath();
    void UpdateArea(bool trChanged);
    void UpdatePath(bool trChanged);
    bool IsInArea(Unit* unit) const;
    bool IsOnPath(Unit* unit) const;

    bool _alive = false;
    bool _hasRestTime = false;  // The start delay or, later, the activation delay.
    float _restTime = 0;

    // Has: the record asks for it. Need: it has not happened yet.
    bool _hasOneFieldHit = false;
    bool _needOneFieldHit = false;
    bool _hasOneFieldDead = false;
    bool _needOneFieldDead = false;
    int _allFieldDeadTotalCount = 0;
    int _allFieldDeadRestCount = 0;
    bool _hasOnePrefabDead = false;
    bool _needOnePrefabDead = false;
    std::optional<std::vector<int>> _allPrefabDead;  // The models still to die.
    bool _needAllPrefabDead = false;
    bool _hasWaveBaseDead = false;
    bool _needWaveBaseDead = false;
    bool _hasWaveBaseDeadWhenGoldBoxsAlive = false;
    bool _needWaveBaseDeadWhenGoldBoxsAlive = false;

    bool _allPass = false;
    bool _allPassExceptTouch = false;
    bool _allPassDirty = false;  // The activation delay is still to be started.

    bool _badArea = false;
    Quat _rotToForward;
    float _areaMinX = 0;
    float _areaMaxX = 0;
    float _areaMinZ = 0;
    float _areaMaxZ = 0;
    GeoMath::Sector _sector;
    bool _badPath = false;
    TilePath* _tilePath = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
