#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/setup/records/rectangle_data.h"
#include "battle/setup/records/unit_prefab.h"
#include "engine/ui/atlas.h"

namespace Ostrevan::Ingame::Setting {

// One wave of a schedule: how many monsters come, how fast, and which of them are special.
struct WaveNote {
    WaveNote() = default;
    explicit WaveNote(int mobCount) : spawnCount(mobCount) {}

    WeightedUnitPrefab specialMobs;
    bool specialMobIsBoss = false;
    int specialMobCountMin = 0;
    int specialMobCountMax = 0;
    int spawnCount = 0;
    float spawnInterval = 0;
    bool warning = false;
    float warningTime = 0;  // Relative to the wave's start: negative warns ahead of it.
    SpriteName warningSpriteName;

    OSV_FIELDS(specialMobs, specialMobIsBoss, specialMobCountMin, specialMobCountMax, spawnCount, spawnInterval,
               warning, warningTime, warningSpriteName)
};

// A wave schedule, as a spawner reads it. A list that a kind of schedule lacks is empty.
class ISpawnData {
public:
    virtual const WeightedUnitPrefab& GetMobPool() const = 0;
    virtual const SpawnPosDir* GetSpawnPosDir() const = 0;
    virtual bool DoesShareSpawnPosDir() const = 0;
    virtual std::span<const Handle<Node>> GetSpawnPosTrs() const = 0;
    virtual bool IsRandomSpawnPosTr() const = 0;
    virtual std::span<const WaveNote> GetWaveNotes() const = 0;
    // Entry i is the gap between note i - 1 and note i.
    virtual std::span<const float> GetWaveNoteTimes() const = 0;
    virtual bool HasWaveNoteInterval() const = 0;
    virtual float GetWaveNoteInterval() const = 0;
    virtual bool HasWaveNoteIntervalDec() const = 0;
    virtual float GetWaveNoteIntervalDec() const = 0;
    virtual float GetWaveNoteIntervalMin() const = 0;
    virtual std::span<const int> GetDoubleWaveIntervals() const = 0;
    virtual int GetLoopStartWaveNoteId() const = 0;
    virtual bool DoesPreferUnduplicatedSpawn() const = 0;

protected:
    ~ISpawnData() = default;
};

// The waves of a summoning unit, which come at an interval that may shrink.
struct SpawnData final : ISpawnData {
    WeightedUnitPrefab mobPool;
    SpawnPosDir spawnPosDir;
    bool shareSpawnPosDir = false;
    std::vector<WaveNote> waveNotes;
    float waveNoteInterval = 0;
    bool hasWaveNoteIntervalDec = false;
    float waveNoteIntervalDec = 0;
    float waveNoteIntervalMin = 0;
    std::vector<int> doubleWaveIntervals;
    int loopStartWaveNoteId = 0;  // Negative: the schedule runs once.
    bool preferUnduplicatedSpawn = false;

    OSV_FIELDS(mobPool, spawnPosDir, shareSpawnPosDir, waveNotes, waveNoteInterval, hasWaveNoteIntervalDec,
               waveNoteIntervalDec, waveNoteIntervalMin, doubleWaveIntervals, loopStartWaveNoteId,
               preferUnduplicatedSpawn)

    // Replaces the schedule by one looping wave of as many monsters as there are templates.
    void SetMobPrefabs(const std::vector<Handle<Node>>& prefabs, float waveInterval, bool preferUnduplicated);

    const WeightedUnitPrefab& GetMobPool() const override { return mobPool; }
    const SpawnPosDir* GetSpawnPosDir() const override { return &spawnPosDir; }
    bool DoesShareSpawnPosDir() const override { return shareSpawnPosDir; }
    std::span<const Handle<Node>> GetSpawnPosTrs() const override { return {}; }
    bool IsRandomSpawnPosTr() const override { return false; }
    std::span<const WaveNote> GetWaveNotes() const override { return waveNotes; }
    std::span<const float> GetWaveNoteTimes() const override { return {}; }
    bool HasWaveNoteInterval() const override { return true; }
    float GetWaveNoteInterval() const override { return waveNoteInterval; }
    bool HasWaveNoteIntervalDec() const override { return hasWaveNoteIntervalDec; }
    float GetWaveNoteIntervalDec() const override { return waveNoteIntervalDec; }
    float GetWaveNoteIntervalMin() const override { return waveNoteIntervalMin; }
    std::span<const int> GetDoubleWaveIntervals() const override { return doubleWaveIntervals; }
    int GetLoopStartWaveNoteId() const override { return loopStartWaveNoteId; }
    bool DoesPreferUnduplicatedSpawn() const override { return preferUnduplicatedSpawn; }
};

// The squad that a unit factory keeps filled.
struct SquadSpawnData {
    UnitPrefab unitPrefab;
    SpawnPosDir spawnPosDir;
    int spawnCount = 0;
    float spawnTime = 0;

    OSV_FIELDS(unitPrefab, spawnPosDir, spawnCount, spawnTime)
};

}  // namespace Ostrevan::Ingame::Setting
