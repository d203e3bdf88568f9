#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace Ostrevan::inline Engine {

// The keys the game listens to. Escape is also a phone's back key.
// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Return, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control,
    Count
};
// clang-format on

// Reads "a", "7", "space", "escape" (or "back") and so on, in either case.
std::optional<Key> KeyFromName(std::string_view name);

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

// One finger during one frame, in screen pixels with the origin at the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 deltaPosition{0};
};

// One step of text entry.
struct TextEvent {
    enum class Kind : std::uint8_t {
        Commit,   // `text` was typed or pasted
        Compose,  // `text` replaces the input method's unfinished text
        Edit,     // `key` went down or repeated
    };
    Kind kind = Kind::Commit;
    std::string text;
    Key key = Key::Count;
};

// What the player does. The window (or a script) feeds events at any time, and BeginFrame turns them into a
// state that holds still for one frame. A finger or key that goes down and up between two frames is shown
// down for one frame and up in the next, so no tap is ever lost.
class Input {
public:
    // The finger that the mouse's left button stands for.
    static constexpr int kMouseFinger = -1;

    // Feeding.
    static void FingerDown(int fingerId, Vec2 pixel);
    static void FingerMove(int fingerId, Vec2 pixel);  // Ignored for a finger that is not down.
    static void FingerUp(int fingerId, Vec2 pixel);
    static void PointerMove(Vec2 pixel);  // The mouse, whether or not its button is down.
    static void RightButton(bool down);   // The mouse's right button, which no finger stands for.
    static void Wheel(float notches);     // Positive away from the player.
    static void KeyDown(Key key);         // Call again for each repeat.
    static void KeyUp(Key key);
    static void Text(std::string text);
    static void Composition(std::string text);
    static void ReleaseAll();  // Focus was lost: cancels every finger and lifts every key.

    // Call once before each frame of the world.
    static void BeginFrame();
    static void Reset();

    // Polling. A finger is listed from the frame it began to the frame it ended, oldest first.
    static std::span<const Touch> touches();
    static int touchCount();
    static const Touch* FindTouch(int fingerId);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static std::optional<Vec2> pointer();  // Empty until a mouse has moved.
    static Vec2 pointerDelta();            // How far the mouse moved since the last frame, in pixels.
    static bool GetRightButton();          // Held this frame.
    static std::span<const TextEvent> textEvents();

    // This frame's wheel notches. A list that scrolls by them takes them, so that the camera does not zoom too.
    static float wheel();
    static void ConsumeWheel();

    // Text entry: a field asks for it and the window starts its input method beside `caretPixel`.
    static void SetTextEntry(bool on, Vec2 caretPixel = Vec2(0));
    static bool textEntry();
    static void SetTextEntryHandler(std::function<void(bool on, Vec2 caretPixel)> handler);
};

}  // namespace Ostrevan::inline Engine
