/*
 * Presents a defence stage's waves through the ISpawnData interface, so a reader of that interface
 * needs no knowledge of this type. Getters for data the stage has return views of the fields, and
 * those for features it lacks return fixed answers.
 */
#pragma once

#include "battle/setup/records/spawn_data.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::Setting {

// The waves of a defence stage, which come once, at listed gaps, around the stage's spawn points.
class DefenseWaveData : public Component, public ISpawnData {
public:
    WeightedUnitPrefab mobPool;
    std::vector<Handle<Node>> spawnPosTrs;  // One a note, unless drawn at random. Their scale is the spawn area.
    bool isRandomSpawnPosTr = false;
    std::vector<WaveNote> waveNotes;
    std::vector<float> waveNoteTimes;
    bool preferUnduplicatedSpawn = false;

    OSV_FIELDS(mobPool, spawnPosTrs, isRandomSpawnPosTr, waveNotes, waveNoteTimes, preferUnduplicatedSpawn)

    const WeightedUnitPrefab& GetMobPool() const override { return mobPool; }
    const SpawnPosDir* GetSpawnPosDir() const override { return nullptr; }
    bool DoesShareSpawnPosDir() const override { return false; }
    // This span and those below point into the vectors, so adding or removing elements can leave
    // an earlier span dangling.
    std::span<const Handle<Node>> GetSpawnPosTrs() const override { return spawnPosTrs; }
    bool IsRandomSpawnPosTr() const override { return isRandomSpawnPosTr; }
    std::span<const WaveNote> GetWaveNotes() const override { return waveNotes; }
    std::span<const float> GetWaveNoteTimes() const override { return waveNoteTimes; }
    // Gaps are listed one by one in waveNoteTimes, so there is no common interval, and the zeros
    // below carry no timing.
    bool HasWaveNoteInterval() const override { return false; }
    float GetWaveNoteInterval() const override { return 0; }
    bool HasWaveNoteIntervalDec() const override { return false; }
    float GetWaveNoteIntervalDec() const override { return 0; }
    float GetWaveNoteIntervalMin() const override { return 0; }
    std::span<const int> GetDoubleWaveIntervals() const override { return {}; }
    // No position in the list is -1, so no note is named as the start of a loop.
    int GetLoopStartWaveNoteId() const override { return -1; }
    bool DoesPreferUnduplicatedSpawn() const override { return preferUnduplicatedSpawn; }
};

}  // namespace Ostrevan::Ingame::Setting
