/*
 * Remembers a set of units as one bit per key, in a chain of pooled chunks. A key splits into a
 * chunk number, a byte and a mask, and GetChunk walks to the chunk, making it when a bit is to be
 * set. Two flags tell whether something is recorded or whether that must be looked up again, while
 * the notes on set chunks tell ClearRecord how much to wipe.
 */
#include "battle/model/units/history_recorder.h"

namespace Ostrevan::Ingame::Model {

void HistoryRecorder::GetChunkByteNumber(int index, int& byteNumberInChunk, int& byteMask) {
    // Index 21 within a chunk is byte 2 with mask 32.
    byteNumberInChunk = (index & DataChunk::IndexMask) / 8;
    byteMask = 1 << (index % 8);
}

void HistoryRecorder::Record(const HistoryUnit* unit) {
    if (unit) RecOnOff(unit->GetKey(), true);
}

void HistoryRecorder::RecOnOff(int key, bool onOff) {
    int byteNumber = 0;
    int byteMask = 0;
    GetChunkByteNumber(key, byteNumber, byteMask);
    RecOnOff(GetChunkNumber(key), byteNumber, byteMask, onOff);
}

void HistoryRecorder::RecOnOff(int chunkNumber, int byteNumberInChunk, int byteMask, bool onOff) {
    // Turning a key off makes no chunk, as a missing one holds no bits.
    DataChunk* chunk = GetChunk(chunkNumber, onOff);
    if (!chunk) return;
    uint8_t& byte = chunk->GetBytes()[byteNumberInChunk];
    if (onOff) NoteSetIn(chunk);
    byte = static_cast<uint8_t>(onOff ? byte | byteMask : byte & ~byteMask);
    _hasRecorded = byte != 0;
    // A byte that falls to 0 says nothing of the others, so HasRecorded has to look through the
    // chunks.
    _badRecorded = byte == 0;
}

bool HistoryRecorder::IsRecorded(const HistoryUnit* unit) {
    if (!unit) return false;
    int byteNumber = 0;
    int byteMask = 0;
    GetChunkByteNumber(unit->GetKey(), byteNumber, byteMask);
    return IsRecorded(GetChunkNumber(unit->GetKey()), byteNumber, byteMask);
}

bool HistoryRecorder::IsRecorded(int chunkNumber, int byteNumberInChunk, int byteMask) {
    if (IsSurelyEmpty()) return false;
    DataChunk* chunk = GetChunk(chunkNumber, false);
    return chunk && (chunk->GetBytes()[byteNumberInChunk] & byteMask);
}

bool HistoryRecorder::HasRecorded() {
    if (!_badRecorded) return _hasRecorded;
    _badRecorded = _hasRecorded = false;
    for (DataChunk* chunk = _chunkHead; chunk && !_hasRecorded; chunk = chunk->nextNode) {
        _hasRecorded = chunk->GetBytes() != DataChunk::Bytes{};
    }
    if (!_hasRecorded) {
        _setChunk = nullptr;
        _setElsewhere = false;
    }
    return _hasRecorded;
}

// Turning bits off does not undo these notes, so they may name too much but not too little.
void HistoryRecorder::NoteSetIn(DataChunk* chunk) {
    if (!_setChunk) {
        _setChunk = chunk;
    } else if (_setChunk != chunk) {
        _setElsewhere = true;
    }
}

void HistoryRecorder::ClearRecord() {
    if (IsSurelyEmpty()) return;
    if (_setElsewhere) {
        for (DataChunk* chunk = _chunkHead; chunk; chunk = chunk->nextNode) chunk->Reset();
    } else if (_setChunk) {
        // Bits were set in no other chunk, so one reset clears the record.
        _setChunk->Reset();
    }
    _setChunk = nullptr;
    _setElsewhere = false;
    _hasRecorded = _badRecorded = false;
}

// The walk starts from the chunk last found where it can, since a recorder is mostly asked about a few units at a time.
HistoryRecorder::DataChunk* HistoryRecorder::GetChunk(int chunkNumber, bool makeIfNull) {
    if (chunkNumber >= _chunkCount && !(makeIfNull && _chunkPool)) return nullptr;
    int number = 0;
    DataChunk** link = &_chunkHead;
    // The walk goes forward, so a lower number has to start from the head.
    if (_lastChunk && chunkNumber >= _lastChunkNumber) {
        number = _lastChunkNumber;
        link = &_lastChunk;
    }
    // Gaps are filled on the way: with one chunk in the chain, asking for number 3 makes 1, 2 and
    // 3.
    for (;; ++number, link = &(*link)->nextNode) {
        if (!*link) {
            *link = _chunkPool->MakeItem();
            (*link)->Reset();
            ++_chunkCount;
        }
        if (number == chunkNumber) break;
    }
    _lastChunk = *link;
    _lastChunkNumber = number;
    return _lastChunk;
}

void HistoryRecorder::SetAssigned() {
    _assigned = true;
    ClearRecord();
}

void HistoryRecorder::Destroy() {
    if (_assigned && _releaseCount) ++*_releaseCount;
    if (_chunkHead) _chunkPool->Add(std::exchange(_chunkHead, nullptr));
    _chunkCount = 0;
    _setChunk = nullptr;
    _setElsewhere = false;
    // Left in place, it would start the next walk in a chunk that was given back.
    _lastChunk = nullptr;
    _lastChunkNumber = 0;
    _hasRecorded = _badRecorded = _assigned = false;
}

}  // namespace Ostrevan::Ingame::Model
