#pragma once

#include <functional>

#include "engine/ui/panel.h"
#include "engine/ui/touch_receiver.h"
#include "engine/ui/widget.h"

namespace Ostrevan::inline Engine {

class ScrollBar;

// Glides the clipping panel of its node to a position, with the clip offset going the other way.
class SpringPanel : public Component {
public:
    // A greater strength is faster.
    static SpringPanel* Begin(Node* node, const Vec3& target, float strength);

    Vec3 target;
    float strength = 10;
    Event onFinished;  // Begin empties it.

private:
    void OnUpdate() override;
};

// Scrolls the clipping panel of its node by finger and wheel: the node moves, and the clip offset moves the other way.
// The content can be pulled past its ends, and springs back.
class ScrollView : public TouchReceiver {
public:
    enum class Movement { Horizontal, Vertical, Both };

    // How far a velocity carries in `seconds` (at most 1) under a spring's damping. After a release the content
    // travels on by 0.01 times this for momentum() * momentumAmount and a strength of 9.
    static Vec3 DampedDistance(const Vec3& velocity, float strength, float seconds);

    Panel* panel() const { return node()->GetComponent<Panel>(); }
    bool canMoveHorizontally() const { return movement != Movement::Vertical; }
    bool canMoveVertically() const { return movement != Movement::Horizontal; }
    bool isDragging() const { return _dragging; }
    // The rectangle around the content, in the panel's space; measured at each call.
    Rect bounds() const;

    const Vec3& momentum() const { return _momentum; }
    void SetMomentum(const Vec3& momentum) { _momentum = momentum; }

    void MoveRelative(const Vec3& offset);
    // Shows the start of the content.
    void ResetPosition();
    // Shows the content at a fraction of its length, counted from its left and its top.
    void SetDragAmount(Vec2 amount);
    // Brings content that has left its bounds back; false when it had not.
    bool RestrictWithinBounds(bool instant);
    void DisableSpring();

    void OnPressWithin(bool pressed) override;
    bool TakesDrag(Vec2 direction) const override;
    void OnDragStart() override;
    void OnDrag(Vec2 deltaPixels) override;
    void OnDragEnd() override;
    bool OnWheel(float notches) override;

    void Check(std::vector<std::string>& problems) const override;

    Movement movement = Movement::Vertical;
    Pivot contentPivot =
        Pivot::TopLeft;  // Where the content starts, and where it rests when it is smaller than the view.
    bool restrictWithinPanel = true;
    bool measuresHiddenContent = false;  // For a list that hides the cells which are out of view.
    float momentumAmount = 35;
    float dampenStrength = 9;  // How fast a released drag slows down.
    Handle<ScrollBar> scrollBar;
    Event onDragStarted, onDragFinished, onMomentumMove, onStoppedMoving;
    // When set, it is called at a release in place of the spring back into bounds.
    std::function<void()> centerHook;

    OSV_FIELDS(movement, contentPivot, restrictWithinPanel, momentumAmount, Optional(scrollBar), onDragStarted,
               onDragFinished, onMomentumMove, onStoppedMoving)

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    Vec2 axes() const { return {canMoveHorizontally(), canMoveVertically()}; }
    // How far the content would have to move, after moving by `moved`, to be in bounds.
    Vec2 Overshoot(Vec2 moved = {}) const;
    void Settle();
    void Coast();
    void UpdateScrollBar();

    Vec3 _momentum;
    Vec2 _draggedThisFrame;
    int _fingers = 0;
    bool _dragging = false;
};

}  // namespace Ostrevan::inline Engine
