#pragma once

namespace Ostrevan::Ingame::View {

// The player's own offset to the camera's pitch or yaw, which moves in smoothed steps.
class UserCamAngle {
public:
    static constexpr float AngleToler = 0.1f;

    float GetAngle() const { return _angle; }
    bool IsMoving() const { return _moving; }

    void StartChange(float delta);
    // Shortens the running change so that the view, which is at `viewAngle` without this offset, ends within limits.
    void Limit(float viewAngle, float min, float max);
    void Advance(float smoothTime, float deltaTime);

private:
    void ShiftEnd(float delta);
    void WrapTogether();

    bool _moving = false;
    float _angle = 0;
    float _end = 0;
    float _mid = 0;
    float _speed = 0;
};

}  // namespace Ostrevan::Ingame::View
