/*
 * Carries out the effects of a stage trigger. The constructor resolves the record's mobs and
 * portal to live objects once, and Pull later works through those that were found. A switch comes
 * in through PullBySwitch, which respawns the trigger's spawner before the common Pull.
 */
#include "battle/model/stage/trigger.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/control/unit_actions.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

Trigger::Trigger(int worldMask, Setting::TriggerData* data, const FieldMobDic& fieldMobDic, const PortalDic& portalDic)
    : _worldMask(worldMask), _data(data), _fieldMobSpawner(FindSpawner(data->fieldMob, fieldMobDic)) {
    // Mobs without a spawner are still stored, as null, so that each index keeps matching its
    // delay in Pull.
    for (const Setting::FieldMob* mob : data->killFieldMobs)
        _killFieldMobSpawners.push_back(FindSpawner(mob, fieldMobDic));
    if (data->portal && portalDic.contains(data->portal->node())) _portal = portalDic.at(data->portal->node());
    if (data->mapBlockOff) ModelHandler::instance()->SetHasMapBlockOffTrigger(true);
}

FieldMobSpawner* Trigger::FindSpawner(const Setting::FieldMob* fieldMob, const FieldMobDic& fieldMobDic) {
    // A null mob and an unknown one both end at end() and give null.
    const auto entry = fieldMob ? fieldMobDic.find(fieldMob->node()) : fieldMobDic.end();
    return entry == fieldMobDic.end() ? nullptr : entry->second;
}

void Trigger::CollectKillSpots(std::vector<Vec3>& spots) const {
    for (const FieldMobSpawner* spawner : _killFieldMobSpawners) {
        if (const std::optional<Vec3> spot = spawner ? spawner->GetSpot() : std::nullopt) spots.push_back(*spot);
    }
}

void Trigger::Pull() {
    IModelHandler* model = ModelHandler::instance();
    if (_fieldMobSpawner) _fieldMobSpawner->GroupAd();
    for (size_t i = 0; i < _killFieldMobSpawners.size(); ++i) {
        // The delay list may be shorter: with three spawners and one delay, the first is killed
        // with that delay and the other two without.
        const bool hasDelay = i < _data->killFieldMobDelays.size();
        if (_killFieldMobSpawners[i])
            _killFieldMobSpawners[i]->Kill(hasDelay, hasDelay ? _data->killFieldMobDelays[i] : 0);
    }
    if (_portal) _portal->Activate(true);

    auto* view = View::ViewHandler::instance();
    if (_data->hasMessage && view && model->IsInMyWorld(_worldMask)) {
        view->ShowMessage(_data->messageLocalId, _data->message, _data->messageTime);
    }
    // With the leader dead, the events are dropped for this pull, not put off.
    if (!_data->events.empty() && !IsDead(model->GetLeader(_worldMask)))
        model->HandleMapEvents(_worldMask, _data->events);
    if (!_data->tileUpDowns.events.empty()) model->StartTileUpDown(_worldMask, &_data->tileUpDowns);
    if (_data->mapBlockOff) model->PauseMapBlockOff(false);
}

void Trigger::PullBySwitch(bool byOnSwitch) {
    if (_fieldMobSpawner) {
        // Must come before Pull, which calls GroupAd on the same spawner.
        _fieldMobSpawner->RespawnForSwitch(byOnSwitch ? _data->respawnWhenSwitchOn : _data->respawnWhenSwitchOff);
    }
    Pull();
}

}  // namespace Ostrevan::Ingame::Model
