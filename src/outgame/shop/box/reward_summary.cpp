/*
 * Lays a list of shown rewards out in the grid, one page a call. SetRewards fills the slots and
 * moves the caller's index past what it used; Show then switches the used slots on and the rest
 * off.
 */
#include "outgame/shop/box/reward_summary.h"

#include "engine/scene/node.h"

namespace Ostrevan::Outgame {

const std::vector<Handle<RewardSlot>>& RewardSummary::GetSlots() {
    // Without a grid nothing is stored, and the shared empty list below is answered instead.
    if (!_slots && _grid) {
        _slots.emplace();
        for (RewardSlot* slot : _grid->node()->GetComponentsInChildren<RewardSlot>(true)) {
            slot->Hide();
            _slots->emplace_back(slot);
        }
    }
    static const std::vector<Handle<RewardSlot>> kNone;
    return _slots ? *_slots : kNone;
}

// An entry that no panel can show is passed over and never comes back, so that a page never ends on a gap.
int RewardSummary::SetRewards(const RewardSlot::DataList* dataList, int& startDataIndex) {
    if (!dataList) return 0;
    const std::vector<Handle<RewardSlot>>& slots = GetSlots();
    const int count = dataList->GetCount();
    if (slots.empty()) {
        // With no slots the index jumps to the end, so a caller paging until the list runs out
        // still finishes.
        startDataIndex = count;
        return 0;
    }
    int lastFilled = -1;
    for (int position = 0; position < static_cast<int>(slots.size()); ++position) {
        RewardSlot* slot = slots[position].get();
        if (!slot) continue;
        if (startDataIndex >= count) return lastFilled + 1;
        // With three slots and the entries gold, energy, gem, gold, the second slot refuses energy
        // and takes the gem; the third takes the last gold, the index ends at 4 and the answer is
        // 3.
        while (!slot->SetSummary(dataList->GetData(startDataIndex))) {
            if (++startDataIndex >= count) return lastFilled + 1;
        }
        ++startDataIndex;
        lastFilled = position;
    }
    if (lastFilled < 0) startDataIndex = count;
    return lastFilled + 1;
}

int RewardSummary::Show(const RewardSlot::DataList* dataList, bool playTweens, int& startDataIndex) {
    if (!dataList || dataList->GetCount() == 0) return 0;
    const int used = SetRewards(dataList, startDataIndex);
    const std::vector<Handle<RewardSlot>>& slots = GetSlots();
    if (used == 0 || slots.empty()) return 0;
    for (int position = used - 1; position >= 0; --position) {
        if (RewardSlot* slot = slots[position].get()) slot->Show(playTweens);
    }
    // An earlier, fuller page may have left these slots on.
    for (int position = static_cast<int>(slots.size()) - 1; position >= used; --position) {
        if (RewardSlot* slot = slots[position].get()) slot->Hide();
    }
    node()->SetActive(true);
    if (_grid) _grid->Reposition();
    return used;
}

int RewardSummary::Show(const RewardSlot::DataList* dataList) {
    int start = 0;
    return Show(dataList, false, start);
}

void RewardSummary::Hide() {
    node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
