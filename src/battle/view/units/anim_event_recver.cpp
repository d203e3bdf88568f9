/*
 * Receives a unit's events and decides when and where each takes effect. RecvEvent sorts them by
 * type: some are refused, some wait in _list until HandleEvents passes them to the model, and the
 * others are played at once on the model, the unit's parts or the stage. Events received with the
 * duplicate check on are remembered in _dupChecker and refused when they come again, until
 * ClearDupChecker. Both lists draw their items from one shared pool.
 */
#include "battle/view/units/anim_event_recver.h"

#include "battle/setup/records/unit_view_data.h"
#include "battle/view/common/unit_parts.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/effects/fx_ctrl.h"
#include "battle/view/parts/parts_on_off_ctrl.h"
#include "battle/view/sound/ingame_sound_ctrl.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace Ostrevan::Ingame::View {

using Setting::AnimEventType;

namespace {

// AtOnceEvenRepeated events skip the duplicate check, even when the caller asks for it.
enum class Route { Refused, Queued, AtOnce, AtOnceEvenRepeated };

Route RouteOf(AnimEventType type) {
    using enum AnimEventType;
    // Relies on the order of the enum: a type placed between these two is queued as well.
    if (type >= LeapAttack && type <= SummonMove) return Route::Queued;
    switch (type) {
        case BossGaugeOn:
        case DestroyTrap:
        case CameraFollow: return Route::Queued;
        case TimeScale:
        case EventUi:
        case EventUiOff:
        case ShowEventTarget:
        case ShowSummonTime: return Route::AtOnceEvenRepeated;
        case ShowMessage:
        case ShowWarning:
        case TextBubble: return Route::Refused;
        // None, Size and values outside them are refused; a type without a case of its own is
        // played at once.
        default: return type > None && type < Size ? Route::AtOnce : Route::Refused;
    }
}

}  // namespace

void AnimEventRecver::SetEventParams(Setting::AnimEventParam* animEvParam, const EventSets* passiveSkillEvents,
                                     const EventSets* wyvelSkillEvents,
                                     const Setting::PassiveSkillParamSet* boxOpenEvents) {
    _animEvParam = animEvParam;
    _passiveSkillEvents = passiveSkillEvents;
    _wyvelSkillEvents = wyvelSkillEvents;
    _boxOpenEvents = boxOpenEvents;
}

void AnimEventRecver::SetUnitParts(UnitParts* unitParts, PartsOnOffCtrl* partsOnOffCtrl) {
    _unitParts = unitParts;
    _partsOnOffCtrl = partsOnOffCtrl;
}

void AnimEventRecver::SetFxSoundCtrl(FxCtrl* fxCtrl, IngameSoundCtrl* soundCtrl) {
    _fxCtrl = fxCtrl;
    _soundCtrl = soundCtrl;
}

// True means that the event was accepted, not that it had an effect: PlayAtOnce may find no unit
// parts or no view. Without checkDuplication the event is neither compared nor remembered, and it
// is logged only if its route is AtOnceEvenRepeated.
bool AnimEventRecver::RecvEvent(AnimEventType type, int paramElem, float floatVal, bool checkDuplication, bool log) {
    switch (RouteOf(type)) {
        case Route::Refused: return false;
        case Route::Queued:
            if (!Add(type, paramElem, floatVal, checkDuplication, log)) return false;
            // BossGaugeOn goes both ways: it is queued for the model and also played at once, to
            // show the boss gauge.
            if (type != AnimEventType::BossGaugeOn) return true;
            break;
        case Route::AtOnce:
            if (checkDuplication && !Recv(type, paramElem, floatVal, log)) return false;
            break;
        case Route::AtOnceEvenRepeated:
            if (log) Log(type, paramElem, floatVal, false);
            break;
    }
    PlayAtOnce(type, paramElem, floatVal);
    return true;
}

