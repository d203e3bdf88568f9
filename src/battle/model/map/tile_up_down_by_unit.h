#pragma once

#include "battle/model/tilemap/tile_up_down_obj_set.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// A skill that raises a rectangle of tiles into walls for a while. Rises are listed newest first, so the nodes
// behind this one are the older rises.
class TileUpDownByUnit : public LinkedListNode<TileUpDownByUnit> {
public:
    // The last four name what is still to come: giving the tiles back, and removing the end objects.
    enum class Phase { None, Start, Applied, EndToReleaseDestroy, EndToDestroyRelease, ReleaseDestroy, DestroyRelease };

    void Set(int worldMask, Unit* caster, Unit* target, const Setting::TileUpDownParam* tileUpDownParam,
             TileUpDownByUnit* listHead);
    void CountTimer(float elapsedTime, bool& deathFall, bool& airborne);
    // Undoes at once whatever is still in force.
    void Stop();
    void Clear();
    bool IsAlive() const { return _phase != Phase::None; }

private:
    void EndPhase(bool& airborne);
    void EnterPhase(Phase phase, float duration);
    bool Apply();
    void Release();
    void StartObjs(TileUpDownByUnit* listHead);
    void EndObjs();
    void DestroyEndObjs() { _objSet.DestroyObjs(); }

    const Setting::TileUpDownParam* _tileUpDownParam = nullptr;
    TileUpDownObjSet _objSet;
    Phase _phase = Phase::None;
    float _phaseRestTime = 0.0f;
};

}  // namespace Ostrevan::Ingame::Model
