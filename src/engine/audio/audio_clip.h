#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/asset.h"

namespace Ostrevan::inline Engine {

// A recorded sound. Fields hold it as an Asset<AudioClip>, by the name of its recipe.
struct AudioClip {
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    static std::string FileOf(std::string_view name);
    // As a WAV file, so that a baked sound can be tried in any player.
    std::string Serialize() const;

    // In seconds.
    float length() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate); }

    std::string name;
    int channels = 1;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;  // the channels take turns
};

}  // namespace Ostrevan::inline Engine
