#pragma once

#include "battle/ui/panels/screen_parts.h"
#include "engine/base/format.h"

namespace Ostrevan::Ingame::UI {

// One gold box of a league battle: what it held, and whether it was opened.
class IngameResultBox : public Component {
public:
    void Set(int gold, bool check) {
        _checkedGold = check ? gold : 0;
        Parts::SetText(_gold, FormatNumber(gold, "N0"));
        SetActive(_check, check);
    }
    int GetCheckedGold() const { return _checkedGold; }

    OSV_FIELDS(Optional(_gold), Optional(_check))

private:
    Handle<Label> _gold;
    Handle<Node> _check;

    int _checkedGold = 0;
};

}  // namespace Ostrevan::Ingame::UI
