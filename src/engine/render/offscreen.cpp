/*
 * Pairs a hidden window with the graphics that draw into it. Open hands the pair out only when
 * both exist.
 */
#include "engine/render/offscreen.h"

#include "engine/platform/window.h"

namespace Ostrevan::inline Engine {

std::unique_ptr<Offscreen> Offscreen::Open(std::string& error) {
    auto offscreen = std::make_unique<Offscreen>();
    offscreen->_window = Window::OpenOffscreen(error);
    if (offscreen->_window) offscreen->_graphics = Graphics::Create(Graphics::Quality::Full, error);
    return offscreen->_graphics ? std::move(offscreen) : nullptr;
}

// Defined here, where Window is a complete type. Members go in reverse order, so the graphics are
// destroyed before their window.
Offscreen::~Offscreen() = default;

Image Offscreen::Capture() {
    Image picture;
    _graphics->Capture(picture);
    return picture;
}

DrawStats Offscreen::Measure() {
    Image picture;
    // This first drawing is not counted; it pays for what is done only once.
    _graphics->Capture(picture);
    return _graphics->Capture(picture);
}

}  // namespace Ostrevan::inline Engine
