#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {
class TrailRenderer;
class WeaponTrail;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::View {

// Switches all the ribbons on a node and its children together. They are collected once, at creation.
class WeaponTrailCtrl : public Component {
public:
    void Init();
    // Starts fresh ribbons, without what a reused object drew before.
    void Activate();
    void Deactivate();
    void StopSmoothly(float fadeTime);

protected:
    void OnCreate() override;

private:
    std::vector<Handle<WeaponTrail>> _trails;
    std::vector<Handle<TrailRenderer>> _trailRenderers;
};

}  // namespace Ostrevan::Ingame::View
