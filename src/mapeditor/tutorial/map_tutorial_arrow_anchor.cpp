/*
 * Carries a board point over to the interface: the main camera turns it into a screen position,
 * the interface camera turns that back into a world position, and one reused node is put there as
 * the arrow's target.
 */
#include "mapeditor/tutorial/map_tutorial_arrow_anchor.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"
#include "outgame/shell/widgets/outgame_tutorial.h"

namespace Ostrevan::Ingame::UseMap {

Node* MapTutorialArrowAnchor::GetOrMake(Node* owner) {
    // Once made, the anchor stays under its first owner; passing another one later does not move
    // it.
    if (_anchor || !owner) return _anchor;
    Node* anchor = Node::Create(AnchorName, owner);
    anchor->SetLocalPosition(Vec3(0));
    anchor->SetLocalRotation(Quat(1, 0, 0, 0));
    anchor->SetLocalScale(Vec3(1));
    _anchor = anchor;
    return anchor;
}

bool MapTutorialArrowAnchor::PlaceOver(Node* owner, const Vec3& worldPos) {
    const Camera* mainCamera = Camera::main();
    const Camera* uiCamera = UiRoot::camera();
    Node* anchor = GetOrMake(owner);
    if (!mainCamera || !uiCamera || !anchor) return false;
    const Vec3 screen = mainCamera->WorldToScreenPoint(worldPos);
    // A point behind the camera would still give an x and y, but mirrored, so depth is tested
    // first.
    if (screen.z <= 0) return false;
    anchor->SetPosition(uiCamera->ScreenToWorldPoint(Vec3(screen.x, screen.y, 0)));
    return true;
}

void MapTutorialArrowAnchor::PointAt(Node* owner, Outgame::OutgameTutorialUI* ui, const Vec3& worldPos) {
    if (!ui) return;
    if (PlaceOver(owner, worldPos)) {
        ui->ShowArrow(_anchor, Vec3(0));
    } else {
        ui->HideArrow();
    }
}

}  // namespace Ostrevan::Ingame::UseMap
