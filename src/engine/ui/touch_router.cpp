/*
 * Turns raw touches and the mouse pointer into calls on TouchReceiver. RouteInput() takes each
 * finger through Route(), which finds or creates its UiTouch and runs Press() for a new finger or
 * Move() for a known one, then Release() if it ends. Raycast() chooses the node at the press, and
 * later events go to the nodes stored in the UiTouch, wherever the finger is. RoutePointer() comes
 * last and handles hover and wheel only while no finger is down.
 */
#include "engine/ui/touch_router.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"

namespace Ostrevan::inline Engine {

namespace {

// In interface units.
constexpr float kDragThreshold = 12;
constexpr float kClickThreshold = 40;
constexpr float kTooltipSeconds = 0.5f;

template <class... Parameters, class... Arguments>
void Send(Node* node, void (TouchReceiver::*event)(Parameters...), Arguments... arguments) {
    // Callers rely on this: a finger that hit nothing, or whose press was taken away, holds no
    // node.
    if (!node) return;
    // A receiver may switch off or destroy the others.
    for (TouchReceiver* receiver : node->GetComponents<TouchReceiver>()) {
        if (receiver->IsRunning()) (receiver->*event)(arguments...);
    }
}

// The first node from `node` upward with a running receiver that answers true.
template <class Question>
Node* AskUpward(Node* node, Question question) {
    for (; node; node = node->Parent()) {
        for (TouchReceiver* receiver : node->GetComponents<TouchReceiver>()) {
            // The question may itself deliver an event, as with the wheel, so asking stops at the
            // first true.
            if (receiver->IsRunning() && question(*receiver)) return node;
        }
    }
    return nullptr;
}

bool Covers(const Node& node, Vec2 world) {
    const std::optional<Rect> box = HitBox::Of(node);
    if (!box) return false;
    const Vec2 scale = glm::abs(Vec2(node.WorldScale()));
    // A node scaled to almost nothing cannot be touched, and its transform could not be inverted
    // usefully.
    if (scale.x * scale.y < 1e-4f) return false;
    // The box is in the node's space, so the smallest size is divided by the scale: at scale 2 it
    // is 44, which is 88 in the world. Below scale 1 it stays at 88 and so shrinks along with the
    // node.
    const Vec2 half = glm::max(box->Size(), HitBox::kSmallestTarget / glm::max(scale, 1.f)) * 0.5f;
    const Vec2 local(node.InverseTransformPoint({world, node.Position().z}));
    return Rect{box->Center() - half, box->Center() + half}.Contains(local);
}

float UnitsMoved(const UiTouch& touch) {
    return Length(touch.totalDelta) * UiSpace::UnitsPerPixel();
}

void HideTooltip(UiTouch& touch) {
    if (std::exchange(touch.tooltipShown, false)) Send(touch.pressed, &TouchReceiver::OnTooltip, false);
}

}  // namespace

TouchRouter& TouchRouter::instance() {
    return World::Current().Service<TouchRouter>();
}

Node* TouchRouter::Raycast(Vec2 pixel) {
    UiOrder& order = instance()._order;
    order.Collect();
    const Vec2 world = UiSpace::FromPixel(pixel);
    // Items later in the order lie in front, so the search runs backward and the first hit wins.
    for (auto item = order.items().rbegin(); item != order.items().rend(); ++item) {
        const std::optional<Rect>& clip = order.PanelOf(*item).clip;
        if ((!clip || clip->Contains(world)) && Covers(*item->node, world)) return item->node;
    }
    return nullptr;
}

bool TouchRouter::IsPressed(const Node* node) {
    return std::ranges::any_of(instance()._touches,
                               [&](const auto& touch) { return touch->pressed && touch->pressed->IsUnder(node); });
}

void TouchRouter::NotifyClick(Node* node) {
    Send(node, &TouchReceiver::OnClick);
}

void TouchRouter::NotifyPress(Node* node, bool pressed) {
    Send(node, &TouchReceiver::OnPress, pressed);
}

void TouchRouter::Select(Node* node) {
    Node* previous = std::exchange(instance()._selected, node);
    // Selecting the same node again sends nothing, which lets a receiver call Select() from its
    // own press.
    if (previous == node) return;
    Send(previous, &TouchReceiver::OnSelect, false);
    Send(node, &TouchReceiver::OnSelect, true);
}

void TouchRouter::RouteInput() {
    for (const Touch& touch : Input::touches()) Route(touch);
    RoutePointer();
}

void TouchRouter::Route(const Touch& input) {
    const auto known =
        std::ranges::find_if(_touches, [&](const auto& touch) { return touch->fingerId == input.fingerId; });
    std::shared_ptr<UiTouch> touch = known != _touches.end() ? *known : nullptr;
    if (input.phase == TouchPhase::Began) {
        // A finger that begins twice has lost its end. Cancelling the old touch gives its nodes
        // their release and takes it off the list before the new one is added.
        if (touch) Route({input.fingerId, TouchPhase::Canceled, touch->position});
        // The refused finger gets no UiTouch, so its later phases stop at the null check below.
        if (!allowMultiTouch && !_touches.empty()) return;
        touch = _touches.emplace_back(std::make_shared<UiTouch>());
        touch->fingerId = input.fingerId;
        touch->position = input.position;
    }
    if (!touch) return;
    touch->delta = input.position - touch->position;
    touch->totalDelta += touch->delta;
    touch->position = _lastPosition = input.position;

    // A receiver may call Route() for another finger while this one is being delivered, so the
    // outer touch is put back at the end.
    std::shared_ptr<UiTouch> outer = std::exchange(_current, touch);
    if (input.phase == TouchPhase::Began) {
        Press(*touch);
    } else {
        Move(*touch);
    }
    if (input.phase == TouchPhase::Ended || input.phase == TouchPhase::Canceled) {
        // The touch leaves the list before its release is sent, so IsPressed() no longer counts it
        // when the receivers ask.
        std::erase(_touches, touch);
        Release(*touch, input.phase == TouchPhase::Canceled);
    }
    _current = std::move(outer);
}

void TouchRouter::Press(UiTouch& touch) {
    Node* hit = Raycast(touch.position);
    const auto holdsHit = [&](const auto& other) { return other->pressed == hit; };
    // A node belongs to one finger at a time; a second one on it presses nothing. The new touch is
    // already in the list, but its own pressed is still empty and cannot match.
    if (hit && std::ranges::any_of(_touches, holdsHit)) return;
    touch.pressed = hit;
    for (Node* node = hit; node; node = node->Parent()) touch.around.emplace_back(node);
    // The old selection ends before the new node hears of its press. A press on nothing selects
    // null, which is how a text field learns that the player tapped elsewhere.
    Select(hit);
    for (Node* node : touch.around) Send(node, &TouchReceiver::OnPressWithin, true);
    NotifyPress(touch.pressed, true);
}

void TouchRouter::Move(UiTouch& touch) {
    touch.heldSeconds += Time::RealDeltaTime();
    if (!touch.dragStarted && !touch.tooltipShown && touch.heldSeconds >= kTooltipSeconds) {
        touch.tooltipShown = true;
        Send(touch.pressed, &TouchReceiver::OnTooltip, true);
    }
    if (touch.delta == Vec2(0)) return;
    if (!touch.dragStarted) {
        if (UnitsMoved(touch) < kDragThreshold) return;
        // The first drag carries the whole way so far, so the content does not lag behind the
        // finger. Three moves of 5 units in a line pass the threshold of 12 at the third, which is
        // delivered as 15.
        touch.delta = touch.totalDelta;
        StartDrag(touch);
    }
    Send(touch.dragged, &TouchReceiver::OnDrag, touch.delta);
    if (!touch.pressed) return;

    const auto takesDrag = [&](const TouchReceiver& receiver) { return receiver.TakesDrag(touch.totalDelta); };
    // Past 40 units a node that takes the drag itself loses its click for good, even if the finger
    // returns. One that takes no drag keeps it, and Release() then decides by where the finger is
    // lifted.
    if (UnitsMoved(touch) > kClickThreshold && AskUpward(touch.pressed, takesDrag) == touch.pressed)
        touch.mayClick = false;
    const bool over = Covers(*touch.pressed, UiSpace::FromPixel(touch.position));
    if (std::exchange(touch.overPressed, over) == over) return;
    Send(touch.pressed, over ? &TouchReceiver::OnDragOver : &TouchReceiver::OnDragOut);
}

void TouchRouter::StartDrag(UiTouch& touch) {
    HideTooltip(touch);
    touch.dragStarted = true;
    Node* taker = AskUpward(touch.pressed, [&](auto& receiver) { return receiver.TakesDrag(touch.totalDelta); });
    touch.dragged = taker ? taker : touch.pressed.get();
    // A node above has taken the drag, such as a list under a button. The button gets its release
    // now, and clearing pressed spares it a second release and the click.
    if (touch.dragged != touch.pressed) NotifyPress(std::exchange(touch.pressed, nullptr), false);
    Send(touch.dragged, &TouchReceiver::OnDragStart);
}

void TouchRouter::Release(UiTouch& touch, bool canceled) {
    HideTooltip(touch);
    Send(touch.dragged, &TouchReceiver::OnDragEnd);
    for (Node* node : touch.around) Send(node, &TouchReceiver::OnPressWithin, false);
    // What covers the node by now, such as a pop-up that another finger opened, keeps the click from it.
    const bool clicks = !canceled && touch.mayClick && touch.pressed && Raycast(touch.position) == touch.pressed;
    // The click was decided before this call, so a receiver that moves or covers the node on
    // release does not cancel it.
    NotifyPress(touch.pressed, false);
    if (clicks) NotifyClick(touch.pressed);
}

void TouchRouter::RoutePointer() {
    const std::optional<Vec2> pointer = Input::pointer();
    const bool moved = std::exchange(_lastPointer, pointer) != pointer;
    // The raycast is saved while the pointer rests. Its position was stored above even if a finger
    // is down, so lifting the finger does not count as a pointer move.
    if (!pointer || !_touches.empty() || (!moved && Input::wheel() == 0)) return;

    Node* hit = Raycast(*pointer);
    if (Node* previous = std::exchange(_hovered, hit); previous != hit) {
        Send(previous, &TouchReceiver::OnHover, false);
        Send(hit, &TouchReceiver::OnHover, true);
    }
    const auto takesWheel = [](TouchReceiver& receiver) { return receiver.OnWheel(Input::wheel()); };
    // The wheel is offered from the node upward and consumed only if one takes it; otherwise it
    // stays available to other readers.
    if (Input::wheel() != 0 && AskUpward(hit, takesWheel)) Input::ConsumeWheel();
}

}  // namespace Ostrevan::inline Engine
