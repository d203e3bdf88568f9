#pragma once

#include <vector>

#include "battle/model/spawn/field_mob_spawner.h"
#include "battle/model/stage/portal.h"

namespace Ostrevan::Ingame::Model {

// A trigger, as a switch sees it.
class ITrigger {
public:
    virtual void PullBySwitch(bool byOnSwitch) = 0;
    // Where the living units that it would remove stand, as the gate that a switch opens.
    virtual void CollectKillSpots(std::vector<Vec3>& spots) const = 0;

protected:
    ~ITrigger() = default;
};

// What a stage trigger does when it fires.
class Trigger : public ITrigger {
public:
    Trigger(int worldMask, Setting::TriggerData* data, const FieldMobDic& fieldMobDic, const PortalDic& portalDic);
    virtual ~Trigger() = default;

    static FieldMobSpawner* FindSpawner(const Setting::FieldMob* fieldMob, const FieldMobDic& fieldMobDic);

    void Pull();
    void PullBySwitch(bool byOnSwitch) override;
    void CollectKillSpots(std::vector<Vec3>& spots) const override;

protected:
    int _worldMask;
    Handle<Setting::TriggerData> _data;

private:
    FieldMobSpawner* _fieldMobSpawner = nullptr;
    std::vector<FieldMobSpawner*> _killFieldMobSpawners;  // Parallel to the record's list; entries may be null.
    Portal* _portal = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
