/*
 * Shares one indicator among holders by giving each a key that goes from made to waiting to on,
 * and back to free when hidden. Showing a key activates the node so that updates can run, and the
 * update turns the indicator on once a key's time has come.
 */
#include "outgame/shell/widgets/shared_obj_on_off.h"

#include "engine/scene/time.h"

namespace Ostrevan::Outgame {

using State = OnOffKey::State;

void OnOffKey::SetStartTime(float startDelay) {
    startTime = Time::SinceSceneLoad() + startDelay;
}

OnOffKey* SharedObjOnOff::MakeKey(bool withDelay, float delay) {
    const auto free = std::ranges::find(_keys, State::Free, &OnOffKey::state);
    // Freed keys are reused, and the list never moves its elements, so pointers already handed out
    // stay valid as it grows.
    OnOffKey& key = free == _keys.end() ? _keys.emplace_back() : *free;
    key.state = State::Made;
    key.SetStartTime(withDelay ? delay : 0);
    return &key;
}

void SharedObjOnOff::Show(OnOffKey* key) {
    if (!Owns(key) || key->state != State::Made) return;
    key->state = State::Waiting;
    node()->SetActive(true);
}

OnOffKey* SharedObjOnOff::Show(bool withDelay) {
    OnOffKey* key = MakeKey(withDelay, DefaultDelay);
    Show(key);
    return key;
}

void SharedObjOnOff::Hide(OnOffKey* key) {
    if (!Owns(key)) return;
    const State was = std::exchange(key->state, State::Free);
    // A key that was never shown changes nothing, and neither does one released while another is
    // on.
    if (was == State::Free || was == State::Made || Has(State::On)) return;
    SetActive(_obj, false);
    // The node stays active while a key waits, since its time is checked in OnUpdate.
    if (!Has(State::Waiting)) node()->SetActive(false);
}

void SharedObjOnOff::OnUpdate() {
    for (OnOffKey& key : _keys) {
        if (key.state != State::Waiting || Time::SinceSceneLoad() < key.startTime) continue;
        key.state = State::On;
        SetActive(_obj, true);
    }
}

bool SharedObjOnOff::Has(State state) const {
    return std::ranges::count(_keys, state, &OnOffKey::state) > 0;
}

bool SharedObjOnOff::Owns(const OnOffKey* key) const {
    // Only addresses are compared, so null or another indicator's key matches nothing.
    return std::ranges::any_of(_keys, [key](const OnOffKey& own) { return &own == key; });
}

}  // namespace Ostrevan::Outgame
