/*
 * Applies one action to a whole set of tweens through ForEach, which each public method calls with
 * its own small function. Enabling the node can rewind them and start them a frame later.
 */
#include "outgame/shell/widgets/tween_player.h"

#include "engine/scene/node.h"

namespace Ostrevan::Outgame {

void RewindTween(Tween* tween) {
    if (!tween) return;
    tween->Restart();
    tween->SetEnabled(false);
}

// An empty list is filled from the node on first use and then kept, so tweens added to the node
// later are not picked up.
void TweenPlayer::ForEach(void (*action)(Tween&)) {
    if (_tweens.empty()) std::ranges::copy(node()->GetComponents<Tween>(), std::back_inserter(_tweens));
    for (Tween* tween : _tweens) {
        if (tween) action(*tween);
    }
}

void TweenPlayer::Rewind() {
    ForEach([](Tween& tween) {
        tween.ResetToBeginning();
        tween.SetEnabled(false);
    });
}

void TweenPlayer::Play() {
    ForEach([](Tween& tween) { tween.PlayForward(); });
}

void TweenPlayer::RewindAndPlay() {
    ForEach([](Tween& tween) {
        tween.ResetToBeginning();
        tween.PlayForward();
    });
}

void TweenPlayer::RewindToForward() {
    ForEach([](Tween& tween) { RewindTween(&tween); });
}

void TweenPlayer::RewindAndPlayToForward() {
    ForEach([](Tween& tween) { tween.Restart(); });
}

void TweenPlayer::OnEnable() {
    if (!_skipRewindOnEnabled) Rewind();
    // The handle is kept so that OnDisable can call off a start that is still waiting.
    if (_playOnEnable) _waiting = StartStep(PlayNextFrame());
}

Task TweenPlayer::PlayNextFrame() {
    co_await NextFrame();
    Play();
}

}  // namespace Ostrevan::Outgame
