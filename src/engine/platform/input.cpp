/*
 * Gathers touch, pointer, button, wheel, key and text events as they arrive and turns them into a
 * state that holds for a whole frame. The feeding calls append to the fed members of one shared
 * state, and BeginFrame moves these into the members that the getters read. A finger or key that
 * has already begun or ended in a frame leaves its further events queued for the next, so a quick
 * tap is not lost. The pointer position alone skips this step and changes at once.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <utility>
#include <vector>

namespace Ostrevan::inline Engine {
namespace {

using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

struct KeyEvent {
    Key key;
    bool down;
};

struct InputState {
    // Fed, and waiting for a frame.
    std::vector<Touch> fedTouches;
    std::vector<KeyEvent> fedKeys;
    std::vector<TextEvent> fedText;
    // The fingers as fed so far, which may be ahead of `touches`. Their positions filter out moves
    // that change nothing, and their presence decides whether a lift counts.
    std::vector<Touch> fingersDown;
    std::vector<bool> fedRight;
    Vec2 fedPointerDelta{0};
    float fedWheel = 0;

    // This frame.
    std::vector<Touch> touches;
    std::vector<TextEvent> text;
    // `held` lasts from frame to frame; the other two are cleared by each BeginFrame.
    KeySet held, wentDown, wentUp;
    // Empty until the first PointerMove.
    std::optional<Vec2> pointer;
    Vec2 pointerDelta{0};
    bool rightHeld = false;
    float wheel = 0;
    bool textEntry = false;
};

InputState state;
// Kept outside `state`, so Reset leaves the handler in place.
std::function<void(bool, Vec2)> textEntryHandler;

// The pointer is good only until the vector next grows or loses an element.
Touch* Find(std::vector<Touch>& touches, int fingerId) {
    auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

void Lift(int fingerId, Vec2 pixel, TouchPhase phase) {
    // A finger that is not down is ignored, so a second lift feeds nothing.
    if (std::erase_if(state.fingersDown, [&](const Touch& touch) { return touch.fingerId == fingerId; }) == 0) return;
    state.fedTouches.push_back({fingerId, phase, pixel});
}

// False when the finger has already begun or ended in this frame, so that the event must wait for the next.
bool ApplyTouch(const Touch& event) {
    Touch* touch = Find(state.touches, event.fingerId);
    if (!touch) {
        state.touches.push_back(event);
        return true;
    }
    // The phase stays as it is for the rest of the frame, so once one event waits, all later ones
    // of that finger wait too and keep their order.
    if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
    // Several moves in one frame add up to a single delta.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase;
    return true;
}

bool ApplyKey(const KeyEvent& event) {
    const auto index = static_cast<size_t>(event.key);
    // Down and up fed together show as down in this frame and up in the next.
    if (state.wentDown[index] || state.wentUp[index]) return false;
    // A repeated down of a held key is used up here without a second wentDown.
    if (state.held[index] == event.down) return true;
    state.held[index] = event.down;
    (event.down ? state.wentDown : state.wentUp)[index] = true;
    return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    // The order must match the Key enumerators from Escape on, since the index is added to
    // Key::Escape: "tab" at index 3 gives Escape + 3.
    static constexpr std::array<std::string_view, 14> kNamed = {"escape", "return", "space", "tab",    "backspace",
                                                                "delete", "left",   "right", "up",     "down",
                                                                "home",   "end",    "shift", "control"};
    const auto after = [](Key first, auto steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return after(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return after(Key::Digit0, lower[0] - '0');
    if (lower == "back") return Key::Escape;
    if (lower == "enter") return Key::Return;
    const auto found = std::ranges::find(kNamed, lower);
    if (found == kNamed.end()) return std::nullopt;
    return after(Key::Escape, found - kNamed.begin());
}

void Input::FingerDown(int fingerId, Vec2 pixel) {
    // A finger id that comes down again without a lift first has its old touch cancelled, so each
    // Began follows an end.
    Lift(fingerId, pixel, TouchPhase::Canceled);
    state.fingersDown.push_back({fingerId, TouchPhase::Began, pixel});
    state.fedTouches.push_back(state.fingersDown.back());
}

void Input::FingerMove(int fingerId, Vec2 pixel) {
    Touch* finger = Find(state.fingersDown, fingerId);
    if (!finger || finger->position == pixel) return;
    finger->position = pixel;
    state.fedTouches.push_back({fingerId, TouchPhase::Moved, pixel});
}

void Input::FingerUp(int fingerId, Vec2 pixel) {
    Lift(fingerId, pixel, TouchPhase::Ended);
}

void Input::PointerMove(Vec2 pixel) {
    if (state.pointer) state.fedPointerDelta += pixel - *state.pointer;
    state.pointer = pixel;
}

void Input::RightButton(bool down) {
    state.fedRight.push_back(down);
}

void Input::Wheel(float notches) {
    state.fedWheel += notches;
}

void Input::KeyDown(Key key) {
    state.fedKeys.push_back({key, true});
    // Text events are not held back or filtered as keys are, so a repeating key edits each time
    // although GetKeyDown reports it once.
    state.fedText.push_back({TextEvent::Kind::Edit, {}, key});
}

void Input::KeyUp(Key key) {
    state.fedKeys.push_back({key, false});
}

void Input::Text(std::string text) {
    state.fedText.push_back({TextEvent::Kind::Commit, std::move(text)});
}

void Input::Composition(std::string text) {
    state.fedText.push_back({TextEvent::Kind::Compose, std::move(text)});
}

void Input::ReleaseAll() {
    while (!state.fingersDown.empty()) {
        // A copy, because Lift erases the element it would refer to.
        const Touch finger = state.fingersDown.back();
        Lift(finger.fingerId, finger.position, TouchPhase::Canceled);
    }
    // Keys that are not held need no test here: ApplyKey drops an up that changes nothing. The
    // releases show from the next BeginFrame on.
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) KeyUp(static_cast<Key>(key));
    RightButton(false);
}

void Input::BeginFrame() {
    // An ended touch has been visible for one frame by now. Removing it and resetting the other
    // phases must come before the queue is applied, or ApplyTouch would refuse the waiting events
    // again.
    std::erase_if(state.touches, IsOver);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2(0);
    }
    state.wentDown.reset();
    state.wentUp.reset();

    // The exchange empties the queue before the loop, so refused events can be put back while the
    // old list is walked.
    for (const Touch& event : std::exchange(state.fedTouches, {})) {
        if (!ApplyTouch(event)) state.fedTouches.push_back(event);
    }
    for (const KeyEvent& event : std::exchange(state.fedKeys, {})) {
        if (!ApplyKey(event)) state.fedKeys.push_back(event);
    }
    // One change of the right button a frame, so that a click between two frames is seen held for one.
    const std::vector<bool> right = std::exchange(state.fedRight, {});
    for (size_t i = 0; i < right.size(); ++i) {
        // Entries that repeat the present state are skipped. From released, a queue of true,
        // false, true shows held now and leaves false, true for the next frames.
        if (right[i] == state.rightHeld) continue;
        state.rightHeld = right[i];
        state.fedRight.assign(right.begin() + static_cast<std::ptrdiff_t>(i) + 1, right.end());
        break;
    }
    state.pointerDelta = std::exchange(state.fedPointerDelta, Vec2(0));
    state.text = std::exchange(state.fedText, {});
    state.wheel = std::exchange(state.fedWheel, 0.f);
}

void Input::Reset() {
    state = {};
}

std::span<const Touch> Input::touches() {
    return state.touches;
}

int Input::touchCount() {
    return static_cast<int>(state.touches.size());
}

const Touch* Input::FindTouch(int fingerId) {
    return Find(state.touches, fingerId);
}

bool Input::GetKey(Key key) {
    return state.held[static_cast<size_t>(key)];
}

bool Input::GetKeyDown(Key key) {
    return state.wentDown[static_cast<size_t>(key)];
}

bool Input::GetKeyUp(Key key) {
    return state.wentUp[static_cast<size_t>(key)];
}

std::optional<Vec2> Input::pointer() {
    return state.pointer;
}

Vec2 Input::pointerDelta() {
    return state.pointerDelta;
}

bool Input::GetRightButton() {
    return state.rightHeld;
}

std::span<const TextEvent> Input::textEvents() {
    return state.text;
}

float Input::wheel() {
    return state.wheel;
}

void Input::ConsumeWheel() {
    // Later readers in this frame see no scrolling; notches already fed for the next frame stay.
    state.wheel = 0;
}

void Input::SetTextEntry(bool on, Vec2 caretPixel) {
    state.textEntry = on;
    // Called even when `on` has not changed, so a moved caret is passed on too.
    if (textEntryHandler) textEntryHandler(on, caretPixel);
}

bool Input::textEntry() {
    return state.textEntry;
}

void Input::SetTextEntryHandler(std::function<void(bool, Vec2)> handler) {
    textEntryHandler = std::move(handler);
}

}  // namespace Ostrevan::inline Engine
