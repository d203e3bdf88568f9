#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {

// Lets keys work the control on its node as a finger would: `keys` press its middle, and the four directions press it
// and drag by `reach`. As with a finger, nothing happens while the control is covered.
class KeyBinding : public Component {
public:
    using Keys = std::vector<std::string>;

    void Check(std::vector<std::string>& problems) const override;
    // Whether a key holds the control down now, as a finger would.
    bool Pressed() const { return _fingerId != 0; }

    Keys keys, up, down, left, right;
    float reach = 200;
    OSV_FIELDS(keys, up, down, left, right, reach)

protected:
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Press();

    int _fingerId = 0;  // 0 while no key holds the control.
    Vec2 _pressPixel;
    Vec2 _pixel;
};

}  // namespace Ostrevan::inline Engine
