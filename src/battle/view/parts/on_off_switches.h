#pragma once

#include "battle/view/common/view_fwd.h"
#include "battle/view/effects/dup_handler.h"

namespace Ostrevan::Ingame::View {

class WeaponTrailCtrl;

// A delay before something is switched off. Asking again while it runs does not restart it.
class OffDelay {
public:
    bool IsPending() const { return _offResvd; }
    void Start(float delay);
    void Cancel() { _offResvd = false; }
    // True when the delay runs out.
    bool CountDown(float elapsedTime);

private:
    bool _offResvd = false;
    float _offRestTime = 0;
};

// A part that clips switch on and off, such as a weapon's trail. It starts off.
class ObjOnOffSwitch {
public:
    explicit ObjOnOffSwitch(Node* obj);

    void On();
    // The trails fade over the delay.
    void ResvOff(float offDelay);
    void Off();
    // True while an off is still pending.
    bool UpdateView(float elapsedTime);

private:
    Handle<Node> _obj;
    Handle<WeaponTrailCtrl> _trailCtrl;
    OffDelay _offDelay;
};

// The dust that a walking unit leaves.
class MoveTrailOnOffSwitch {
public:
    explicit MoveTrailOnOffSwitch(UnitParts* parts) : _parts(parts) {}

    void SetFxCtrl(FxCtrl* fxCtrl) { _fxCtrl = fxCtrl; }
    void On();
    void ResvOff();
    void Off();
    bool UpdateView(float elapsedTime);
    // Nothing for an update to do.
    bool IsIdle() const { return !_offDelay.IsPending(); }

private:
    UnitParts* _parts;
    FxCtrl* _fxCtrl = nullptr;
    OffDelay _offDelay;
};

// The looping sound of a walking unit. It obeys the sound limiter, so a crowd that sets off together is heard once.
class MoveSoundOnOffSwitch {
public:
    MoveSoundOnOffSwitch(UnitParts* parts, SoundDupHandler* dupHandler);

    AudioSource* GetAudioSource() const;
    void On();
    void ResvOff();
    // The sound plays to the end of its loop.
    void Off();
    void UpdateView(float elapsedTime);
    // Nothing for an update to do: no sound held, none to start and no off pending.
    bool IsIdle() const { return !_tag && !_onResvd && !_offDelay.IsPending(); }

private:
    UnitParts* _parts;
    bool _onResvd = false;
    OffDelay _offDelay;
    SoundDupHandler* _dupHandler;
    DupHandler::Tag* _tag = nullptr;
};

}  // namespace Ostrevan::Ingame::View
