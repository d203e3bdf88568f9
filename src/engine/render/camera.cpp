/*
 * Keeps a list of enabled cameras and converts points between the world, the viewport and the
 * screen. The size of the target texture, or else of the Screen, sets the aspect that each
 * conversion uses. Viewport holds a copy of the camera's place and lens, so it must be made anew
 * after the camera moves or its lens changes.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
namespace {

// In order of enabling, which decides between several main cameras and between equal depths.
std::vector<Camera*> enabledCameras;

}  // namespace

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

Camera* Camera::main() {
    const auto camera = std::ranges::find_if(enabledCameras, &Camera::isMain);
    return camera == enabledCameras.end() ? nullptr : *camera;
}

const std::vector<Camera*>& Camera::All() {
    // Asked for in every frame, so it is sorted by insertion into a list that keeps its memory.
    static std::vector<Camera*> cameras;
    // False sorts before true, so a camera with a texture and depth 5 still comes before screen
    // cameras of depth 0 and 2.
    const auto order = [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); };
    // The next call refills the same list, so a caller must not call this again while looping over
    // it.
    cameras.clear();
    for (Camera* camera : enabledCameras)
        cameras.insert(std::ranges::upper_bound(cameras, order(camera), {}, order), camera);
    return cameras;
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

Mat4 Camera::worldToCamera() const {
    // Moving by the negated position and then turning back undoes the node's placement.
    const Quat back = Inverse(node()->Rotation());
    return Compose(back * -node()->Position(), back, kOne3);
}

Mat4 Camera::projection() const {
    if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect(), nearClip, farClip);
    // The distance does not matter to an orthographic camera, hence the 0.
    const Vec2 half = HalfExtent(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::HalfExtent(float distance) const {
    // With a field of view of 90 degrees the tangent is 1, so at distance 10 half the height is
    // 10.
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
    return {height * aspect(), height};
}

Camera::Viewport::Viewport(const Camera& camera)
    : _toLocal(Inverse(camera.node()->Rotation())),
      _eye(camera.node()->Position()),
      _halfHeight(camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * kDegToRad / 2)),
      _aspect(camera.aspect()),
      _orthographic(camera.orthographic) {}

Vec3 Camera::Viewport::Of(const Vec3& point) const {
    const Vec3 local = _toLocal * (point - _eye);
    const float height = _orthographic ? _halfHeight : local.z * _halfHeight;
    const Vec2 half{height * _aspect, height};
    // A point level with a perspective camera has no projection and is put at the center. One
    // behind it comes out mirrored, with a negative z to tell it by.
    return half.y == 0 ? Vec3(0.5f, 0.5f, local.z) : Vec3(Vec2(local) / half * 0.5f + 0.5f, local.z);
}

// A point falls right of x where its local x is at least (2x - 1) of the half width at its depth, which is the depth
// itself times the half width at 1 for a perspective camera, and a fixed length for an orthographic one.
Camera::Viewport::Side Camera::Viewport::RightOf(float x) const {
    // With a half height and aspect of 1, x = 0.75 gives 0.5: the local point (5, 0, 10) yields 5
    // - 0.5 * 10 = 0, exactly on the line.
    const float half = (2 * x - 1) * _halfHeight * _aspect;
    return _orthographic ? SideOf({1, 0, 0}, half) : SideOf({1, 0, -half}, 0);
}

Camera::Viewport::Side Camera::Viewport::Above(float y) const {
    const float half = (2 * y - 1) * _halfHeight;
    return _orthographic ? SideOf({0, 1, 0}, half) : SideOf({0, 1, -half}, 0);
}

// Above with the signs turned, so a point exactly on the line counts for both.
Camera::Viewport::Side Camera::Viewport::Below(float y) const {
    const float half = (2 * y - 1) * _halfHeight;
    return _orthographic ? SideOf({0, -1, 0}, -half) : SideOf({0, -1, half}, 0);
}

Camera::Viewport::Side Camera::Viewport::SideOf(const Vec3& localNormal, float localOffset) const {
    const Vec3 normal = Inverse(_toLocal) * localNormal;
    // Adding the eye's share lets Side::Of take world points directly. The normal may be longer
    // than 1, so only the sign of the result is meaningful, not its size as a distance.
    return {normal, Dot(normal, _eye) + localOffset};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    return Viewport(*this).Of(point);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return WorldToViewportPoint(point) * Vec3(pixelWidth(), pixelHeight(), 1);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    // Reverses Viewport::Of. In perspective a z of 0 gives the camera's own position, whatever x
    // and y are.
    return node()->Position() + node()->Rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    return ViewportToWorldPoint(point / Vec3(pixelWidth(), pixelHeight(), 1));
}

Ray Camera::ScreenPointToRay(const Vec2& pixel) const {
    const Vec2 side = pixel / Vec2(pixelWidth(), pixelHeight()) * 2.0f - 1.0f;
    // Orthographic rays are all parallel; perspective ones fan out through the picture at distance
    // 1.
    const Vec3 direction = orthographic ? kForward : Normalized(Vec3(side * HalfExtent(1), 1));
    return {ScreenToWorldPoint({pixel, nearClip}), node()->Rotation() * direction};
}

}  // namespace Ostrevan::inline Engine
