/*
 * Moves a body one step in a given direction and, when a wall stops it, can spend the remaining
 * time sliding along that wall. Escalator drift joins the step before the wall test and also
 * changes the speed of the slide. The result reaches the mover only as its next root position.
 */
#include "battle/model/tilemap/tile_map.h"

#include "battle/model/geometry/plane.h"
#include "battle/model/tilemap/move_route.h"

namespace Ostrevan::Ingame::Model {

void TileMap::UpdateMoveByDir(IMoverInTileMap* mover, const Vec3& dirXZNorm, float speed, float duration,
                              bool canTurnAtWall, bool& hitWall) {
    hitWall = false;
    if (!mover) return;
    const Vec3 start = mover->GetRootPos();
    Vec3 delta = dirXZNorm * speed * duration;
    // A free mover skips walls and escalator drift alike, and hitWall stays false.
    if (mover->CanMoveFreely()) {
        mover->SetNextRootPos(start + delta);
        return;
    }

    if (mover->IsInEscalator()) delta += mover->GetEscalatorDirXZNorm() * (mover->GetEscalatorSpeed() * duration);
    const int mask = GetBossRoomMask(*mover) | (mover->IsLeader() ? HitCheckFlag_Barricades : HitCheckFlag_None);
    float ratio;
    Vec3 normal;
    hitWall = DoesMoveHitWall_outRatioWithMask(mover->IsAirUnit(), start, delta, mover->GetBodyRadius(), nullptr, ratio,
                                               normal, mask, mover->GetAllianceId());

    // Without a hit, ratio is 1 and this is the whole step. A ratio of 0.25 leaves three quarters
    // of duration for the slide.
    Vec3 next = start + delta * ratio;
    if (hitWall && canTurnAtWall)
        next += SlideAlongWall(*mover, next, normal, dirXZNorm, speed, duration * (1.0f - ratio), mask);
    mover->SetNextRootPos(next);
}

// The rest of a step that met a wall, spent at full speed along that wall; nothing when it was met head-on.
Vec3 TileMap::SlideAlongWall(const IMoverInTileMap& mover, const Vec3& contact, const Vec3& normal,
                             const Vec3& dirXZNorm, float speed, float duration, int hitCheckMask) {
    const Vec3 tangent = GeoMath::LeftOf(normal);
    // For unit vectors this is four times their dot product: tangent (0, 0, 1) and direction (0.6,
    // 0, 0.8) give 3.2. The sign picks the side to slide to.
    const float lean = SqrLength(-tangent - dirXZNorm) - SqrLength(tangent - dirXZNorm);
    if (std::abs(lean) <= MoveLeftRightToler) return kZero3;

    Vec3 dir = tangent * Sign(lean);
    if (mover.IsInEscalator()) {
        speed = GetMoveSpeedOnEscalator(mover.GetEscalatorDirXZNorm(), mover.GetEscalatorSpeed(), dir, speed);
        // A negative speed means the escalator wins, so the body is carried its way instead.
        if (speed < 0.0f) {
            dir = mover.GetEscalatorDirXZNorm();
            speed = -speed;
        }
    }
    Vec3 slide = dir * (duration * speed);
    // Cuts slide in place, so a second wall in a corner stops it.
    DoesMoveHitWall_withMask(mover.IsAirUnit(), contact, mover.GetBodyRadius(), nullptr, slide, hitCheckMask,
                             mover.GetAllianceId());
    return slide;
}

float TileMap::GetMoveSpeedOnEscalator(const Vec3& escalatorDirXZNorm, float escalatorSpeed, const Vec3& moveDirXZNorm,
                                       float moveSpeed) {
    const float alignment = DotXZ(escalatorDirXZNorm, moveDirXZNorm);
    if (alignment <= 0.0f) return moveSpeed - escalatorSpeed;
    // With alignment 0.6, escalatorSpeed 5 and moveSpeed 2, along is 3, the drift across the path
    // is 4 and the result is 3 + 2 - 4 = 1.
    const float along = alignment * escalatorSpeed;
    return along + moveSpeed - Length(escalatorDirXZNorm * escalatorSpeed - moveDirXZNorm * along);
}

}  // namespace Ostrevan::Ingame::Model
