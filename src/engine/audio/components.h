#pragma once

namespace Ostrevan::inline Engine {

void RegisterAudioComponents();

}  // namespace Ostrevan::inline Engine
