/*
 * Finds contacts between a thick segment and colliders as ratios along the segment, 0 at its pivot
 * and 1 at its far end. Set derives the border offset and the ground box that the tests share. The
 * general tests choose between circle and rectangle, the shape tests drop pairs whose boxes lie
 * apart, and the rest go to the circle routine or to DoesHitRect. The OnDelta tests first narrow
 * the allowed ratios to the span in which the heights meet.
 */
#include "battle/model/geometry/line.h"

#include "battle/model/geometry/rect_frame.h"

namespace Ostrevan::Ingame::GeoMath {

using namespace GeoMathUtil;

namespace {

// A line without thickness could never meet a point.
constexpr float kMinPointHitDist = 0.01f;

// Tests every collider, last first, so that each hit can lower the ratio that the test shares.
template <class Test>
bool TestAll(HitColliders cols, Test test) {
    // With a starting ratio of 1, hits at 0.6 and then 0.3 leave 0.3. A miss leaves the ratio
    // alone, so an empty list returns false with the caller's value intact.
    bool hit = false;
    for (auto col = cols.rbegin(); col != cols.rend(); ++col) hit |= test(*col);
    return hit;
}

}  // namespace

void Line::Set(const Vec3& pivotPos, const Vec3& deltaPos, float lineRadius) {
    _pivot = pivotPos;
    _delta = deltaPos;
    _radius = lineRadius;
    // For a delta along +z and a radius of 0.5 this is (-0.5, 0, 0); the right border is its
    // negative. A purely vertical delta has no ground direction, so the offset is zero and both
    // borders fall on the centre line.
    _toLeftEnd = lineRadius < FloatToler ? kZero3 : LeftOf(DirXZ(deltaPos)) * lineRadius;
    _sector.UpdateMovingCircleSector(pivotPos, pivotPos + deltaPos, lineRadius);
}

float Line::GetHitDist(const IHitCollider* circle, bool zeroRadius) const {
    // Ignoring the collider's radius still keeps the line's own: a line of 0.3 meets a circle of
    // 0.5 at a distance of 0.8, or at 0.3 when the circle counts as a point.
    return zeroRadius ? std::max(_radius, kMinPointHitDist) : _radius + circle->GetRadius();
}

bool Line::DoesOverlap(const IHitCollider* col, bool zeroRadius) const {
    if (!col) return false;
    // The zeroRadius flag matters to circles alone; a rectangle is tested at its full size.
    return col->IsRectangle() ? DoesOverlapRect(col, false) : DoesOverlapCircle(col, zeroRadius, false);
}

bool Line::DoesHitFirst(const IHitCollider* col, bool zeroRadius, float& lineRatio) const {
    if (!col) return false;
    return col->IsRectangle() ? DoesHitRectFirst(col, lineRatio) : DoesHitCircleFirst(col, zeroRadius, lineRatio);
}

bool Line::DoesHitFirst(HitColliders cols, bool zeroRadius, float& lineRatio) const {
    return TestAll(cols, [&](const IHitCollider* col) { return DoesHitFirst(col, zeroRadius, lineRatio); });
}

bool Line::DoesHitOnDelta(const IHitCollider* col, bool zeroRadius) const {
    if (!col) return false;
    return col->IsRectangle() ? DoesHitRectOnDelta(col) : DoesHitCircleOnDelta(col, zeroRadius);
}

bool Line::DoesHitOnDelta(HitColliders cols, bool zeroRadius) const {
    return AnyCollider(cols, [&](const IHitCollider* col) { return DoesHitOnDelta(col, zeroRadius); });
}

bool Line::DoesHitFirstOnDelta(const IHitCollider* col, bool zeroRadius, float& lineRatio) const {
    if (!col) return false;
    return col->IsRectangle() ? DoesHitRectFirstOnDelta(col, lineRatio)
                              : DoesHitCircleFirstOnDelta(col, zeroRadius, lineRatio);
}

bool Line::DoesHitFirstOnDelta(HitColliders cols, bool zeroRadius, float& lineRatio) const {
    return TestAll(cols, [&](const IHitCollider* col) { return DoesHitFirstOnDelta(col, zeroRadius, lineRatio); });
}

bool Line::DoesOverlapCircle(const IHitCollider* circle, bool zeroRadius, bool unlimitedLineLen) const {
    float ratio;
    return circle->GetSector(zeroRadius).DoesOverlap(_sector) &&
           DoesLineHitCircle(_pivot - circle->GetCenter(), _delta, GetHitDist(circle, zeroRadius), 0.0f,
                             !unlimitedLineLen, 1.0f, false, ratio);
}

bool Line::DoesHitCircleFirst(const IHitCollider* circle, bool zeroRadius, float& lineRatio) const {
    if (!circle->GetSector(zeroRadius).DoesOverlap(_sector)) return false;
    float ratio;
    // The incoming ratio is the upper limit, so a contact beyond one already found does not count.
    // The local result is copied out after success, which keeps the caller's ratio unchanged on a
    // miss.
    if (!DoesLineHitCircle(_pivot - circle->GetCenter(), _delta, GetHitDist(circle, zeroRadius), 0.0f, true, lineRatio,
                           true, ratio)) {
        return false;
    }
    lineRatio = ratio;
    return true;
}

bool Line::DoesHitCircleOnDelta(const IHitCollider* circle, bool zeroRadius) const {
    // A limit of 1 admits the whole line; the contact ratio is dropped with this local.
    float lineRatio = 1.0f;
    return DoesHitCircleOnDelta(circle, zeroRadius, false, lineRatio);
}

bool Line::DoesHitCircleOnDelta(const IHitCollider* circle, bool zeroRadius, bool needFirstHit,
                                float& lineRatio) const {
    if (!circle->GetDeltaSector(zeroRadius).DoesOverlap(_sector)) return false;
    const Vec3 start = _pivot - circle->GetCenter();
    // Subtracting the circle's movement lets it be treated as standing still. If the line advances
    // 10 and the circle retreats 4 in the same direction, a gap of 3 closes at 3 / 6 = 0.5 of the
    // step, not at 0.3.
    const Vec3 delta = _delta - circle->GetDelta();
    float min, max, ratio;
    // Heights come first because they yield the span that limits the ground test; a ground contact
    // outside it passes above or below the circle. The span's end is already capped by lineRatio.
    if (!DoesHitOnDeltaY(start, delta, circle->GetHeight(), lineRatio, min, max)) return false;
    if (!DoesLineHitCircle(start, delta, GetHitDist(circle, zeroRadius), min, true, max, needFirstHit, ratio))
        return false;
    lineRatio = ratio;
    return true;
}

bool Line::DoesHitCircleFirstOnDelta(const IHitCollider* circle, bool zeroRadius, float& lineRatio) const {
    return DoesHitCircleOnDelta(circle, zeroRadius, true, lineRatio);
}

bool Line::DoesOverlapRect(const IHitCollider* rect, bool unlimitedLineLen) const {
    float ratio;
    return rect->GetEntireSector().DoesOverlap(_sector) &&
           DoesHitRect(rect, 0.0f, !unlimitedLineLen, 1.0f, false, ratio);
}

bool Line::DoesHitRectFirst(const IHitCollider* rect, float& lineRatio) const {
    if (!rect->GetEntireSector().DoesOverlap(_sector)) return false;
    float ratio;
    if (!DoesHitRect(rect, 0.0f, true, lineRatio, true, ratio)) return false;
    lineRatio = ratio;
    return true;
}

bool Line::DoesHitRectOnDelta(const IHitCollider* rect) const {
    float lineRatio = 1.0f;
    return DoesHitRectOnDelta(rect, false, lineRatio);
}

bool Line::DoesHitRectOnDelta(const IHitCollider* rect, bool needFirstHit, float& lineRatio) const {
    if (!rect->GetEntireSector().DoesOverlap(_sector)) return false;
    float min, max, ratio;
    // Uses the line's own delta unchanged, which fits a rectangle that stands still.
    if (!DoesHitOnDeltaY(_pivot - rect->GetCenter(), _delta, rect->GetHeight(), lineRatio, min, max)) return false;
    if (!DoesHitRect(rect, min, true, max, needFirstHit, ratio)) return false;
    lineRatio = ratio;
    return true;
}

bool Line::DoesHitRectFirstOnDelta(const IHitCollider* rect, float& lineRatio) const {
    return DoesHitRectOnDelta(rect, true, lineRatio);
}

// A thick line meets a rectangle with one of its two borders, or catches a corner between them.
bool Line::DoesHitRect(const IHitCollider* rect, float minLineRatio, bool hasMaxLineRatio, float maxLineRatio,
                       bool needFirstHit, float& hitLineRatio) const {
    const RectFrame frame(*rect);
    const float w = frame.halfWidth;
    const float l = frame.halfLength;
    const Vec3 start = _pivot - frame.center;
    const Vec3 end = start + _delta;

    // Starts above any real ratio, so the first hit is taken; it keeps this value when nothing is
    // hit.
    hitLineRatio = kNoDistance;
    bool hit = false;
    float ratio;
    const auto keepHit = [&] {
        hit = true;
        // Lowering the maximum together with the result makes later tests look for earlier
        // contacts. When no maximum is in force, the comparison still keeps the smaller ratio.
        if (ratio < hitLineRatio) maxLineRatio = hitLineRatio = ratio;
    };

    for (const Vec3& border : {_toLeftEnd, -_toLeftEnd}) {
        if (DoesRotLineHitRect(w, l, frame.toLocal * (start + border), frame.toLocal * (end + border), minLineRatio,
                               hasMaxLineRatio, maxLineRatio, ratio)) {
            keepHit();
        }
        // A thin line has both borders on its centre line, so the first pass settles it and no
        // corner needs testing. A plain yes or no can also stop at the first hit, whose ratio need
        // not be the earliest.
        if (_radius < FloatToler || (hit && !needFirstHit)) return hit;
    }

    Vec3 localStart = frame.toLocal * start;
    Vec3 localDelta = frame.toLocal * end - localStart;
    // The rectangle is symmetric about its own axes, so mirroring the line changes no contact
    // ratio. This must follow the turn into local axes, where those axes are x and z. The corner
    // loop relies on it to leave out (-w, -l).
    MirrorIntoFirstQuadrant(localStart, localDelta);
    for (const Vec3& corner : {Vec3(w, 0.0f, l), Vec3(-w, 0.0f, l), Vec3(w, 0.0f, -l)}) {
        // The line touches a corner where its centre line comes within the radius of it, so the
        // corner acts as the centre of a circle of that radius.
        if (!DoesLineHitCircle(localStart - corner, localDelta, _radius, minLineRatio, hasMaxLineRatio, maxLineRatio,
                               needFirstHit, ratio)) {
            continue;
        }
        keepHit();
        // When the first contact is wanted the loop goes on, since another corner may be met
        // earlier.
        if (!needFirstHit) break;
    }
    return hit;
}

bool Line::DoesEdgeHitRect(const RectFrame& rect, bool unlimitedLineLen) const {
    // Passes the centre line without border offsets, so the radius adds no reach to the edge
    // itself.
    return rect.IsHitByEdge(_pivot, _pivot + _delta, _sector, unlimitedLineLen);
}

bool Line::DoesHitOnDeltaY(const Vec3& startDiffFromSubject, const Vec3& deltaDiffFromSubject, float subjectHeight,
                           float lineRatio, float& yLineRatioMin, float& yLineRatioMax) const {
    // The subject spans from 0 to its height above its position. These are the line's top above
    // the foot and its bottom above the head; the two are level while the first is not negative
    // and the second not positive.
    const float aboveFoot = startDiffFromSubject.y + _radius;
    const float aboveHead = startDiffFromSubject.y - subjectHeight - _radius;
    const float rise = deltaDiffFromSubject.y;
    // A nearly level line never changes its height enough to divide by, so it overlaps for the
    // whole span or not at all.
    if (std::abs(rise) <= FloatToler) {
        yLineRatioMin = 0.0f;
        yLineRatioMax = lineRatio;
        return aboveFoot >= 0.0f && aboveHead <= 0.0f;
    }

    // A falling line enters at the head and leaves at the foot, a rising one the other way round.
    // Starting 5 up with radius 0.5 and falling 10 past a subject of height 2, it enters at 2.5 /
    // 10 = 0.25 and leaves at 5.5 / 10 = 0.55.
    yLineRatioMin = -(rise < 0.0f ? aboveHead : aboveFoot) / rise;
    yLineRatioMax = -(rise < 0.0f ? aboveFoot : aboveHead) / rise;
    if (yLineRatioMin > lineRatio || yLineRatioMax < -FloatToler) return false;
    // A line that starts level with the subject gives a negative entry, which becomes the start of
    // the line.
    if (yLineRatioMin < FloatToler) yLineRatioMin = 0.0f;
    yLineRatioMax = std::min(yLineRatioMax, lineRatio);
    return true;
}

}  // namespace Ostrevan::Ingame::GeoMath
