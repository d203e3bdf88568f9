#include "engine/ui/key_binding.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/touch_router.h"

namespace Ostrevan::inline Engine {

namespace {

// Each press takes a number of its own, far from those of real fingers.
int lastKeyFinger = -100;

bool Any(const KeyBinding::Keys& names, bool (*test)(Key)) {
    return std::ranges::any_of(names, [&](const std::string& name) {
        const std::optional<Key> key = KeyFromName(name);
        return key && test(*key);
    });
}

}  // namespace

void KeyBinding::Check(std::vector<std::string>& problems) const {
    for (const Keys* names : {&keys, &up, &down, &left, &right}) {
        for (const std::string& name : *names) {
            if (!KeyFromName(name)) problems.push_back("no key is called \"" + name + "\"");
        }
    }
}

void KeyBinding::OnEnable() {
    _settled = -1;
}

void KeyBinding::OnDisable() {
    _settled = -1;
    if (_fingerId == 0) return;
    // This may be inside the very press that hid the control.
    const Touch lifted{std::exchange(_fingerId, 0), TouchPhase::Canceled, _pixel};
    World::Current().AfterFrame([lifted] { TouchRouter::instance().Route(lifted); });
}

void KeyBinding::OnUpdate() {
    const auto held = [](const Keys& names) { return !Input::textEntry() && Any(names, Input::GetKey); };
    const bool steers = held(up) || held(down) || held(left) || held(right);
    Settle();
    // A stick follows keys that were already down; a button wants a fresh stroke. The stroke presses once this
    // frame's updates are done, on what then stands over the button: the pop-up that covered it may close in this
    // very frame, as the pause does on the release of Escape, and a quick stroke is up again in the next.
    const bool settled = settle <= 0 || _settled >= settle;
    if (_fingerId == 0 && !steers && settled && held(keys) && Any(keys, Input::GetKeyDown)) {
        World::Current().AfterFrame([self = Handle<KeyBinding>(this)] {
            if (self && self->_fingerId == 0 && self->node()->IsActiveInTree()) self->Press();
        });
        return;
    }
    if (_fingerId == 0 && steers) Press();
    if (_fingerId == 0) return;

    if (!steers && !held(keys))
        return TouchRouter::instance().Route({std::exchange(_fingerId, 0), TouchPhase::Ended, _pixel});
    const Vec2 direction(held(right) - held(left), held(up) - held(down));
    _pixel = _pressPixel + Normalized(direction) * reach / UiSpace::UnitsPerPixel();
    TouchRouter::instance().Route({_fingerId, TouchPhase::Moved, _pixel});
}

void KeyBinding::Settle() {
    if (settle <= 0) return;
    if (!Uncovered()) {
        _settled = -1;
        return;
    }
    _settled = _settled < 0 ? 0 : _settled + std::min(Time::RealDeltaTime(), Clocks::kLongestFrame);
}

bool KeyBinding::Uncovered() const {
    const std::optional<Rect> box = HitBox::Of(*node());
    return box && TouchRouter::Raycast(UiSpace::ToPixel(Vec2(node()->TransformPoint({box->Center(), 0})))) == node();
}

void KeyBinding::Press() {
    const std::optional<Rect> box = HitBox::Of(*node());
    if (!box) return;
    _pixel = _pressPixel = UiSpace::ToPixel(Vec2(node()->TransformPoint({box->Center(), 0})));
    if (TouchRouter::Raycast(_pixel) != node()) return;
    _fingerId = --lastKeyFinger;
    TouchRouter::instance().Route({_fingerId, TouchPhase::Began, _pixel});
}

}  // namespace Ostrevan::inline Engine
