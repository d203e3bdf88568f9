#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/scatter.h"
#include "engine/scene/time.h"

namespace Ostrevan::inline Engine {
namespace {

std::vector<AudioSource*> enabledSources;
std::size_t createdSources = 0;
std::uint32_t lastPlaying = 0;

}  // namespace

const std::vector<AudioSource*>& AudioSource::All() {
    return enabledSources;
}

// Room for every source that exists, so that a pooled one that is shown again allocates nothing.
void AudioSource::OnCreate() {
    enabledSources.reserve(++createdSources);
}

void AudioSource::OnDestroy() {
    --createdSources;
}

void AudioSource::OnEnable() {
    enabledSources.push_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    std::erase(enabledSources, this);
    Stop();
}

void AudioSource::Play(float delay) {
    if (!clip || !IsRunning()) return;
    _playing = ++lastPlaying;
    _detune = 1 + Scatter(_playing).Between(-pitchSpread, pitchSpread);
    _time = -delay;
    _startFrame = Time::FrameCount();
    _isPlaying = true;
}

bool AudioSource::IsHeld() const {
    return AudioListener::paused() && !ignoreListenerPause;
}

void AudioSource::OnUpdate() {
    // The time that a frame brings went by before anything that was started in it.
    if (!_isPlaying || IsHeld() || _startFrame == Time::FrameCount()) return;
    if (!clip) return Stop();
    _time += Time::RealDeltaTime() * (_time < 0 ? 1 : Speed());
    if (_time < clip->length()) return;
    if (!loop) return Stop();
    _time = std::fmod(_time, clip->length());
}

}  // namespace Ostrevan::inline Engine
