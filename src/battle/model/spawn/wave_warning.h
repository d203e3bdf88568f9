#pragma once

#include "battle/setup/records/spawn_data.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// Walks a wave schedule ahead of its spawner, to show each wave's warning at its time.
class WaveWarning : public LinkedListNode<WaveWarning> {
public:
    // None when the schedule has no warning.
    static WaveWarning* Make(const Setting::ISpawnData* data, LinkedListNodePool<WaveWarning>& pool);

    // Whether a warning is pending or due.
    bool Set(const Setting::ISpawnData* data);
    void UpdateNextWarningStartTime(float curTime, bool reset);
    void UpdateTimer(float time);
    void UpdateView();
    bool HasNextWarning() const { return _hasNextWarning; }
    void Clear() { _data = nullptr; }

private:
    float GetStepTo(int noteId) const;

    const Setting::ISpawnData* _data = nullptr;
    bool _hasNextWarning = false;
    int _nextWarningNoteId = 0;
    float _nextWarningStartTime = 0;  // In the spawner's time.
    bool _badView = false;
    int _lastWarningNoteId = 0;
    float _warningTimeOffset = 0;
};

}  // namespace Ostrevan::Ingame::Model
