/*
 * Sets up the scene that the view tests share: a rig with the main camera and its colour
 * correction, the shared data and a battle root apart from the rig. The fixture is also the model
 * that the view asks, and answers for a flat, empty field with no leader or boss. A test that
 * needs the whole view calls MakeView first.
 */
#pragma once

#include <optional>

#include "battle/setup/records/components.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/components.h"
#include "battle/view/view_handler_impl.h"
#include "engine/anim/components.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::View {

// The root scene's camera rig and shared data, and a view whose model is a flat field of unit-sized blocks.
class ViewTest : public Testing::WorldTest, public IModelToView {
protected:
    // The component types are registered before the first AddComponent that uses them.
    ViewTest() {
        RegisterAnimComponents();
        Setting::RegisterRecordComponents();
        RegisterViewComponents();
        shared = Node::Create("Shared")->AddComponent<Setting::SharedSystemData>();
        rig = Node::Create("Rig");
        camera = Node::Create("Camera", rig)->AddComponent<Camera>();
        camera->isMain = true;
        camera->node()->SetLocalEuler({35, 0, 0});
        // Moves the camera back along its own view, so the pitch must be set first. With 35
        // degrees it sits about 34 above the rig and 49 behind, looking at it.
        camera->node()->SetLocalPosition(camera->node()->Forward() * -60.0f);
        color = camera->node()->AddComponent<ColorCorrection>();
        cam = rig->AddComponent<CamMngr>();
        root = Node::Create("Battle");
    }

    void MakeView(Setting::MapSetting* map = nullptr) {
        view.emplace(map, root);
        view->SetModelToView(this);
        view->ResetHandler();
    }

    bool IsDefenseMode() override { return false; }
    // Only the lowest bit counts: a mask of 3 is in this world, a mask of 2 is not.
    bool IsInMyWorld(int worldMask) override { return worldMask & 1; }
    UnitView* GetMyLeaderView() override { return nullptr; }
    UnitView* GetMyBossView() override { return nullptr; }
    float GetPosY(int, const Vec3&) override { return 0; }
    std::optional<ArmyFight> FindMyArmyFight() override { return std::nullopt; }
    void FindWatched(Watched& watched) override { watched = {}; }
    void GetBlockIdRange(int, const Vec3& pos, float radius, int& minX, int& maxX, int& minZ, int& maxZ) override {
        // Rounding down, not towards zero, keeps blocks right below 0: with x = -0.5 and a radius
        // of 1 the range is -2 to 0.
        minX = FloorToInt(pos.x - radius);
        maxX = FloorToInt(pos.x + radius);
        minZ = FloorToInt(pos.z - radius);
        maxZ = FloorToInt(pos.z + radius);
    }

    Setting::SharedSystemData* shared;
    Node* rig;
    Camera* camera;
    ColorCorrection* color;
    CamMngr* cam;
    Node* root;
    std::optional<ViewHandlerImpl> view;
};

}  // namespace Ostrevan::Ingame::View
