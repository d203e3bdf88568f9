#pragma once

#include <vector>

#include "battle/setup/records/anim_event_param.h"
#include "battle/view/common/view_fwd.h"
#include "battle/view/units/anim_ev_handler.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::View {

// A clip event that waits for the model, or is remembered against repeats.
struct RecvdAnimEvent : LinkedListNode<RecvdAnimEvent> {
    Setting::AnimEventType type = Setting::AnimEventType::None;
    int paramElem = 0;
};

// One pool serves all the units of a battle.
class RecvdPool : public LinkedListNodePool<RecvdAnimEvent> {};

// Routes one unit's clip events. Clips fire between the model's steps: what is only seen or heard happens at once, as
// do `Deal` and `TimeScale`; the rest is queued and handed to the model in its next step.
//
// It also refuses repeats. An event is accepted once until `ClearDupChecker`, which the animation controller calls
// unless the animator stays in a looping state.
class AnimEventRecver {
public:
    using EventSets = std::vector<Setting::PassiveSkillParamSet>;

    using Recvd = RecvdAnimEvent;
    using RecvdList = LinkedList<Recvd>;
    using RecvdPool = View::RecvdPool;

    void SetEventParams(Setting::AnimEventParam* animEvParam, const EventSets* passiveSkillEvents,
                        const EventSets* wyvelSkillEvents, const Setting::PassiveSkillParamSet* boxOpenEvents);
    void SetUnitParts(UnitParts* unitParts, PartsOnOffCtrl* partsOnOffCtrl);
    void SetFxSoundCtrl(FxCtrl* fxCtrl, IngameSoundCtrl* soundCtrl);
    void SetModelHandler(IAnimEvHandler* modelAnimEvHandler) { _modelAnimEvHandler = modelAnimEvHandler; }
    void SetRecvdPool(RecvdPool* recvdPool) { _recvdPool = recvdPool; }
    // Raised whenever an event is held, queued or kept against repeats, so that the owner can pass a receiver that
    // holds nothing by without reading it.
    void SetHeldFlag(bool* held) { _held = held; }
    bool HoldsEvents() const { return _list.GetHead() || _dupChecker.GetHead(); }
    bool HasQueuedEvents() const { return _list.GetHead() != nullptr; }

    // False when the event is a repeat or of a kind that units do not send.
    bool RecvEvent(Setting::AnimEventType type, int paramElem, float floatVal, bool checkDuplication, bool log);
    // The check for repeats alone.
    bool Recv(Setting::AnimEventType type, int paramElem, float floatVal, bool log);
    // Queues the event for the model; its float is not kept.
    bool Add(Setting::AnimEventType type, int paramElem, float floatVal, bool checkDuplication, bool log);
    bool IsDuplicated(Setting::AnimEventType type, int paramElem) const;
    void HandleEvents();

    // Send a list of events as if a clip had, without the check for repeats.
    void TriggerPassiveSkillEvents(const Setting::PassiveSkillParamSet* set);
    void TriggerPassiveSkillEvents(const EventSets* sets, int index);
    void TriggerPassiveSkillEvents(int index) { TriggerPassiveSkillEvents(_passiveSkillEvents, index); }
    void TriggerWyvelSkillEvents(int index) { TriggerPassiveSkillEvents(_wyvelSkillEvents, index); }
    void TriggerBoxOpenEvents() { TriggerPassiveSkillEvents(_boxOpenEvents); }

    bool HasDupCheckData() const { return _dupChecker.GetHead() != nullptr; }
    void ClearDupChecker();
    void ClearRecvd();
    void DestroyRes() { ClearRecvd(); }
    static void Log(Setting::AnimEventType type, int paramElem, float floatVal, bool duplicated);

private:
    void Append(RecvdList& list, Setting::AnimEventType type, int paramElem);
    void PlayAtOnce(Setting::AnimEventType type, int paramElem, float floatVal);
    void PlayOnUnit(Setting::AnimEventType type, int paramElem, float floatVal);
    void PlayOnStage(Setting::AnimEventType type, int paramElem, float floatVal);

    RecvdPool* _recvdPool = nullptr;
    RecvdList _list;
    RecvdList _dupChecker;
    Setting::AnimEventParam* _animEvParam = nullptr;
    const EventSets* _passiveSkillEvents = nullptr;
    const EventSets* _wyvelSkillEvents = nullptr;
    const Setting::PassiveSkillParamSet* _boxOpenEvents = nullptr;
    UnitParts* _unitParts = nullptr;
    PartsOnOffCtrl* _partsOnOffCtrl = nullptr;
    FxCtrl* _fxCtrl = nullptr;
    IngameSoundCtrl* _soundCtrl = nullptr;
    IAnimEvHandler* _modelAnimEvHandler = nullptr;
    bool* _held = nullptr;
};

}  // namespace Ostrevan::Ingame::View
