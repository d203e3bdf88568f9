#include "mapeditor/ui/trap_area.h"

#include <algorithm>

namespace Ostrevan::Ingame::UseMap {

bool TrapArea::TrapIdToArea::HasTrapId(int id) const {
    return std::find(trapIds.begin(), trapIds.end(), id) != trapIds.end();
}

void TrapArea::Clear() {
    node()->SetActive(false);
}

// The later mappings win: a trap listed twice shows the picture of the last mapping that lists it.
void TrapArea::Set(int trapId) {
    if (trapId < 1 || _trapIdToArea.empty()) return Clear();
    for (int index = static_cast<int>(_trapIdToArea.size()) - 1; index >= 0; --index) {
        TrapIdToArea& mapping = _trapIdToArea[index];
        if (!mapping.HasTrapId(trapId)) {
            SetActive(mapping.area.get(), false);
            continue;
        }
        SetActive(mapping.area.get(), true);
        for (int before = 0; before < index; ++before) SetActive(_trapIdToArea[before].area.get(), false);
        node()->SetActive(mapping.area != nullptr);
        return;
    }
    node()->SetActive(false);
}

}  // namespace Ostrevan::Ingame::UseMap
