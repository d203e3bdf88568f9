#pragma once

#include "engine/ui/tween.h"

namespace Ostrevan::Outgame {

// Plays the tweens of its node as one.
class TweenPlayer : public Component {
public:
    void Rewind();
    void Play();
    void RewindAndPlay();
    // These first turn a tween that faces backward.
    void RewindToForward();
    void RewindAndPlayToForward();

    OSV_FIELDS(_playOnEnable, _skipRewindOnEnabled, _tweens)
    OSV_METHODS(Rewind, Play, RewindAndPlay, RewindToForward, RewindAndPlayToForward)

private:
    void OnEnable() override;
    void OnDisable() override { _waiting.Stop(); }
    Task PlayNextFrame();
    void ForEach(void (*action)(Tween&));

    bool _playOnEnable = false;
    bool _skipRewindOnEnabled = false;
    std::vector<Handle<Tween>> _tweens;  // Those of its node unless set.
    StepHandle _waiting;
};

// Back to its start, facing forward, and stopped.
void RewindTween(Tween* tween);

}  // namespace Ostrevan::Outgame
