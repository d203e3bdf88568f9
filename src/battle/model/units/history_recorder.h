#pragma once

#include <array>
#include <cstdint>

#include "battle/model/common/pooled.h"

namespace Ostrevan::Ingame::Model {

// The small key under which recorders know one life of a unit.
class HistoryUnit : public Pooled<HistoryUnit> {
public:
    static constexpr int NullKey = 0;

    int GetKey() const { return _key; }
    void SetKey(int key) { _key = key; }
    void Destroy() { ReturnToPool(); }

private:
    int _key = NullKey;
};

// A set of units: the ones that someone has already targeted, or that a piercing missile or a zone has already hit.
// It is a bit set over their keys, held as a chain of chunks that grows only as far as its highest key.
class HistoryRecorder : public LinkedListNode<HistoryRecorder> {
public:
    // The bits of 64 consecutive keys.
    class DataChunk : public LinkedListNode<DataChunk> {
    public:
        static constexpr int ByteCount = 8;
        static constexpr int ShiftForChunk = 6;
        static constexpr int IndexMask = 63;
        using Bytes = std::array<uint8_t, ByteCount>;

        void Reset() { _bytes = {}; }
        Bytes& GetBytes() { return _bytes; }

    private:
        Bytes _bytes{};
    };

    static int GetChunkNumber(int index) { return index >> DataChunk::ShiftForChunk; }
    static void GetChunkByteNumber(int index, int& byteNumberInChunk, int& byteMask);

    void Record(const HistoryUnit* unit);
    void RecOnOff(int key, bool onOff);
    void RecOnOff(int chunkNumber, int byteNumberInChunk, int byteMask, bool onOff);
    bool IsRecorded(const HistoryUnit* unit);
    bool IsRecorded(int chunkNumber, int byteNumberInChunk, int byteMask);
    bool HasRecorded();
    void ClearRecord();
    DataChunk* GetChunk(int chunkNumber, bool makeIfNull);

    bool IsAssigned() const { return _assigned; }
    void SetAssigned();
    void SetChunkPool(LinkedListNodePool<DataChunk>* pool) { _chunkPool = pool; }
    // Where a destroyed recorder is counted until its maker takes it back.
    void SetReleaseCount(int* releaseCount) { _releaseCount = releaseCount; }
    void Destroy();

private:
    // Whether every bit is known to be clear, which spares a walk of the chunks.
    bool IsSurelyEmpty() const { return !_hasRecorded && !_badRecorded; }
    void NoteSetIn(DataChunk* chunk);

    // The fields fit in 64 bytes, the size of a cache line: a battle holds a recorder for every unit.
    int _chunkCount = 0;
    int _lastChunkNumber = 0;
    DataChunk* _chunkHead = nullptr;
    DataChunk* _lastChunk = nullptr;  // The one last found, and its number.
    // A recorder is mostly cleared with one key set, while its chain grows as far as the highest key of the battle,
    // so it remembers the chunk that bits were set in since it was last cleared, and clears only that one; bits set
    // in a second chunk send the clear down the whole chain.
    DataChunk* _setChunk = nullptr;
    bool _setElsewhere = false;
    bool _hasRecorded = false;
    bool _badRecorded = false;
    bool _assigned = false;
    LinkedListNodePool<DataChunk>* _chunkPool = nullptr;
    int* _releaseCount = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
