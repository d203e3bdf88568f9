#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/scene/task.h"
#include "outgame/shell/widgets/sprite_particle_system.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame::Legacy {

// A currency display that shows the gem counter or the rune-point counter. Rune points show while the owner asks for
// them, while any of their icons are still flying in, and for a second after the last one lands, so that the gain is
// seen arriving.
class GemRpointSwitch : public Component {
public:
    static constexpr float RunePointOffDelay = 1.0f;

    // A flight in progress; the address is the key.
    struct ResvKey {
        int runePointUp = 0;
    };
    using Key = std::shared_ptr<ResvKey>;

    void UpdateSwitch();
    void ShowGem();
    void ShowRunePoint();
    void ShowRunePoint(bool onOff);
    Key MakeRunePointResvKey(int runePointUp);
    void RemoveRunePointResvKey(const Key& key);
    void ApplyRunePointUp(const Key& key);
    // Flies the icons of a gain from `particleStartTr` into the counter; without a gain or particles both callbacks
    // run at once.
    void ShowRunePointParticle(int runePointUp, const Node* particleStartTr, Callback absorbOnStarted,
                               Callback absorbOnFinished);
    static int GetParticleCount(int amount);
    void AbsorbStarted(const Key& key, const Callback& absorbOnStarted);
    void AbsorbEnd(const Key& key, const Callback& absorbOnFinished);

    bool IsRunePointShown() const;
    bool runePointOn() const { return _runePointOn; }
    void SetRunePointOn(bool on) { _runePointOn = on; }

    OSV_FIELDS(_gemObjs, _runePointObjs, Optional(_particle), _particleParam)

protected:
    void OnDisable() override;

private:
    static void ObjsOnOff(const std::vector<Handle<Node>>& objs, bool onOff);
    Task CountRunePointTimer();

    std::vector<Handle<Node>> _gemObjs;
    std::vector<Handle<Node>> _runePointObjs;
    Handle<SpriteParticleSystem> _particle;
    std::optional<SpriteParticleSystem::ParticleParam> _particleParam;
    bool _runePointOn = false;
    std::optional<std::set<Key>> _runePointResvKeySet;
    bool _hasRunePointTimer = false;
    StepHandle _timer;
};

// What a pop-up over the counter asks of it: rune points while `on`, and the counter shown anew. A pop-up without a
// counter asks nothing.
inline void AskRunePoint(GemRpointSwitch* counter, bool on) {
    if (!counter) return;
    counter->SetRunePointOn(on);
    counter->UpdateSwitch();
}

}  // namespace Ostrevan::Outgame::Legacy
