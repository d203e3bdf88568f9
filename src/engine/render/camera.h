#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {

class Texture;

// The layer of the interface, which a camera sees only when its mask says so.
inline constexpr int kUiLayer = 5;

// Looks along its node's +z. Enabled cameras draw from the lowest depth up, those with a target texture first.
// Screen points are pixels from the bottom left and viewport points run from 0 to 1; z is the distance in front of
// the camera. All of it works without a renderer.
class Camera : public Component {
public:
    enum class Clear {
        Sky,    // the Environment's sky; only such a camera has its sun, shadows and fog
        Color,  // `background`
        Depth,  // keeps the picture of the cameras before it
    };

    // The first enabled camera with `isMain`.
    static Camera* main();
    // The enabled cameras, in order of drawing.
    static const std::vector<Camera*>& All();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
    // The node's scale plays no part.
    Mat4 worldToCamera() const;
    Mat4 projection() const;

    // Where points fall on the viewport, as WorldToViewportPoint says, for many points at once: the camera's place and
    // lens as they are when it is made are read only once.
    class Viewport {
    public:
        // A line across the viewport, as the plane through it that the camera looks along: which side of it a point
        // falls on costs a product, not a projection, and so picks the few of many points that are worth projecting.
        struct Side {
            Vec3 normal{0};
            float offset = 0;
            // At least 0 for a point in front of the camera that falls on the side, and below 0 for one in front
            // that does not; either for one behind it.
            float Of(const Vec3& point) const { return Dot(normal, point) - offset; }
        };

        explicit Viewport(const Camera& camera);
        Vec3 Of(const Vec3& point) const;
        // The sides of the viewport's column at `x` and of its row at `y`: right of it, above it, below it.
        Side RightOf(float x) const;
        Side Above(float y) const;
        Side Below(float y) const;

    private:
        Side SideOf(const Vec3& localNormal, float localOffset) const;

        Quat _toLocal;
        Vec3 _eye;
        float _halfHeight;  // at a distance of 1, or at any for an orthographic camera
        float _aspect;
        bool _orthographic;
    };

    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    // From the near plane, with a direction of length 1.
    Ray ScreenPointToRay(const Vec2& pixel) const;

    bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }
    void SetSees(int layer, bool on) { cullingMask = on ? cullingMask | 1u << layer : cullingMask & ~(1u << layer); }

    bool isMain = false;
    bool orthographic = false;
    float fieldOfView = 30;      // from bottom to top, in degrees
    float orthographicSize = 5;  // half the height
    float nearClip = 1;          // may be negative when orthographic
    float farClip = 500;
    float depth = 0;
    Clear clear = Clear::Sky;
    Color background{0, 0, 0, 0};
    std::uint32_t cullingMask = ~(1u << kUiLayer);
    OSV_FIELDS(isMain, orthographic, fieldOfView, orthographicSize, nearClip, farClip, depth, clear, background,
               cullingMask)

    // A texture of the format Target to draw into in place of the screen.
    std::shared_ptr<Texture> targetTexture;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the width and height of what is seen at a distance.
    Vec2 HalfExtent(float distance) const;
};

// Drains the colour from what the camera on its node draws.
class ColorCorrection : public Component {
public:
    float saturation = 1;  // 0 is grey
    OSV_FIELDS(saturation)
};

}  // namespace Ostrevan::inline Engine