void AnimEventRecver::PlayAtOnce(AnimEventType type, int paramElem, float floatVal) {
    // These two go to the model and need no unit parts, so they come before that check.
    if (type == AnimEventType::Deal || type == AnimEventType::TimeScale) {
        if (_modelAnimEvHandler) _modelAnimEvHandler->RecvAnimEvent(type, paramElem, floatVal);
        return;
    }
    if (!_unitParts) return;
    // No type has a case in both methods, so calling the two in turn does not play an event twice.
    PlayOnUnit(type, paramElem, floatVal);
    PlayOnStage(type, paramElem, floatVal);
}

// The events that touch only the unit's own parts.
void AnimEventRecver::PlayOnUnit(AnimEventType type, int paramElem, float floatVal) {
    using enum AnimEventType;
    switch (type) {
        case GameObjectOff:
            if (_partsOnOffCtrl) _partsOnOffCtrl->GameObjectOff(paramElem);
            break;
        case GameObjectOn:
            if (_partsOnOffCtrl) _partsOnOffCtrl->GameObjectOn(paramElem);
            break;
        case ShowSummonTime:
            if (_partsOnOffCtrl) _partsOnOffCtrl->ShowSummonTime(floatVal);
            break;
        case StartFx:
            if (!_fxCtrl || !_animEvParam) break;
            _fxCtrl->StartFx(_animEvParam->GetFxParam(paramElem), -_unitParts->GetBodyForward(), false, false,
                             &_animEvParam->fxParams);
            break;
        case StopFx:
            if (_fxCtrl && _animEvParam) _fxCtrl->StopFx(_animEvParam->GetFxParam(paramElem));
            break;
        default: break;
    }
}

// The events that reach the camera, the HUD or the player's ears.
void AnimEventRecver::PlayOnStage(AnimEventType type, int paramElem, float floatVal) {
    IViewHandler* view = ViewHandler::instance();
    if (!view) return;
    const int worldMask = _unitParts->GetWorldMask();
    const bool inMyWorld = view->IsInMyWorld(worldMask);
    // Sound and music need the player to be in the unit's world. Camera events pass the world mask
    // on to the view instead.
    const bool audible = inMyWorld && _animEvParam;

    using enum AnimEventType;
    switch (type) {
        case BlackOut: view->CameraBlackOut(worldMask); break;
        case NoMoreZoom: view->CameraNoMoreZoom(worldMask); break;
        case CameraShake:
            if (const auto* shake = _animEvParam ? _animEvParam->GetCamShakeParam(paramElem) : nullptr) {
                view->CameraShake(worldMask, shake->duration, shake->power, shake->curveIndex);
            }
            break;
        case CameraZoom:
            if (const auto* zoom = _animEvParam ? _animEvParam->GetCamZoomParam(paramElem) : nullptr) {
                view->CameraZoom(worldMask, zoom->duration, zoom->power, zoom->curveIndex);
            }
            break;
        case BossGaugeOn:
            // The data is tested as well as the boss flag, since the gauge is filled from it.
            if (const auto* data = _unitParts->GetUnitViewData(); data && _unitParts->IsMyBoss()) {
                view->ShowBossUI(data->hpBarSprite, data->hpBarShakeRatio, data->unitData.name, data->unitData.level);
            }
            break;
        case BossGaugeOff: view->HideBossUI(); break;
        case LeaderUiOn:
            if (_unitParts->IsMyLeader()) view->ShowLeaderUI(true);
            break;
        case EventUi:
            if (inMyWorld) view->ShowEventUi(paramElem);
            break;
        case EventUiOff:
            if (inMyWorld) view->HideEventUi(paramElem);
            break;
        case ShowEventTarget: view->ShowEventTarget(_unitParts->GetTargetTr(), floatVal); break;
        case PlayMusic:
            if (!audible) break;
            // An empty clip is stopped here, because to the sound manager no clip means a change
            // to the default music.
            if (const Asset<AudioClip> clip = _animEvParam->GetMusicParam(paramElem)) view->PlayMusic(clip, false);
            break;
        case StartSound:
            // A parameter that is not found may come as null, which StartSound ignores.
            if (audible && _soundCtrl) _soundCtrl->StartSound(_animEvParam->GetSoundParam(paramElem));
            break;
        case StopSound:
            if (audible && _soundCtrl) _soundCtrl->StopSound(_animEvParam->GetSoundParam(paramElem));
            break;
        default: break;
    }
}

