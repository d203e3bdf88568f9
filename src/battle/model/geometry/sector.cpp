/*
 * Computes the ground boxes that need several points, and sets the origin they are measured from.
 * Points are gathered as float bounds and converted to fixed point at the end.
 */
#include "battle/model/geometry/sector.h"

#include <algorithm>

#include "battle/model/geometry/plane.h"

namespace Ostrevan::Ingame::GeoMath {
namespace {

template <class... Points>
void Enclose(Sector& sector, const Vec3& first, const Points&... others) {
    Sector::VectorMinMax bounds(first);
    (bounds.Expand(others), ...);
    sector.UpdateSector(bounds.xMin, bounds.xMax, bounds.zMin, bounds.zMax);
}

}  // namespace

void Sector::SetFieldInfo(float fieldStartX, float fieldStartZ) {
    // The origin is shared by all boxes: with a start of -50, x = 2 becomes 52 * 1024 = 53248.
    FieldStartX = fieldStartX;
    FieldStartZ = fieldStartZ;
    ++FieldInfoCount;
}

void Sector::UpdateSector(const Vec3& a, const Vec3& b, const Vec3& c) {
    Enclose(*this, a, b, c);
}

void Sector::UpdateSector(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    Enclose(*this, a, b, c, d);
}

void Sector::UpdateRectSector(const Vec3& center, const Vec3& forwardXZNorm, float halfWidth, float halfLength) {
    const Vec3 side = LeftOf(forwardXZNorm) * halfWidth;
    const Vec3 along = -forwardXZNorm * halfLength;
    // The four sign combinations give the corners, so the box also fits a turned rectangle.
    UpdateSector(center + (side + along), center + (side - along), center - (side + along), center - (side - along));
}

void Sector::UpdateMovingRectSector(const Vec3& startCenter, const Vec3& endCenter, const Vec3& forwardXZNorm,
                                    float halfWidth, float halfLength) {
    Sector atEnd;
    atEnd.UpdateRectSector(endCenter, forwardXZNorm, halfWidth, halfLength);
    UpdateRectSector(startCenter, forwardXZNorm, halfWidth, halfLength);
    // The direction stays fixed along a straight path, so the boxes at both ends together enclose
    // the positions between them.
    Expand(atEnd);
}

}  // namespace Ostrevan::Ingame::GeoMath
