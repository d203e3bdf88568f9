/*
 * Decides which of two counters a currency display shows and flies gains into it. Three conditions
 * keep the rune points up: the owner's flag, a non-empty set of flight keys and the countdown
 * after a landing. A gain with particles makes a key, which is given back once they are absorbed
 * and so starts the countdown. Disabling drops all three and returns to the gems.
 */
#include "outgame/collection/legacy/gem_rpoint_switch.h"

namespace Ostrevan::Outgame::Legacy {

void GemRpointSwitch::ObjsOnOff(const std::vector<Handle<Node>>& objs, bool onOff) {
    for (auto obj = objs.rbegin(); obj != objs.rend(); ++obj) {
        if (*obj) (*obj)->SetActive(onOff);
    }
}

bool GemRpointSwitch::IsRunePointShown() const {
    return _runePointOn || _hasRunePointTimer || (_runePointResvKeySet && !_runePointResvKeySet->empty());
}

void GemRpointSwitch::UpdateSwitch() {
    IsRunePointShown() ? ShowRunePoint() : ShowGem();
}

void GemRpointSwitch::ShowGem() {
    // One group goes off before the other comes on, so a node listed in both ends up active.
    ObjsOnOff(_runePointObjs, false);
    ObjsOnOff(_gemObjs, true);
}

void GemRpointSwitch::ShowRunePoint() {
    ObjsOnOff(_gemObjs, false);
    ObjsOnOff(_runePointObjs, true);
}

void GemRpointSwitch::ShowRunePoint(bool onOff) {
    _runePointOn = onOff;
    UpdateSwitch();
}

GemRpointSwitch::Key GemRpointSwitch::MakeRunePointResvKey(int runePointUp) {
    if (!_runePointResvKeySet) _runePointResvKeySet.emplace();
    Key key = std::make_shared<ResvKey>(ResvKey{runePointUp});
    _runePointResvKeySet->insert(key);
    UpdateSwitch();
    return key;
}

void GemRpointSwitch::RemoveRunePointResvKey(const Key& key) {
    // A key that is unknown or already removed ends here and cannot restart the countdown.
    if (!_runePointResvKeySet || !_runePointResvKeySet->erase(key)) return;
    // Hidden, nobody sees the counter change: no need to linger.
    if (!node()->IsActiveInTree()) return UpdateSwitch();
    // Stopping the earlier countdown makes the full delay run from the latest landing: flights
    // that end at 0.0 and 0.6 seconds keep the counter up until 1.6.
    StopAllSteps();
    _timer = StartStep(CountRunePointTimer());
}

Task GemRpointSwitch::CountRunePointTimer() {
    // Raised before UpdateSwitch, because the last key may have left the set already and the
    // display would flip to the gems during the delay.
    _hasRunePointTimer = true;
    UpdateSwitch();
    co_await Seconds(RunePointOffDelay);
    _hasRunePointTimer = false;
    UpdateSwitch();
}

void GemRpointSwitch::ApplyRunePointUp(const Key& /*key*/) {}

void GemRpointSwitch::ShowRunePointParticle(int runePointUp, const Node* particleStartTr, Callback absorbOnStarted,
                                            Callback absorbOnFinished) {
    if (runePointUp < 1 || !_particle || !_particleParam) {
        if (absorbOnStarted) absorbOnStarted();
        if (absorbOnFinished) absorbOnFinished();
        return;
    }
    // Made before the particles start, so the counter is showing while they fly. If the component
    // is gone when they report back, the caller's callbacks are not run.
    const Key key = MakeRunePointResvKey(runePointUp);
    const Handle<GemRpointSwitch> self(this);
    _particle->SpreadParticles(
        GetParticleCount(runePointUp), "", particleStartTr, &*_particleParam, {},
        [self, key, absorbOnStarted] {
            if (self) self->AbsorbStarted(key, absorbOnStarted);
        },
        [self, key, absorbOnFinished] {
            if (self) self->AbsorbEnd(key, absorbOnFinished);
        });
}

int GemRpointSwitch::GetParticleCount(int amount) {
    // Up to 10 each unit gets an icon; above that one icon stands for ten, rounded down: 10 gives
    // 10, 11 gives 1 and 57 gives 5.
    return amount <= 10 ? amount : amount / 10;
}

void GemRpointSwitch::AbsorbStarted(const Key& /*key*/, const Callback& absorbOnStarted) {
    if (const Callback callback = absorbOnStarted) callback();
}

void GemRpointSwitch::AbsorbEnd(const Key& key, const Callback& absorbOnFinished) {
    // The caller is told first, while the key still holds the rune points on display.
    if (const Callback callback = absorbOnFinished) callback();
    RemoveRunePointResvKey(key);
}

void GemRpointSwitch::OnDisable() {
    StopAllSteps();
    // The stopped countdown can no longer clear its own flag. A flight that lands later finds its
    // key gone and starts no new one.
    _hasRunePointTimer = false;
    _runePointOn = false;
    if (_runePointResvKeySet) _runePointResvKeySet->clear();
    ShowGem();
}

}  // namespace Ostrevan::Outgame::Legacy
