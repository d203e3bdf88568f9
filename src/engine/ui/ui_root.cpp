/*
 * Ties the enabled roots to the world's frame through one shared service, made when it is first
 * asked for. Its input hook fits the camera and routes touches; its layout hook fits the camera
 * again, follows the anchors and then updates the canvas if that was requested. UiRoot itself just
 * joins and leaves the list of roots.
 */
#include "engine/ui/ui_root.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/touch_router.h"

namespace Ostrevan::inline Engine {

namespace {

constexpr float kCameraDepth = 100;
constexpr float kCameraReach = 2000;

// Joins the interface to the frame, from the moment the first root appears.
struct UiSystem {
    UiSystem() {
        World::Current().AddHook(FramePhase::Input, [this] {
            FitCamera();
            TouchRouter::instance().RouteInput();
        });
        World::Current().AddHook(FramePhase::Layout, [this] {
            FitCamera();
            for (UiRoot* root : roots) UpdateAnchorsInTree(*root->node());
            if (Canvas::TakeUpdateRequest()) canvas.Update();
        });
        Batch2D::SetProvider([this] { canvas.Update(); });
    }
    // The provider captures this object and must not outlive it.
    ~UiSystem() { Batch2D::SetProvider(nullptr); }

    void FitCamera() {
        if (roots.empty()) return;
        // The camera stands under the oldest root and stops running with it; a new one is then
        // made under the root now at the front.
        if (!camera || !camera->IsRunning()) MakeCamera();
        camera->orthographicSize = UiSpace::ScreenRect().max.y;
        camera->clear = Camera::Clear::Color;
        for (Camera* other : Camera::All()) {
            if (other == camera) continue;
            other->SetSees(kUiLayer, false);
            // Another camera that draws to the screen has its picture kept, so just depth is
            // cleared; one that draws into a texture does not count.
            if (!other->targetTexture) camera->clear = Camera::Clear::Depth;
        }
    }

    void MakeCamera() {
        if (camera) Destroy(camera->node());
        camera = Node::Create("UiCamera", roots.front()->node())->AddComponent<Camera>();
        camera->orthographic = true;
        // A negative near plane lets the camera see what lies behind its own position as well as
        // in front.
        camera->nearClip = -kCameraReach;
        camera->farClip = kCameraReach;
        camera->depth = kCameraDepth;
        camera->background = {0, 0, 0, 1};
        camera->cullingMask = 1u << kUiLayer;
    }

    std::vector<UiRoot*> roots;
    Handle<Camera> camera;
    Canvas canvas;
};

UiSystem& System() {
    return World::Current().Service<UiSystem>();
}

}  // namespace

Camera* UiRoot::camera() {
    UiSystem& system = System();
    if (system.roots.empty()) return nullptr;
    // Covers the time between two fits, when the root that held the camera may have just gone.
    if (!system.camera || !system.camera->IsRunning()) system.FitCamera();
    return system.camera;
}

const std::vector<UiRoot*>& UiRoot::All() {
    return System().roots;
}

void UiRoot::OnEnable() {
    System().roots.push_back(this);
}

void UiRoot::OnDisable() {
    std::erase(System().roots, this);
}

}  // namespace Ostrevan::inline Engine
