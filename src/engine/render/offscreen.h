#pragma once

#include <memory>
#include <string>

#include "engine/render/graphics.h"

namespace Ostrevan::inline Engine {

class Window;

// Draws without a display, for screenshots and tests.
class Offscreen {
public:
    // None, with the reason in `error`, when there is no OpenGL ES 3. Only one may exist at a time.
    static std::unique_ptr<Offscreen> Open(std::string& error);
    ~Offscreen();

    // What the cameras see now, at the Screen's size.
    Image Capture();
    // The cost of a frame in which the scenery stands still, so that its shadows are already drawn.
    DrawStats Measure();

private:
    std::unique_ptr<Window> _window;
    std::unique_ptr<Graphics> _graphics;
};

}  // namespace Ostrevan::inline Engine
