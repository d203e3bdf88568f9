#pragma once

#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/simple_dialogs.h"
#include "outgame/shell/widgets/sprite_particle_system.h"

namespace Ostrevan::Outgame {

// The pop-up for gained gems or gold. The counters count up only when its icons reach them.
class GemUp : public PopupOwner {
public:
    enum class UpType { None, GemUp, GoldUp };

    // 0 without the hub or a type.
    static ResvKey ResvUp(UpType upType, int addNum);
    static void ApplyUp(UpType upType, ResvKey key);
    static int GetParticleCount(int gem) { return gem < 11 ? gem : gem / 10; }

    void Set(int gem, Callback onClose) { Set(gem, ResvUp(_upType, gem), std::move(onClose)); }
    void Set(int gem, ResvKey gemUpKey, Callback onClose);
    void Play(int gem, Callback absorbOnStarted, Callback absorbOnFinished);
    void Click() { Hide(); }

    OSV_DERIVED_FIELDS(PopupOwner, _upType, Optional(_gemLabel), Optional(_particle), _particleParam)
    OSV_DERIVED_METHODS(PopupOwner, Click)

private:
    void OnDisable() override { Fire(_onClose); }

    UpType _upType = UpType::None;
    Handle<Label> _gemLabel;
    Handle<SpriteParticleSystem> _particle;
    std::optional<SpriteParticleSystem::ParticleParam> _particleParam;
    Callback _onClose;
};

}  // namespace Ostrevan::Outgame
