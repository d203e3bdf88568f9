#pragma once

#include "engine/scene/node.h"

namespace Ostrevan::Outgame {

// Plays by being shown. Once hidden, by a parent too, it stays hidden.
class TweenActive : public Component {
public:
    void Play() { node()->SetActive(true); }
    void Stop() { node()->SetActive(false); }

    bool autoDeactivation = true;
    OSV_FIELDS(autoDeactivation)
    OSV_METHODS(Play, Stop)

private:
    void OnDisable() override {
        if (autoDeactivation) Stop();
    }
};

// Shows another node for as long as it is shown itself.
class ChainOn : public Component {
public:
    Handle<Node> target;
    OSV_FIELDS(target)

private:
    void OnEnable() override { SetActive(target, true); }
    void OnDisable() override { SetActive(target, false); }
};

// Shows some nodes a while after it is shown itself.
class ObjActivator : public Component {
public:
    void TurnOnOffGoArr(bool onOff);
    void ShowWithoutDelay();

    std::vector<Handle<Node>> goArr;
    float delay = 1;
    OSV_FIELDS(goArr, delay, _ignoreDelay)
    OSV_METHODS(ShowWithoutDelay)

private:
    void OnEnable() override;
    void OnDisable() override;
    Task ShowLater();

    bool _ignoreDelay = false;
    StepHandle _waiting;
};

}  // namespace Ostrevan::Outgame
