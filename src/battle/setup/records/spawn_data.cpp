/*
 * Fills a summoning unit's schedule from a plain list of templates; members not assigned here,
 * such as the interval decrease, keep their values.
 */
#include "battle/setup/records/spawn_data.h"

namespace Ostrevan::Ingame::Setting {

void SpawnData::SetMobPrefabs(const std::vector<Handle<Node>>& prefabs, float waveInterval, bool preferUnduplicated) {
    mobPool = {{prefabs}, {}, {}};
    waveNotes = {WaveNote(static_cast<int>(mobPool.prefabs.size()))};
    loopStartWaveNoteId = 0;
    waveNoteInterval = waveInterval;
    preferUnduplicatedSpawn = preferUnduplicated;
}

}  // namespace Ostrevan::Ingame::Setting
