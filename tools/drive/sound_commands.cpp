/*
 * Registers a check that looks once at the audio sources as they stand, running no frames to wait
 * for a sound, and throws DriveError when it fails.
 */
#include "drive/sound_commands.h"

#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/audio/audio_source.h"

namespace Ostrevan::Driving {
namespace {

// Sounding now, past its delay and not muted.
bool IsHeard(const AudioSource& source) {
    // The clip test also lets ExpectSound read the clip's path unchecked.
    return source.isPlaying() && !source.mute && source.volume > 0 && source.time() >= 0 && source.clip;
}

// Something is heard; with a name, that sound.
void ExpectSound(Driver&, const Arguments& arguments) {
    const std::string wanted = arguments.Count() > 0 ? arguments.Text(0) : "";
    std::vector<std::string> heard;
    for (const AudioSource* source : AudioSource::All()) {
        if (!source || !IsHeard(*source)) continue;
        const std::string name(source->clip.path());
        // A name must equal the clip's whole path; part of it does not match.
        if (wanted.empty() || name == wanted) return;
        heard.push_back(name);
    }
    // Without a name, this is the only failure, since the first heard source returns.
    if (heard.empty()) throw DriveError("all is silent");
    throw DriveError(fmt::format("only {} is heard", fmt::join(heard, ", ")));
}

}  // namespace

void AddSoundCommands(Driver& driver) {
    driver.AddCommand("expect-sound", ExpectSound);
}

}  // namespace Ostrevan::Driving
