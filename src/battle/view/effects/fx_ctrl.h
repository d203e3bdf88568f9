#pragma once

#include "battle/view/common/view_fwd.h"
#include "battle/view/effects/fx.h"

namespace Ostrevan::Ingame::View {

// The running effects of one owner: a summoned unit, or the effect manager itself.
class FxCtrl : public LinkedListNode<FxCtrl> {
public:
    using FxParams = Fx::FxParams;

    void SetUnitParts(UnitParts* unitParts);
    void SetFxList(LinkedList<Fx>* fxList) { _fxList = fxList; }
    void SetPool(LinkedListNodePool<FxCtrl>* ctrlPool, LinkedListNodePool<Fx>* fxPool, LinkedList<Fx>* deadList);
    void SetDupHandler(FxDupHandler* dupHandler) { _dupHandler = dupHandler; }
    // Holds each pool for the owner's life, until `Destroy`, so that the pool is ready before the owner asks.
    void HoldPools(const std::vector<Handle<GoPool>>* pools);

    // On the unit. Starting a running effect again restarts its time, unless `onlyWithTime`: then a timed effect gets
    // another copy and an endless one is not started.
    void StartFx(int makerIngameId, const Setting::FxParam* fxParam, Vec3 hitDir, bool ignoreCustomAnchor,
                 bool onlyWithTime, const FxParams* fxParams);
    void StartFx(const Setting::FxParam* fxParam, Vec3 hitDir, bool ignoreCustomAnchor, bool onlyWithTime,
                 const FxParams* fxParams);
    void StartFx(int makerIngameId, const FxParams& fxParams, Vec3 hitDir, bool ignoreCustomAnchor, bool onlyWithTime);
    void StartFx(const FxParams& fxParams, Vec3 hitDir, bool ignoreCustomAnchor, bool onlyWithTime);

    // At a world position.
    void StartFx(int makerIngameId, const Setting::FxParam* fxParam, Vec3 pos, Vec3 hitDir, const FxParams* fxParams);
    void StartFx(int makerIngameId, const FxParams& fxParams, Vec3 pos, Vec3 hitDir);

    // A record stops its first copy; a group stops all that were started with it.
    void StopFx(int makerIngameId, const Setting::FxParam* fxParam);
    void StopFx(int makerIngameId, const FxParams& fxParams);
    void StopFx(const Setting::FxParam* fxParam);
    void StopFx(const FxParams& fxParams);

    // Checked inline: most owners have no effect running in most frames. A unit's view asks its parts first (see
    // `UnitParts::GetFxWork`).
    void UpdateView(float elapsedTime) {
        if (_fxList->GetHead()) UpdateRunning(elapsedTime);
    }
    // Effects on the camera outlive their unit: they move to the manager's dead list.
    void Destroy();
    // The running effects, in the order they were started.
    template <class Visit>
    void ForEachFx(Visit visit) const {
        for (const Fx* fx = _fxList->GetHead(); fx; fx = _fxList->GetNext(fx)) visit(*fx);
    }

private:
    void UpdateRunning(float elapsedTime);
    DupHandler::Tag* ResvFx(const Setting::FxParam& fxParam, Node* parent);
    DupHandler::Tag* ResvFx(const Setting::FxParam& fxParam, Vec3 pos);
    bool HasPriority(const Setting::FxParam& fxParam) const;
    Fx* FindFx(int makerIngameId, const Setting::FxParam* fxParam) const;
    template <class Place>
    void AddFx(int makerIngameId, const Setting::FxParam& fxParam, Place place, Vec3 hitDir, const FxParams* fxParams);
    template <class Predicate>
    void RemoveFxIf(Predicate isOver);
    void NoteWork();

    UnitParts* _unitParts = nullptr;
    LinkedList<Fx> _ownList;
    LinkedList<Fx>* _fxList = &_ownList;
    LinkedListNodePool<FxCtrl>* _pool = nullptr;
    LinkedListNodePool<Fx>* _fxPool = nullptr;
    LinkedList<Fx>* _deadList = nullptr;
    FxDupHandler* _dupHandler = nullptr;
    const std::vector<Handle<GoPool>>* _heldPools = nullptr;
};

}  // namespace Ostrevan::Ingame::View