bool AnimEventRecver::Recv(AnimEventType type, int paramElem, float floatVal, bool log) {
    // Only type and paramElem are compared: the same type with paramElem 2 is a duplicate even if
    // floatVal changes from 0.5 to 1.
    const bool duplicated = IsDuplicated(type, paramElem);
    if (log) Log(type, paramElem, floatVal, duplicated);
    if (!duplicated) Append(_dupChecker, type, paramElem);
    return !duplicated;
}

bool AnimEventRecver::Add(AnimEventType type, int paramElem, float floatVal, bool checkDuplication, bool log) {
    // The check comes first, so a duplicate does not enter the queue. An accepted event then takes
    // two items from the pool, one for each list.
    if (checkDuplication && !Recv(type, paramElem, floatVal, log)) return false;
    // The queue does not keep floatVal; HandleEvents gives the model 0 in its place.
    Append(_list, type, paramElem);
    return true;
}

void AnimEventRecver::Append(RecvdList& list, AnimEventType type, int paramElem) {
    // Without a pool nothing is stored, so no event is queued and none is found to be a duplicate.
    if (!_recvdPool) return;
    Recvd* recvd = _recvdPool->MakeItem();
    recvd->type = type;
    recvd->paramElem = paramElem;
    list.Add(recvd);
    // Raised for either list, so it also goes up when an event is only remembered and not queued.
    if (_held) *_held = true;
}

bool AnimEventRecver::IsDuplicated(AnimEventType type, int paramElem) const {
    for (const Recvd* recvd : _dupChecker) {
        if (recvd->type == type && recvd->paramElem == paramElem) return true;
    }
    return false;
}

void AnimEventRecver::HandleEvents() {
    // Detached first: the model may queue more events, or reset the unit, while it handles these.
    Recvd* events = _list.PopAll();
    if (!events) return;
    // The handler is tested before each event, as handling one may detach it. The events left over
    // are then dropped.
    for (const Recvd* event = events; event && _modelAnimEvHandler; event = event->nextNode) {
        _modelAnimEvHandler->RecvAnimEvent(event->type, event->paramElem, 0);
    }
    // Returned only after the loop: an item given back earlier could be reused by an event queued
    // meanwhile, and the chain would break. Events queued in the loop wait for the next call.
    if (_recvdPool) _recvdPool->Add(events);
}

void AnimEventRecver::TriggerPassiveSkillEvents(const Setting::PassiveSkillParamSet* set) {
    if (!set) return;
    for (const Setting::PassiveSkillParam& event : set->events)
        RecvEvent(event.type, event.intVal, event.floatVal, false, false);
}

void AnimEventRecver::TriggerPassiveSkillEvents(const EventSets* sets, int index) {
    // An index outside the sets is ignored. std::ssize is signed, so the comparison does not turn
    // the index into an unsigned number.
    if (sets && index >= 0 && index < std::ssize(*sets)) TriggerPassiveSkillEvents(&(*sets)[index]);
}

void AnimEventRecver::ClearDupChecker() {
    // Events already queued stay in _list; only the memory of what has been received is emptied.
    if (_recvdPool) _recvdPool->Add(_dupChecker.PopAll());
}

void AnimEventRecver::ClearRecvd() {
    // Queued events are dropped here without reaching the model.
    if (_recvdPool) _recvdPool->Add(_list.PopAll());
    ClearDupChecker();
}

void AnimEventRecver::Log(AnimEventType type, int paramElem, float floatVal, bool duplicated) {
    Engine::Log::Info("{}{}   int = {}   float = {}", duplicated ? "   [ Duplicated ]  " : "", EnumName(type),
                      paramElem, floatVal);
}

}  // namespace Ostrevan::Ingame::View
