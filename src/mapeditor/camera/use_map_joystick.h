#pragma once

#include "engine/ui/drag_drop_item.h"

namespace Ostrevan::Ingame::UseMap {

// The surface over a map that tells where a finger holds it.
class UseMapJoystick : public DragDropItem {
public:
    bool HasTouch() const { return isPressed(); }
    // In screen pixels; zero without a finger.
    Vec2 GetTouchPos() const { return HasTouch() && touch() ? touch()->position : Vec2(); }

protected:
    void OnDisable() override {
        DragDropItem::OnDisable();
        _pressed = false;
        _touch = nullptr;
    }
};

}  // namespace Ostrevan::Ingame::UseMap
