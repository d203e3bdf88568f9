#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {

// Lets keys work the control on its node as a finger would: `keys` press its middle, and the four directions press it
// and drag by `reach`. As with a finger, nothing happens while the control is covered. A control that a screen opens
// with may ask for a `settle` time: a stroke of `keys` presses it only once it has stood uncovered that long, so that
// a key struck twice on the screen before, as its last button takes the first stroke, does not go through to it.
class KeyBinding : public Component {
public:
    using Keys = std::vector<std::string>;

    void Check(std::vector<std::string>& problems) const override;
    // Whether a key holds the control down now, as a finger would.
    bool Pressed() const { return _fingerId != 0; }

    Keys keys, up, down, left, right;
    float reach = 200;
    float settle = 0;  // seconds
    OSV_FIELDS(keys, up, down, left, right, reach, settle)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Press();
    bool Uncovered() const;
    void Settle();

    int _fingerId = 0;  // 0 while no key holds the control.
    Vec2 _pressPixel;
    Vec2 _pixel;
    // How long the control has stood uncovered; below 0 until a frame after it came in sight, since the frame that
    // brought it there may have been a long one of loading that nobody saw.
    float _settled = -1;
};

}  // namespace Ostrevan::inline Engine
