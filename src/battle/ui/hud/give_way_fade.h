#pragma once

namespace Ostrevan::inline Engine {
class Node;
}

namespace Ostrevan::Ingame::UI {

// How a read-only part of the HUD, as a counter in the top right corner, gives way to what the player watches: while
// something stands under it, it fades to a glimpse of itself, and once that has gone it waits a moment and comes back.
// It eases both ways, so that a unit crossing its edge back and forth makes it neither blink nor flicker.
class GiveWayFade {
public:
    // Of its own alpha, while something stands under it: no more than a glimpse, so that a gold box or a figure under
    // it is seen whole, and no ghost of an icon lies over it.
    static constexpr float kFaded = 0.15f;
    static constexpr float kEase = 0.25f;     // seconds, from full to faded and back
    static constexpr float kHold = 0.3f;      // seconds that it stays faded once nothing stands under it
    static constexpr float kGivenWay = 0.4f;  // of its own alpha: drawn so faint, it is seen through

    // Whether this part may give way at all: one that the player touches, or presses a key for, never does.
    static bool MayFade(const Node& node);

    // Steps on by `seconds`, with or without something under it, and gives the alpha to draw it at.
    float Update(bool covered, float seconds);
    float alpha() const;
    bool givenWay() const { return alpha() <= kGivenWay; }

private:
    float _toward = 0;        // 0 at full, 1 faded, before the easing
    float _clearFor = kHold;  // seconds since the last thing under it went
};

}  // namespace Ostrevan::Ingame::UI
