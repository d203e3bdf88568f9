/*
 * Null-tolerant lookups of shared curves and tweens, and the HUD's own random stream.
 */
#include "battle/ui/hud/hud_util.h"

#include "battle/setup/records/shared_system_data.h"
#include "engine/scene/world.h"

namespace Ostrevan::Ingame::UI {

namespace {

// A type of its own, by which the world's service lookup tells this stream from others.
struct HudStream {
    RandomStream stream;
};

Tweens ToHandles(const std::vector<Tween*>& tweens) {
    return {tweens.begin(), tweens.end()};
}

}  // namespace

RandomStream& HudRandom() {
    return World::Current().Service<HudStream>().stream;
}

const Curve* GetSharedCurve(int curveIndex) {
    // A negative index is settled before the shared data is asked for; with 3 curves, 0 to 2 give
    // one and 3 gives none.
    const Setting::SharedSystemData* shared = curveIndex < 0 ? nullptr : Setting::SharedSystemData::instance();
    return shared && curveIndex < std::ssize(shared->curves) ? &shared->curves[curveIndex] : nullptr;
}

Tweens OwnTweens(const Node* node) {
    return node ? ToHandles(node->GetComponents<Tween>()) : Tweens();
}

Tweens TweensInTree(const Node* node) {
    return node ? ToHandles(node->GetComponentsInChildren<Tween>(true)) : Tweens();
}

void RestartAll(const Tweens& tweens) {
    for (Tween* tween : tweens) Restart(tween);
}

}  // namespace Ostrevan::Ingame::UI
