#pragma once

#include <functional>
#include <vector>

#include "engine/ui/grid.h"
#include "outgame/collection/legacy/rune_button.h"

namespace Ostrevan::Outgame::Legacy {

// A row of the rune inventory: a fixed number of rune buttons that show the entries from its start index on.
class RuneButtonGroup : public Component {
public:
    // One rune of the inventory as listed.
    struct RuneData {
        RuneData(const Rune& rune, bool isNew) : id(rune.id), rune_id(rune.rune_id), isNew(isNew) {}

        // Before the first entry of a larger table id, so that equal ids keep their order.
        void AddToSortedList(std::vector<RuneData>& list) const;

        int id = -1;
        int rune_id = -1;
        bool isNew = false;
    };

    using RuneButtonMaker = std::function<RuneButton*(Grid* runeGrid, Node* groupTr)>;

    void Set(int startRuneIndex, const RuneButtonMaker& runeButtonMaker);
    void ShowRunes(const std::vector<RuneData>& runeDatas, bool reset);
    void HideRunes();
    RuneButton* GetFirstActiveButton() const;
    int GetRuneButtonCount() const { return static_cast<int>(_runes.size()); }
    int GetStartRuneIndex() const { return _startRuneIndex; }

    int RuneButtonCount = 4;
    OSV_FIELDS(RuneButtonCount, Optional(_grid))

private:
    Handle<Grid> _grid;
    int _startRuneIndex = 0;
    std::vector<Handle<RuneButton>> _runes;
    bool _hasRunes = false;
};

}  // namespace Ostrevan::Outgame::Legacy
