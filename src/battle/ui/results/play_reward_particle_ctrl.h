#pragma once

#include <optional>
#include <vector>

#include "battle/ui/panels/screen_parts.h"
#include "engine/scene/event.h"
#include "outgame/shell/widgets/sprite_particle_system.h"

namespace Ostrevan::Ingame::UI {

class IngameResultBox;
class PlayReward;

// Flies the gold of the opened boxes and the gems of level-ups into their reward slots, which count up as it arrives.
class PlayRewardParticleCtrl : public Component {
public:
    using ParticleParam = Outgame::SpriteParticleSystem::ParticleParam;

    // Each level that was gained has a slot of its own.
    struct GemSlot {
        Handle<PlayReward> slot;
        int gems = 0;
    };

    // What will fly, and so what the slots hold back.
    int GetGolds() const;
    int GetGems() const;
    void SetSlots(Handle<PlayReward> goldSlot, std::vector<GemSlot> gemSlots);
    static int GetParticleCount(int value) { return std::max(value / kValuePerIcon, 1); }

    void StartParticles();
    void AbsorbStarted(PlayReward* playReward, int rewardCount);
    void DoFinished() { _onFinished.Invoke(); }

    OSV_FIELDS(Optional(_particle), _goldParticleParam, _gemParticleParam, _boxs, Optional(_levelUpGemStartPos),
               _onFinished)
    OSV_METHODS(StartParticles)

private:
    static constexpr int kValuePerIcon = 10;
    static constexpr float kSecondsBetweenBoxes = 0.1f;

    void OnDisable() override { StopAllSteps(); }

    Task Spreading();
    void Spread(ParticleParam param, Node* from, PlayReward* slot, int value, Parts::Action onArrived);

    Handle<Outgame::SpriteParticleSystem> _particle;
    std::optional<ParticleParam> _goldParticleParam, _gemParticleParam;
    std::vector<Handle<IngameResultBox>> _boxs;
    Handle<Node> _levelUpGemStartPos;
    Event _onFinished;

    Handle<PlayReward> _goldSlot;
    std::vector<GemSlot> _gemSlots;
};

}  // namespace Ostrevan::Ingame::UI
