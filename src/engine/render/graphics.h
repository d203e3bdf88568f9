#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/render/image.h"

namespace Ostrevan::inline Engine {

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

// Draws the scene with OpenGL ES 3, into the context of the open Window, which must outlive it.
class Graphics {
public:
    enum class Quality {
        Full,      // smoothed edges
        ForSpeed,  // the same, unless drawing is done in software
    };

    // None, with the reason in `error`, when the context cannot run the shaders.
    static std::unique_ptr<Graphics> Create(Quality quality, std::string& error);
    virtual ~Graphics() = default;

    // Draws every enabled camera into the window, at the Screen's size.
    virtual DrawStats Draw() = 0;
    // Draws them into a picture, leaving the window as it is.
    virtual DrawStats Capture(Image& picture) = 0;
    // Fills the window with one colour, as a picture to show while the first frame, which sends every texture it
    // draws to the graphics, is still to come.
    virtual void Fill(const Color& color) = 0;
};

}  // namespace Ostrevan::inline Engine
