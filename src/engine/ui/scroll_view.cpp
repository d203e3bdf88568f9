/*
 * Slides content through a fixed window by moving the panel's node and shifting the clip offset by
 * the opposite amount. Drags move it directly and build up momentum, on which OnLateUpdate lets it
 * coast once no finger is down; wheel steps and returns into bounds run on a SpringPanel instead.
 * The two must not run together, so a spring clears the momentum at each update, and a press or a
 * jump disables the spring. A release ends in Settle, which calls the centre hook, starts the
 * return into bounds, or reports the stop.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/touch_router.h"

namespace Ostrevan::inline Engine {

namespace {

constexpr float kMomentumStrength = 9;
constexpr float kReturnStrength = 12;
constexpr float kWheelStrength = 18;
constexpr float kWheelStep = 160;
constexpr float kOvershootResistance = 0.4f;
constexpr float kVelocityPerMomentum = 0.6f;  // Per unit of momentumAmount; it makes DampedDistance exact.
constexpr float kVelocitySmoothing = 25;
// A flick should carry about a third of a second's travel, though the damping is over in a ninth.
constexpr float kFlickBoost = 2.5f;
constexpr float kRestingSpeed = 10;
constexpr float kSpeedThatEatsTaps = 400;
constexpr float kArrivalDistance = 0.1f;

// What is left of a distance or a velocity after `seconds`.
float Decay(float strength, float seconds) {
    // The loss compounds per whole millisecond, so the result hardly depends on the frame rate:
    // strength 9 leaves 0.991^100, about 0.4, after 0.1 seconds. The strength must stay below 1000
    // to keep the base positive.
    return std::pow(1 - 0.001f * strength, std::round(1000 * std::min(seconds, 1.f)));
}

void MovePanel(Panel& panel, const Vec3& offset) {
    panel.node()->SetLocalPosition(panel.node()->LocalPosition() + offset);
    panel.SetClipOffset(panel.clipOffset() - Vec2(offset));
}

}  // namespace

SpringPanel* SpringPanel::Begin(Node* node, const Vec3& target, float strength) {
    SpringPanel* spring = node->GetOrAddComponent<SpringPanel>();
    spring->target = target;
    spring->strength = strength;
    // Listeners of an interrupted glide must not hear the end of this one. Callers therefore add
    // theirs after Begin returns.
    spring->onFinished.Clear();
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::OnUpdate() {
    Panel* panel = node()->GetComponent<Panel>();
    if (!panel) return SetEnabled(false);
    ScrollView* scroll = node()->GetComponent<ScrollView>();
    if (scroll) scroll->SetMomentum({});

    // Measured from where the node is now, so a move made by anything else since the last frame is
    // taken into account.
    const Vec3 left = target - node()->LocalPosition();
    const float decay = Decay(strength, Time::RealDeltaTime());
    // Far down a long list a float is too coarse for the last small steps.
    const bool stalled = decay < 1 && node()->LocalPosition() + left * (1 - decay) == node()->LocalPosition();
    const bool arrives = stalled || Length(left) * decay < kArrivalDistance;
    // Disabled before the events, because a listener may begin a new spring on this same
    // component, as the wheel's does, and disabling it afterwards would stop that one.
    if (arrives) SetEnabled(false);
    MovePanel(*panel, arrives ? left : left * (1 - decay));
    if (scroll) scroll->onMomentumMove.Invoke();
    if (!arrives) return;
    onFinished.Invoke();
    if (scroll) scroll->onStoppedMoving.Invoke();
}

Vec3 ScrollView::DampedDistance(const Vec3& velocity, float strength, float seconds) {
    // This is the integral of a decaying velocity: with a base b per millisecond it is v * (b^ms -
    // 1) / (1000 * ln b). The callers' 0.01 times 0.06 equals 0.6 / 1000, hence
    // kVelocityPerMomentum. The strength must not be 0, as ln 1 would be the divisor.
    return velocity * ((Decay(strength, seconds) - 1) / std::log(1 - 0.001f * strength) * 0.06f);
}

Rect ScrollView::bounds() const {
    const Vec2 middle = panel()->baseClipRegion().Center();
    return RelativeBounds(node(), *node(), measuresHiddenContent).value_or(Rect{middle, middle});
}

void ScrollView::MoveRelative(const Vec3& offset) {
    MovePanel(*panel(), offset);
}

void ScrollView::ResetPosition() {
    const Vec2 pivot = PivotPoint(contentPivot);
    // Pivots count from the bottom and drag amounts from the top, so a top left pivot of (0, 1)
    // becomes (0, 0).
    SetDragAmount({pivot.x, 1 - pivot.y});
}

void ScrollView::SetDragAmount(Vec2 amount) {
    DisableSpring();
    _momentum = {};
    // The bounds are measured from the widgets as they stand, so the anchors have to be followed
    // first.
    UpdateAnchorsInTree(*node());
    const Rect view = panel()->paddedView(), content = bounds();
    // An axis on which the content is smaller than the view ignores the amount and rests at the
    // pivot.
    const Vec2 at =
        glm::mix(Vec2(amount.x, 1 - amount.y), PivotPoint(contentPivot), glm::lessThan(content.Size(), view.Size()));
    // Lays the same fraction of content and view on each other. For a view of 0 to 100, content at
    // -300 to 100 and an amount of 0.25, `at` is 0.75: point 0 of the content moves to 75, which
    // leaves 75 of the 300 hidden units above the view.
    MoveRelative({(glm::mix(view.min, view.max, at) - glm::mix(content.min, content.max, at)) * axes(), 0});
}

Vec2 ScrollView::Overshoot(Vec2 moved) const {
    const Rect view = panel()->paddedView();
    Rect content = bounds();
    // Content smaller than the view is padded to the view's size, so that it has a single resting
    // place. With a top left pivot, the 40 units spare around 60 in a view of 100 all go below it.
    const Vec2 spare = glm::max(view.Size() - content.Size(), 0.f);
    content.min += moved - spare * PivotPoint(contentPivot);
    content.max += moved + spare * (1.f - PivotPoint(contentPivot));
    return panel()->CalculateConstrainOffset(content) * axes();
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    const Vec3 offset(Overshoot(), 0);
    if (Length(offset) < kArrivalDistance) return false;
    _momentum = {};
    if (instant) {
        DisableSpring();
        MoveRelative(offset);
    } else {
        SpringPanel::Begin(node(), node()->LocalPosition() + offset, kReturnStrength);
    }
    return true;
}

void ScrollView::DisableSpring() {
    if (SpringPanel* spring = node()->GetComponent<SpringPanel>()) spring->SetEnabled(false);
}

void ScrollView::OnPressWithin(bool pressed) {
    if (!pressed) {
        // OnDisable resets the count while fingers may still be down, so a release can come with
        // none counted.
        if (_fingers > 0 && --_fingers == 0) Settle();
        return;
    }
    ++_fingers;
    // The finger that stops a running list does not mean the cell that happens to pass under it.
    if (Length(_momentum) * momentumAmount * kVelocityPerMomentum > kSpeedThatEatsTaps)
        TouchRouter::current()->mayClick = false;
    _momentum = {};
    DisableSpring();
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    if (_dragging) return false;
    const bool along = std::abs(direction.x) > std::abs(direction.y) ? canMoveHorizontally() : canMoveVertically();
    // A drag across the list is left to a list around this one, if there is any.
    return along || !node()->Parent() || !node()->Parent()->GetComponentInParent<ScrollView>();
}

void ScrollView::OnDragStart() {
    _dragging = true;
    _draggedThisFrame = {};
    TouchRouter::current()->mayClick = false;
    onDragStarted.Invoke();
}

void ScrollView::OnDrag(Vec2 deltaPixels) {
    const Vec2 scale = glm::max(glm::abs(Vec2(node()->WorldScale())), 0.01f);
    Vec2 offset = deltaPixels * UiSpace::UnitsPerPixel() / scale * axes();
    // The correction points against the drag only when pulling further out, so dragging back
    // towards the bounds keeps its full speed.
    if (restrictWithinPanel && Dot(Overshoot(offset), offset) < 0) offset *= kOvershootResistance;
    _draggedThisFrame += offset;
    MoveRelative({offset, 0});
}

void ScrollView::OnDragEnd() {
    if (std::exchange(_dragging, false)) onDragFinished.Invoke();
}

bool ScrollView::OnWheel(float notches) {
    const Vec2 step = (canMoveVertically() ? Vec2(0, -1) : Vec2(1, 0)) * notches * kWheelStep;
    if (centerHook) {
        // As a flick that would carry this far, so that the hook picks where it ends.
        _momentum = Vec3(step * 2.f, 0) / (0.01f * DampedDistance(kRight, kMomentumStrength, 1).x * momentumAmount);
        onDragStarted.Invoke();
        onDragFinished.Invoke();
        Settle();
        return true;
    }
    const SpringPanel* spring = node()->GetComponent<SpringPanel>();
    // What a running spring still has to cover is added, so quick notches add up: 60 units into a
    // step of 160, the next notch aims 260 ahead.
    Vec2 offset = step + (spring && spring->IsEnabled() ? Vec2(spring->target - node()->LocalPosition()) : Vec2(0));
    if (restrictWithinPanel) offset += Overshoot(offset);
    SpringPanel::Begin(node(), node()->LocalPosition() + Vec3(offset, 0), kWheelStrength)->onFinished.Add(this, [this] {
        // A wrapped list only learns of its end on the way.
        if (restrictWithinPanel) RestrictWithinBounds(false);
    });
    return true;
}

void ScrollView::Check(std::vector<std::string>& problems) const {
    if (!panel() || !panel()->clips) problems.emplace_back("a ScrollView needs a Panel that clips on its node");
}

void ScrollView::OnCreate() {
    if (!scrollBar) return;
    // Both axes get the value, and SetDragAmount drops the one that does not scroll.
    scrollBar->onChange.Add(this, [this] { SetDragAmount(Vec2(scrollBar->value())); });
}

void ScrollView::OnDisable() {
    _momentum = {};
    _fingers = 0;
    _dragging = false;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDeltaTime();
    if (_dragging && seconds > 0 && momentumAmount > 0) {
        const Vec2 velocity = std::exchange(_draggedThisFrame, {}) / seconds * kFlickBoost;
        // At 60 frames a second about 0.65 of the old momentum is kept. A finger resting before
        // its release feeds in zeros, which wear the flick down.
        _momentum = Lerp(Vec3(velocity, 0) / (momentumAmount * kVelocityPerMomentum), _momentum,
                         Decay(kVelocitySmoothing, seconds));
    } else if (_fingers == 0 && _momentum != kZero3) {
        Coast();
    }
    if (scrollBar) UpdateScrollBar();
}

void ScrollView::Settle() {
    // Calls a copy, so that the hook may replace or clear `centerHook` while it runs.
    if (const std::function<void()> hook = centerHook) return hook();
    if (restrictWithinPanel && RestrictWithinBounds(false)) return;
    // With momentum left, Coast reports the stop later; after a return into bounds, the spring
    // does.
    if (_momentum == kZero3) onStoppedMoving.Invoke();
}

void ScrollView::Coast() {
    const float seconds = Time::RealDeltaTime();
    // Uses the momentum from before this frame's decay, because DampedDistance works from the
    // starting velocity.
    const Vec3 travel = 0.01f * DampedDistance(_momentum * momentumAmount, dampenStrength, seconds);
    _momentum *= Decay(dampenStrength, seconds);
    MoveRelative(travel);
    onMomentumMove.Invoke();
    if (restrictWithinPanel && !centerHook && RestrictWithinBounds(false)) return;
    if (Length(_momentum) * momentumAmount * kVelocityPerMomentum > kRestingSpeed) return;
    _momentum = {};
    onStoppedMoving.Invoke();
}

void ScrollView::UpdateScrollBar() {
    const Rect view = panel()->paddedView(), content = bounds();
    const int axis = canMoveVertically() ? 1 : 0;
    const float hidden = content.Size()[axis] - view.Size()[axis];
    const float passed = axis == 1 ? content.max.y - view.max.y : view.min.x - content.min.x;
    scrollBar->SetBarSize(hidden > 1 ? view.Size()[axis] / content.Size()[axis] : 1);
    // Set without notifying, since onChange leads to SetDragAmount, which would cancel momentum
    // and spring.
    scrollBar->SetValue(hidden > 1 ? passed / hidden : 0, false);
}

}  // namespace Ostrevan::inline Engine
