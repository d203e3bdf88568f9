/*
 * Shows one slice of a sorted rune list. The row makes its buttons once, on the first set-up that
 * has a grid and a maker; later set-ups only move its start index. Showing and hiding then reuse
 * those buttons.
 */
#include "outgame/collection/legacy/rune_button_group.h"

#include <algorithm>

namespace Ostrevan::Outgame::Legacy {

void RuneButtonGroup::RuneData::AddToSortedList(std::vector<RuneData>& list) const {
    const auto larger =
        std::find_if(list.begin(), list.end(), [this](const RuneData& listed) { return listed.rune_id > rune_id; });
    list.insert(larger, *this);
}

void RuneButtonGroup::Set(int startRuneIndex, const RuneButtonMaker& runeButtonMaker) {
    _startRuneIndex = startRuneIndex;
    if (_hasRunes || !_grid || !runeButtonMaker) return;
    _hasRunes = true;
    for (int index = 0; index < RuneButtonCount; ++index) {
        if (RuneButton* button = runeButtonMaker(_grid, node())) _runes.emplace_back(button);
    }
    _grid->Reposition();
}

void RuneButtonGroup::ShowRunes(const std::vector<RuneData>& runeDatas, bool reset) {
    if (_runes.empty()) return;
    const int count = static_cast<int>(runeDatas.size());
    // A row that starts past the end hides whole, which is how rows left over from a longer list
    // disappear.
    if (_startRuneIndex >= count) return HideRunes();
    for (int index = 0; index < std::ssize(_runes); ++index) {
        RuneButton* button = _runes[index];
        if (!button) continue;
        const int dataIndex = _startRuneIndex + index;
        // With 10 entries, start 8 and 4 buttons, the first two show entries 8 and 9 and the last
        // two are emptied.
        if (dataIndex >= count) {
            button->Set(-1);
            continue;
        }
        const RuneData& data = runeDatas[dataIndex];
        // Without a reset, a button that already shows the rune is not set again, so it keeps its
        // selection mark.
        if (reset || button->id() != data.id) button->Set(data.id);
        button->SetNew(data.isNew);
    }
    node()->SetActive(true);
}

void RuneButtonGroup::HideRunes() {
    for (const Handle<RuneButton>& button : _runes) {
        if (button) button->Set(-1);
    }
    node()->SetActive(false);
}

RuneButton* RuneButtonGroup::GetFirstActiveButton() const {
    if (_runes.empty() || !node()->IsActive()) return nullptr;
    RuneButton* first = _runes.front();
    return first && first->node()->IsActive() ? first : nullptr;
}

}  // namespace Ostrevan::Outgame::Legacy
