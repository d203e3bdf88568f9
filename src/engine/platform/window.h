#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"

struct SDL_Window;
union SDL_Event;

namespace Ostrevan::inline Engine {

// The game's window with its OpenGL ES 3 context. It keeps the Screen's size true and feeds Input.
class Window {
public:
    struct Options {
        std::string title;
        int width = 0;  // 0 fits the desktop
        int height = 0;
        bool fullscreen = false;
    };

    // None, with one sentence for the player in `error`, without a display or OpenGL ES 3.
    static std::unique_ptr<Window> Open(const Options& options, std::string& error);
    // Just a context, which needs no display and leaves Screen and Input alone.
    static std::unique_ptr<Window> OpenOffscreen(std::string& error);
    ~Window();

    // Handles what has happened since the last call.
    void PumpEvents();
    // Shows what was drawn.
    void Present();

    bool isClosed() const { return _isClosed; }
    bool isMinimized() const { return _isMinimized; }

private:
    bool Create(const Options& options, unsigned flags, std::string& error);
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void MeasureScreen();
    // From the window's own points, which run down from the top and may be larger than a pixel.
    Vec2 ToPixel(int x, int y) const;
    void SetTextEntry(bool on, const Vec2& caretPixel) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Vec2 _pixelsPerPoint{1};
    bool _feedsInput = false;
    bool _isClosed = false;
    bool _isMinimized = false;
};

}  // namespace Ostrevan::inline Engine
