#pragma once

#include "battle/model/units/unit_id.h"
#include "battle/setup/records/impact_type.h"

namespace Ostrevan::Ingame::Setting {
struct ImpactAreaParam;
}

namespace Ostrevan::Ingame::Model {

class Unit;

// What kind of source made a hit. Deal-on-hit reactions choose by it.
enum class DealingType { None, Direct, DealOnHit, Missile, Zone };

// The option bits of a hit.
struct DealOption {
    static constexpr int None = 0;
    static constexpr int CanHitUnmovableAir = 1;
    static constexpr int CanHitInShield = 2;
    static constexpr int MakeZoneAtHitPos = 4;
    static constexpr int KeepImpactsOnlyInArea = 8;
    static constexpr int NoDamageToAlliance = 16;
};

// A snapshot of the unit that deals a hit. The hit keeps its strength and its side when the unit is buffed, dies or is
// reused before it lands.
struct Dealer {
    UnitId* id = nullptr;  // Null in a cleared snapshot.
    int worldMask = 0;
    bool leader = false;
    bool primary = false;
    int unitDataId = 0;
    Setting::DamageType damageType{};
    float atk = 0;
    float cri = 0;
    float criDmg = 0;
    int atkSucSpUpKey = 0;
    bool canAbsorbHp = false;

    void Init(Unit* unit, int maskWorld);
    void CopyFrom(const Dealer* src) { *this = src ? *src : Dealer{}; }
    void Clear() { *this = {}; }
};

// The size of a hit area: a circle's radius, an arc's radius and degrees, or a rectangle's length and width.
struct DealAreaSize {
    float radiusOrLength = 0;
    float angleOrWidth = 0;

    void Init(const Setting::ImpactAreaParam* impactArea);
    void CopyFrom(const DealAreaSize* src) { *this = src ? *src : DealAreaSize{}; }
};

}  // namespace Ostrevan::Ingame::Model
