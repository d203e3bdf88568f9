#pragma once

#include "battle/model/common/model_fwd.h"
#include "engine/math/shapes.h"

namespace Ostrevan::Ingame::Model {

// Finds the unit under a finger. Walking units win over traps and barricades, however near those are.
class TouchReader {
public:
    static constexpr float FloatToler = 1e-4f;
    static constexpr float MinBodyRadius = 2;  // A smaller unit is as easy to touch as one of this size.

    // False without a main camera.
    bool TryGetRay(Vec2 touchPixel, Ray& ray) const;

    Unit* GetTouchedUnit(const Team* team, const Ray& ray, float& dist) const;
    Unit* GetTouchedUnit(const Team* team, Vec2 touchPixel, float& dist) const;
    // Of any team.
    Unit* GetTouchedUnit(const Ray& ray, float& dist) const;
    Unit* GetTouchedUnit(Vec2 touchPixel, float& dist) const;

private:
    // Both keep the unit found so far unless they meet a nearer one.
    static void GetTouchedUnit(const Team& team, const Ray& ray, Unit*& minDistUnit, float& minDist);
    static void GetTouchedTrap(const Team& team, const Ray& ray, Unit*& minDistUnit, float& minDist);
};

}  // namespace Ostrevan::Ingame::Model
