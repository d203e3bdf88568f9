/*
 * Carries out the events of a fired trigger one by one, in list order, by handing each to the
 * model handler or the view handler. The world mask goes along to the calls that take one, so they
 * act on that world's boss, monsters or camera. The view may be absent: events that need it are
 * then skipped, while those that concern the model alone still run.
 */
#include "battle/model/map/map_mngr.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {
namespace {

using EventData = Setting::TriggerData::EventData;
using EventType = Setting::TriggerData::EventType;

// A missing or dead boss is left as it is. The gauge needs both a view and IsMyBoss, but the
// undetected state is lifted either way.
void RevealBoss(Unit* boss, View::IViewHandler* view) {
    if (!boss || boss->IsFlagOn(UnitFlag::State_Die)) return;
    if (view && boss->IsMyBoss()) {
        const Setting::UnitViewData* viewData = boss->GetView()->GetUnitViewData();
        view->ShowBossUI(viewData->hpBarSprite, viewData->hpBarShakeRatio, boss->GetUnitData()->name,
                         boss->GetUnitData()->level);
    }
    boss->SetSummoningUndetected(false);
}

void HandleMapEvent(int worldMask, const EventData& event) {
    IModelHandler* model = ModelHandler::instance();
    View::IViewHandler* view = View::ViewHandler::instance();
    const bool watched = view && view->IsInMyWorld(worldMask);
    switch (event.type) {
        case EventType::BlackOut:
            if (view) view->CameraBlackOut(worldMask);
            break;
        case EventType::BossGaugeOn: RevealBoss(model->GetBoss(worldMask), view); break;
        case EventType::KillNormalMonster: model->KillNormalMonsters(worldMask); break;
        case EventType::NoMoreSummon: model->NoMoreSummon(worldMask, false); break;
        case EventType::ShowDefeatResult:
        case EventType::ShowWinResult:
            // Being watched implies that a view exists, so without one no result is shown.
            if (watched) model->ShowResult(event.type == EventType::ShowWinResult, nullptr);
            break;
        case EventType::ShowEventUi:
            if (watched) view->ShowEventUi(event.intVal);
            break;
        case EventType::CameraShake:
            if (view) view->CameraShake(worldMask, event.floatVal, event.floatVal2, event.intVal);
            break;
        case EventType::PauseAiUpdate: model->PauseAiUpdate(event.floatVal); break;
        case EventType::CameraFollow:
            // The AI pauses for the same time as the camera moves away, and only if the view
            // accepted the temporary target.
            if (view && view->SetCameraTempTarget(event.trVal, event.floatVal, event.boolVal))
                model->PauseAiUpdateForCam(event.floatVal);
            break;
        case EventType::ShowWarning:
        case EventType::None: break;
    }
}

}  // namespace

void MapMngr::HandleMapEvents(int worldMask, const std::vector<Setting::TriggerData::EventData>& eventDataArr) {
    for (const auto& event : eventDataArr) HandleMapEvent(worldMask, event);
}

}  // namespace Ostrevan::Ingame::Model
