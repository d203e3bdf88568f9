#pragma once

namespace Ostrevan::inline Engine {

// The size of the picture in real pixels. Screen points have their origin at the bottom left.
class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    static float aspect() { return static_cast<float>(_width) / static_cast<float>(_height); }

    // Called by the window when it is resized, and by programs that have no window.
    static void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }

private:
    static inline int _width = 1920;
    static inline int _height = 1080;
};

}  // namespace Ostrevan::inline Engine
