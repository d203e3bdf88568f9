/*
 * Registers the listener and the source as component types, both in a single RegisterComponents
 * call.
 */
#include "engine/audio/components.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/register_components.h"

namespace Ostrevan::inline Engine {

void RegisterAudioComponents() {
    RegisterComponents<AudioListener, AudioSource>();
}

}  // namespace Ostrevan::inline Engine
