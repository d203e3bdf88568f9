/*
 * Turns being covered or clear, frame by frame, into an alpha that eases both ways.
 */
#include "battle/ui/hud/give_way_fade.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/touch_receiver.h"

namespace Ostrevan::Ingame::UI {

// One touch or key part anywhere in the tree rules out the whole of it.
bool GiveWayFade::MayFade(const Node& node) {
    if (node.GetComponent<TouchReceiver>() || node.GetComponent<KeyBinding>()) return false;
    for (const Node* child : node.Children())
        if (child && !MayFade(*child)) return false;
    return true;
}

float GiveWayFade::Update(bool covered, float seconds) {
    seconds = std::max(seconds, 0.0f);
    // A covered frame restarts the wait, so gaps shorter than kHold keep it fading.
    _clearFor = covered ? 0 : _clearFor + seconds;
    const bool fading = covered || _clearFor < kHold;
    const float step = seconds / kEase;
    _toward = std::clamp(_toward + (fading ? step : -step), 0.0f, 1.0f);
    return alpha();
}

float GiveWayFade::alpha() const {
    // Halfway, 0.5 eases to 0.5, which gives an alpha of 0.575.
    const float eased = _toward * _toward * (3 - 2 * _toward);
    return 1 - (1 - kFaded) * eased;
}

}  // namespace Ostrevan::Ingame::UI
