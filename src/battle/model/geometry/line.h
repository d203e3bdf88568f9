#pragma once

#include "battle/model/geometry/areas.h"

namespace Ostrevan::Ingame::GeoMath {

struct RectFrame;

// A segment with a thickness: the path of a missile, a charge or a push. The tests named First take the
// largest ratio of interest in `lineRatio` and lower it to the first contact. Those named OnDelta also take the
// collider's own movement and the heights into account.
class Line final : public IWideDealArea {
public:
    Line() = default;
    Line(const Vec3& pivotPos, const Vec3& deltaPos, float lineRadius) { Set(pivotPos, deltaPos, lineRadius); }

    void Set(const Vec3& pivotPos, const Vec3& deltaPos, float lineRadius);
    Sector GetSector() const override { return _sector; }
    float GetHitDist(const IHitCollider* circle, bool zeroRadius) const;

    using IWideDealArea::DoesOverlap;
    bool DoesOverlap(const IHitCollider* col, bool zeroRadius) const override;
    bool DoesHitFirst(const IHitCollider* col, bool zeroRadius, float& lineRatio) const;
    bool DoesHitFirst(HitColliders cols, bool zeroRadius, float& lineRatio) const;
    bool DoesHitOnDelta(const IHitCollider* col, bool zeroRadius) const;
    bool DoesHitOnDelta(HitColliders cols, bool zeroRadius) const;
    bool DoesHitFirstOnDelta(const IHitCollider* col, bool zeroRadius, float& lineRatio) const;
    bool DoesHitFirstOnDelta(HitColliders cols, bool zeroRadius, float& lineRatio) const;

    bool DoesOverlapCircle(const IHitCollider* circle, bool zeroRadius, bool unlimitedLineLen) const;
    bool DoesHitCircleFirst(const IHitCollider* circle, bool zeroRadius, float& lineRatio) const;
    bool DoesHitCircleOnDelta(const IHitCollider* circle, bool zeroRadius) const;
    bool DoesHitCircleOnDelta(const IHitCollider* circle, bool zeroRadius, bool needFirstHit, float& lineRatio) const;
    bool DoesHitCircleFirstOnDelta(const IHitCollider* circle, bool zeroRadius, float& lineRatio) const;

    bool DoesOverlapRect(const IHitCollider* rect, bool unlimitedLineLen) const;
    bool DoesHitRectFirst(const IHitCollider* rect, float& lineRatio) const;
    bool DoesHitRectOnDelta(const IHitCollider* rect) const;
    bool DoesHitRectOnDelta(const IHitCollider* rect, bool needFirstHit, float& lineRatio) const;
    bool DoesHitRectFirstOnDelta(const IHitCollider* rect, float& lineRatio) const;
    bool DoesHitRect(const IHitCollider* rect, float minLineRatio, bool hasMaxLineRatio, float maxLineRatio,
                     bool needFirstHit, float& hitLineRatio) const;
    // The centre line alone, as an edge of a larger shape.
    bool DoesEdgeHitRect(const RectFrame& rect, bool unlimitedLineLen = false) const;

    // The span of ratios, up to `lineRatio`, in which the line is level with a subject of that height.
    bool DoesHitOnDeltaY(const Vec3& startDiffFromSubject, const Vec3& deltaDiffFromSubject, float subjectHeight,
                         float lineRatio, float& yLineRatioMin, float& yLineRatioMax) const;

private:
    Vec3 _pivot;
    Vec3 _delta;
    Vec3 _toLeftEnd;
    float _radius = 0.0f;
    Sector _sector;
};

}  // namespace Ostrevan::Ingame::GeoMath
