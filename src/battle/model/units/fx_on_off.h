#pragma once

#include <vector>

#include "battle/model/units/unit_id.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
struct FxParam;
}

namespace Ostrevan::Ingame::Model {

class Unit;

// Holds the one effect list that a lasting effect shows on a unit, and stops exactly that list again.
class FxOnOff {
public:
    // Without `canChange`, a list that already shows stays.
    void ShowFx(Unit* unit, const std::vector<Setting::FxParam>& fxParams, const Vec3& hitDir, UnitId* makerId,
                bool canChange);
    void HideFx(Unit* unit);

private:
    const std::vector<Setting::FxParam>* _fxParams = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
