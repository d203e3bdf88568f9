#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Ostrevan::inline Engine {

class AudioSource;

// Makes the playing AudioSources heard. The game runs the same without one.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    // None when the machine has no sound.
    static std::unique_ptr<AudioDevice> Open();
    // One that sounds only into Render.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    // Once a frame: starts, stops and adjusts voices to match the sources.
    void Update();
    // Silences everything while the game is in the background.
    void SetSuspended(bool suspended);
    // The next stretch of a loopback device's sound, left and right in turn.
    std::vector<float> Render(int frames);

private:
    struct Voice {
        unsigned id = 0;
        std::uint32_t playing = 0;  // 0 when free
        bool isWanted = false;
        bool isHeld = false;
    };

    struct Buffer {
        Asset<AudioClip> clip;
        unsigned id;
    };

    static std::unique_ptr<AudioDevice> Create(void* device, const int* attributes);
    static void Adjust(Voice& voice, const AudioSource& source);
    void Start(Voice& voice, const AudioSource& source);
    unsigned BufferOf(const AudioSource& source);

    void* _device = nullptr;
    void* _context = nullptr;
    bool _isSuspended = false;
    std::vector<Voice> _voices;
    std::vector<Buffer> _buffers;
    std::vector<const AudioSource*> _waiting;
};

}  // namespace Ostrevan::inline Engine
