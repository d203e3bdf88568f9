/*
 * Follows one finger from press to drop. OnPress keeps the touch, TakesDrag judges the direction
 * or the holding time, and StopDragging ends the drag both for a lifted finger and for a disabled
 * item.
 */
#include "engine/ui/drag_drop_item.h"

#include "engine/ui/layout.h"

namespace Ostrevan::inline Engine {

void DragDropItem::OnPress(bool pressed) {
    _pressed = pressed && interactable;
    // A release forgets the touch, so a drag's end must arrive before it for the drop to find a
    // surface.
    _touch = _pressed ? TouchRouter::current() : nullptr;
}

bool DragDropItem::TakesDrag(Vec2 direction) const {
    if (!interactable || !_touch) return false;
    switch (restriction) {
        // An exact diagonal passes here and in the vertical case too.
        case Restriction::Horizontal: return std::abs(direction.x) >= std::abs(direction.y);
        case Restriction::Vertical: return std::abs(direction.y) >= std::abs(direction.x);
        case Restriction::PressAndHold: return _touch->heldSeconds >= pressAndHoldDelay;
        default: return true;
    }
}

void DragDropItem::OnDragStart() {
    if (_touch && TakesDrag(_touch->totalDelta)) StartDragging();
}

void DragDropItem::OnDrag(Vec2 deltaPixels) {
    if (_dragging && follows) node()->SetPosition(node()->Position() + Vec3(deltaPixels * UiSpace::UnitsPerPixel(), 0));
}

void DragDropItem::OnDisable() {
    StopDragging(false);
    _pressed = false;
    _touch = nullptr;
}

void DragDropItem::StartDragging() {
    // A second start must not overwrite _home with a place in mid-drag.
    if (std::exchange(_dragging, true)) return;
    _home = node()->LocalPosition();
    OnDragDropStart();
}

void DragDropItem::StopDragging(bool drop) {
    if (!std::exchange(_dragging, false)) return;
    // Home first, so that the item does not hide what it was dropped on.
    if (follows) node()->SetLocalPosition(_home);
    Node* surface = drop && _touch ? TouchRouter::Raycast(_touch->position) : nullptr;
    // An item that does not follow, or was dropped at home, may hit itself; that counts as no
    // surface.
    if (surface == node()) surface = nullptr;
    if (surface) {
        for (TouchReceiver* receiver : surface->GetComponents<TouchReceiver>()) {
            if (receiver->IsRunning()) receiver->OnDrop(node());
        }
    }
    OnDragDropRelease(surface);
}

}  // namespace Ostrevan::inline Engine
