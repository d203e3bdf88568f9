/*
 * Opens an SDL window with an OpenGL ES 3 context, either on the desktop or hidden on an offscreen
 * driver, and translates SDL's events for Input. Both ways of opening start SDL's video before a
 * Window exists, so the destructor can hand it back in either case. Events flow from PumpEvents
 * through Handle, which turns mouse positions into picture pixels counted from the bottom left.
 * That conversion rests on the scale and height last measured, so both are taken again when the
 * size or the display changes. Text entry runs the other way, from Input through a handler to SDL.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

// Counts on letters and digits standing in unbroken runs in Key: the scancode of 3 is two past
// that of 1, so Digit1 plus 2 gives Digit3.
Key Offset(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Letters and digits go by their place on the keyboard, so that steering keys lie together in every layout. Shortcuts
// with Control go by what is printed on the key.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    if ((key.mod & KMOD_CTRL) && key.sym >= SDLK_a && key.sym <= SDLK_z) return Offset(Key::A, key.sym - SDLK_a);
    const SDL_Scancode code = key.scancode;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Offset(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Offset(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        // SDL's scancodes run from 1 to 9 and then 0, whereas Key puts Digit0 first, so zero
        // cannot share the range above.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        default: return std::nullopt;
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    if (event.state == SDL_PRESSED) {
        if (const std::optional<Key> key = KeyOf(event.keysym)) Input::KeyDown(*key);
        return;
    }
    // Control may have changed while the key was down, so it is lifted under both of its meanings.
    SDL_Keysym keysym = event.keysym;
    // On a French layout the key in Q's place prints A: pressed with Control it went down as A,
    // without it as Q.
    for (const Uint16 modifiers : {KMOD_NONE, KMOD_CTRL}) {
        keysym.mod = modifiers;
        if (const std::optional<Key> key = KeyOf(keysym)) Input::KeyUp(*key);
    }
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The mask clears the sign bit, so no finger's id can equal kMouseFinger, which is -1.
    const int finger = static_cast<int>(event.fingerId & kIntMax);
    // SDL gives 0 to 1 from the top: a y of 0.25 on a screen 1080 pixels high becomes 810 from the
    // bottom.
    const Vec2 pixel = Vec2(event.x, 1 - event.y) * Vec2(Screen::width(), Screen::height());
    if (event.type == SDL_FINGERDOWN) Input::FingerDown(finger, pixel);
    if (event.type == SDL_FINGERMOTION) Input::FingerMove(finger, pixel);
    if (event.type == SDL_FINGERUP) Input::FingerUp(finger, pixel);
}

// The largest 16:9 window, up to 1920 x 1080, that leaves some of the desktop in sight.
void FitDesktop(Window::Options& options) {
    SDL_Rect desktop{0, 0, 1600, 900};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Whole units keep the ratio exact: a usable 1600 x 900 gives 83 by either side, so 1328 x
    // 747. The 120 is what caps the window at 1920 x 1080.
    const int unit = std::min({desktop.w * 5 / 6 / 16, desktop.h * 5 / 6 / 9, 120});
    options.width = 16 * unit;
    options.height = 9 * unit;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
    // Otherwise a finger would arrive a second time as the mouse. Hints like this one are set
    // before SDL's video starts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself SDL would fall back on a driver that shows nothing.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (!SDL_getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // A driver named in the environment skips the display check and leaves the verdict to SDL.
    if ((!hasDisplay && !SDL_getenv("SDL_VIDEODRIVER")) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = "There is no display to open a window on.";
        return nullptr;
    }

    Options fitted = options;
    if (fitted.width <= 0 || fitted.height <= 0) FitDesktop(fitted);
    // Made only once SDL's video has started, since the destructor shuts that down even when
    // Create fails.
    auto window = std::make_unique<Window>();
    const unsigned flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!window->Create(fitted, flags, error)) return nullptr;

    SDL_SetWindowMinimumSize(window->_window, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; here it stays off until a field asks for it.
    SDL_StopTextInput();
    window->MeasureScreen();
    window->_feedsInput = true;
    // The handler holds a bare pointer to the window, so the destructor has to take it back.
    Input::SetTextEntryHandler(
        [owner = window.get()](bool on, Vec2 caretPixel) { owner->SetTextEntry(on, caretPixel); });
    return window;
}

std::unique_ptr<Window> Window::OpenOffscreen(std::string& error) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override outranks SDL_VIDEODRIVER in the environment, and the reset below keeps the
    // choice from reaching a later Open.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool isReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!isReady) {
        error = std::string("Cannot draw without a display: ") + SDL_GetError();
        return nullptr;
    }
    auto window = std::make_unique<Window>();
    return window->Create({"", 16, 16}, SDL_WINDOW_HIDDEN, error) ? std::move(window) : nullptr;
}

bool Window::Create(const Options& options, unsigned flags, std::string& error) {
    // SDL applies these attributes only to windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags | SDL_WINDOW_OPENGL);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // Without a window the context stays null too, so one test covers both failures. Whatever was
    // made is left to the destructor.
    if (!_context) error = std::string("The graphics driver does not offer OpenGL ES 3 (") + SDL_GetError() + ").";
    return _context != nullptr;
}

// Goes in reverse order of opening: the context needs its window, and both need SDL's video. An
// offscreen window never set the handler and so leaves it alone.
Window::~Window() {
    if (_feedsInput) Input::SetTextEntryHandler(nullptr);
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _isClosed = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_MOUSEMOTION:
            Input::PointerMove(ToPixel(event.motion.x, event.motion.y));
            // While the left button is up this finger is not down, and Input ignores the move.
            Input::FingerMove(Input::kMouseFinger, ToPixel(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_RIGHT) Input::RightButton(event.button.state == SDL_PRESSED);
            if (event.button.button != SDL_BUTTON_LEFT) break;
            (event.button.state == SDL_PRESSED ? Input::FingerDown : Input::FingerUp)(
                Input::kMouseFinger, ToPixel(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: Input::Wheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(event.key); break;
        case SDL_TEXTINPUT: Input::Text(event.text.text); break;
        case SDL_TEXTEDITING: Input::Composition(event.edit.text); break;
        default: break;
    }
}

void Window::HandleWindowEvent(int kind) {
    // The matching releases may now go to another window, which would leave keys and fingers held.
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST) Input::ReleaseAll();
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED || kind == SDL_WINDOWEVENT_DISPLAY_CHANGED) MeasureScreen();
    // Read from the flags at each window event, so no pairing of minimize and restore events is
    // needed.
    _isMinimized = (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::MeasureScreen() {
    glm::ivec2 pixels, points;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window, &points.x, &points.y);
    Screen::SetSize(pixels.x, pixels.y);
    // 2560 pixels over 1280 points give 2. The floor of 1 keeps the scale finite and above zero,
    // as SetTextEntry divides by it.
    _pixelsPerPoint = Vec2(glm::max(pixels, 1)) / Vec2(glm::max(points, 1));
}

Vec2 Window::ToPixel(int x, int y) const {
    // The half aims at the middle of the point: at a scale of 2 in a picture 1440 high, (0, 0)
    // becomes (1, 1439).
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * _pixelsPerPoint;
    return {fromTop.x, static_cast<float>(Screen::height()) - fromTop.y};
}

void Window::SetTextEntry(bool on, const Vec2& caretPixel) const {
    if (!on) return SDL_StopTextInput();
    const Vec2 point = Vec2(caretPixel.x, static_cast<float>(Screen::height()) - caretPixel.y) / _pixelsPerPoint;
    const SDL_Rect caret{ToInt(point.x), ToInt(point.y), 1, 1};
    // Set even while text input is active, so that the input method can follow a moving caret.
    SDL_SetTextInputRect(&caret);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

}  // namespace Ostrevan::inline Engine
