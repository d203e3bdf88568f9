/*
 * Casts a ray from the touched pixel and returns the nearest living unit whose box it hits. The
 * pixel overloads build the ray and hand it to the ray overloads, which run `FindNearest` over
 * ordinary units first and over structures only if that found none. The best unit and its distance
 * travel by reference from one team to the next.
 */
#include "battle/model/processors/touch_reader.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/tilemap/tile_ranges.h"
#include "battle/model/units/i_barricade.h"
#include "battle/model/units/team.h"
#include "battle/model/units/trap.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"
#include "engine/render/camera.h"

namespace Ostrevan::Ingame::Model {

namespace {

bool IsStructure(const Unit& unit) {
    return unit.GetTrap() || unit.GetBarricade();
}

// The width and depth of the box that a touch must hit.
Vec2 GetFootprint(const Unit& unit) {
    if (const BarricadeRange* range = unit.GetBarricade() ? unit.GetBarricade()->GetBarricadeRange() : nullptr) {
        return {range->len_x, range->len_z};
    }
    if (const TrapRange* range = unit.GetTrap() ? unit.GetTrap()->GetTrapRange() : nullptr) {
        return {range->len_x, range->len_z};
    }
    // The navigation radius goes first, and the body radius counts only if that is too small.
    // Radii of 2.5 and 4 give a box 5 wide, 1.5 and 3 give 6, and 1 and 1 fall back to 4.
    for (float radius : {unit.GetPhy()->GetNavRadius(), unit.GetPhy()->GetBodyRadius()}) {
        if (radius > TouchReader::MinBodyRadius) return Vec2(2 * radius);
    }
    return Vec2(2 * TouchReader::MinBodyRadius);
}

// `minDist` means something only once `minDistUnit` is set, so a caller starts with a null unit.
void FindNearest(const Team& team, bool structures, const Ray& ray, Unit*& minDistUnit, float& minDist) {
    for (Unit* unit : LastToFirst(team.GetUnits())) {
        if (unit->IsFlagOn(UnitFlag::State_NonAlive) || IsStructure(*unit) != structures) continue;
        // The place comes from the view, not the physics state, so that a touch is matched against
        // where the unit is displayed.
        const Vec3 feet = unit->GetView()->GetAnimPos();
        const Vec2 half = GetFootprint(*unit) / 2.0f;
        const float height = unit->GetUnitData()->bodyHeight;
        const auto dist = ray.HitBox({feet - Vec3(half.x, 0, half.y), feet + Vec3(half.x, height, half.y)});
        // At equal distances the unit found first stays.
        if (!dist || (minDistUnit && *dist >= minDist)) continue;
        minDistUnit = unit;
        minDist = *dist;
    }
}

}  // namespace

bool TouchReader::TryGetRay(Vec2 touchPixel, Ray& ray) const {
    const Camera* camera = Camera::main();
    ray = camera ? camera->ScreenPointToRay(touchPixel) : Ray{kZero3, kZero3};
    return camera != nullptr;
}

void TouchReader::GetTouchedUnit(const Team& team, const Ray& ray, Unit*& minDistUnit, float& minDist) {
    FindNearest(team, /*structures=*/false, ray, minDistUnit, minDist);
}

void TouchReader::GetTouchedTrap(const Team& team, const Ray& ray, Unit*& minDistUnit, float& minDist) {
    FindNearest(team, /*structures=*/true, ray, minDistUnit, minDist);
}

Unit* TouchReader::GetTouchedUnit(const Team* team, const Ray& ray, float& dist) const {
    Unit* unit = nullptr;
    dist = 0;
    if (team) GetTouchedUnit(*team, ray, unit, dist);
    if (team && !unit) GetTouchedTrap(*team, ray, unit, dist);
    return unit;
}

Unit* TouchReader::GetTouchedUnit(const Ray& ray, float& dist) const {
    const std::vector<Team*>& teams = ModelHandler::instance()->GetTeams();
    Unit* unit = nullptr;
    // Stays 0 when nothing is hit, so callers must test the returned unit, not the distance.
    dist = 0;
    for (const Team* team : LastToFirst(teams)) GetTouchedUnit(*team, ray, unit, dist);
    // Structures wait until the ordinary units of all teams have been tried.
    if (unit) return unit;
    for (const Team* team : LastToFirst(teams)) GetTouchedTrap(*team, ray, unit, dist);
    return unit;
}

Unit* TouchReader::GetTouchedUnit(const Team* team, Vec2 touchPixel, float& dist) const {
    Ray ray;
    // Set here too, since without a camera the ray overload is not reached.
    dist = 0;
    return TryGetRay(touchPixel, ray) ? GetTouchedUnit(team, ray, dist) : nullptr;
}

Unit* TouchReader::GetTouchedUnit(Vec2 touchPixel, float& dist) const {
    Ray ray;
    dist = 0;
    return TryGetRay(touchPixel, ray) ? GetTouchedUnit(ray, dist) : nullptr;
}

}  // namespace Ostrevan::Ingame::Model
