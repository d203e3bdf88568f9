/*
 * Keeps the enabled listeners in order of enabling, so that when the current one is disabled the
 * one before it takes over, while the pause flag sits in a service of the current World, apart
 * from any listener.
 */
#include "engine/audio/audio_listener.h"

#include <vector>

#include "engine/scene/world.h"

namespace Ostrevan::inline Engine {
namespace {

std::vector<AudioListener*> enabledListeners;

struct Pause {
    bool isOn = false;
};

}  // namespace

AudioListener* AudioListener::Current() {
    return enabledListeners.empty() ? nullptr : enabledListeners.back();
}

bool AudioListener::paused() {
    return World::Current().Service<Pause>().isOn;
}

void AudioListener::SetPaused(bool paused) {
    World::Current().Service<Pause>().isOn = paused;
}

void AudioListener::OnEnable() {
    enabledListeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(enabledListeners, this);
}

}  // namespace Ostrevan::inline Engine
