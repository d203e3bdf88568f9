#include "engine/audio/audio_listener.h"

#include <vector>

namespace Ostrevan::inline Engine {
namespace {

std::vector<AudioListener*> enabledListeners;
bool isPaused = false;

}  // namespace

AudioListener* AudioListener::Current() { return enabledListeners.empty() ? nullptr : enabledListeners.back(); }

bool AudioListener::paused() { return isPaused; }

void AudioListener::SetPaused(bool paused) { isPaused = paused; }

void AudioListener::OnEnable() { enabledListeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(enabledListeners, this); }

}  // namespace Ostrevan::inline Engine
