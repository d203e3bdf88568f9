/*
 * Keeps a fixed pool of OpenAL sources in step with the playing AudioSources. Update first matches
 * voices to sources by playing number, then stops the voices that no source claimed, and last
 * hands free voices to the waiting sources. The sources keep the time themselves, so one that
 * finds no voice can still join later at the right place. Samples are uploaded once per clip into
 * buffers that stay until the device is destroyed.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr int kVoices = 64;
// A spatial sound keeps its full volume within this share of its range.
constexpr float kNearShare = 0.3f;
constexpr float kWidestPan = 0.45f;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    return Create(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              kLoopbackRate,
                              0};
    return Create(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Create(void* device, const int* attributes) {
    if (!device) return nullptr;
    auto audio = std::make_unique<AudioDevice>();
    audio->_device = device;
    ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes);
    audio->_context = context;
    // Returning drops `audio`, whose destructor closes the device and destroys the context, if
    // any; both must be stored before this point.
    if (!context || !alcMakeContextCurrent(context)) return nullptr;
    // Adjust works out the fading by distance itself, so OpenAL must not add its own.
    alDistanceModel(AL_NONE);
    audio->_voices.resize(kVoices);
    for (Voice& voice : audio->_voices) alGenSources(1, &voice.id);
    return audio;
}

AudioDevice::~AudioDevice() {
    // Sources go first, as OpenAL refuses to delete a buffer that is still attached to one.
    for (const Voice& voice : _voices) alDeleteSources(1, &voice.id);
    for (const Buffer& buffer : _buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    if (_context) alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(static_cast<ALCdevice*>(_device));
}

void AudioDevice::Update() {
    _waiting.clear();
    for (const AudioSource* source : AudioSource::All()) {
        if (!source->isPlaying() || !source->clip || source->time() < 0) continue;
        // Play takes a new number, so a source restarted in the middle no longer matches its old
        // voice; that voice is stopped below and the source waits for a free one.
        const auto voice = std::ranges::find(_voices, source->_playing, &Voice::playing);
        if (voice != _voices.end()) {
            voice->isWanted = true;
            // A held source keeps the voice it has, but one without a voice gets none until the
            // pause ends.
            Adjust(*voice, *source);
        } else if (!source->IsHeld()) {
            _waiting.push_back(source);
        }
    }
    for (Voice& voice : _voices) {
        // The first exchange clears the mark for the next frame; the second runs just for
        // unclaimed voices and frees them, so a voice that was already free is not stopped again.
        if (!std::exchange(voice.isWanted, false) && std::exchange(voice.playing, 0) != 0) alSourceStop(voice.id);
    }
    // Among equal priorities the one started first goes first. Priority orders just this queue: a
    // waiting source does not push out a voice that is already playing.
    std::ranges::sort(_waiting, {},
                      [](const AudioSource* source) { return std::pair(source->priority, source->_playing); });
    for (const AudioSource* source : _waiting) {
        const auto voice = std::ranges::find(_voices, 0u, &Voice::playing);
        if (voice != _voices.end()) Start(*voice, *source);
    }
}

void AudioDevice::SetSuspended(bool suspended) {
    if (std::exchange(_isSuspended, suspended) == suspended) return;
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(static_cast<ALCdevice*>(_device));
}

void AudioDevice::Start(Voice& voice, const AudioSource& source) {
    voice.playing = source._playing;
    // Update passes no held source here, so Adjust sees no change and leaves before it touches the
    // play state.
    voice.isHeld = false;
    alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(BufferOf(source)));
    alSourcef(voice.id, AL_SEC_OFFSET, source.time());
    Adjust(voice, source);
    alSourcePlay(voice.id);
}

void AudioDevice::Adjust(Voice& voice, const AudioSource& source) {
    float gain = source.mute ? 0 : std::max(source.volume, 0.0f);
    float pan = 0;
    if (const AudioListener* listener = AudioListener::Current(); listener && source.range > 0) {
        // Turned into the listener's own axes, so that x is the sideways distance.
        const Vec3 offset =
            Inverse(listener->node()->Rotation()) * (source.node()->Position() - listener->node()->Position());
        // With a range of 10 the full volume reaches to 3, and a distance of 6.5 gives (6.5 - 10)
        // / (3 - 10) = 0.5.
        gain *= InverseLerp(source.range, source.range * kNearShare, Length(offset));
        // With a range of 10, an x of 2 pans by 0.2, while 8 would give 0.8 and is held at 0.45.
        pan = Clamp(offset.x / source.range, -kWidestPan, kWidestPan);
    }
    alSourcef(voice.id, AL_GAIN, gain);
    alSourcef(voice.id, AL_PITCH, source.Speed());
    alSourcei(voice.id, AL_LOOPING, source.loop);
    // A point just ahead of OpenAL's default listener, moved sideways by the pan. OpenAL does not
    // place stereo buffers in space, so the pan is heard with mono clips alone.
    alSource3f(voice.id, AL_POSITION, pan, 0, -1);
    if (std::exchange(voice.isHeld, source.IsHeld()) == source.IsHeld()) return;

    // Playing a voice that has run out would start it again.
    ALint state = 0;
    alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
    if (voice.isHeld) alSourcePause(voice.id);
    if (!voice.isHeld && state == AL_PAUSED) alSourcePlay(voice.id);
}

unsigned AudioDevice::BufferOf(const AudioSource& source) {
    const AudioClip& clip = *source.clip;
    // The buffer's Asset keeps the clip alive, so its address cannot pass to another clip.
    const auto known = std::ranges::find(_buffers, &clip, [](const Buffer& buffer) { return buffer.clip.get(); });
    if (known != _buffers.end()) return known->id;
    Buffer& buffer = _buffers.emplace_back(source.clip);
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    return buffer.id;
}

std::vector<float> AudioDevice::Render(int frames) {
    // Two floats a frame, as OpenLoopback asks for stereo: 441 frames give 882 values.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(_device), samples.data(), frames);
    return samples;
}

}  // namespace Ostrevan::inline Engine
