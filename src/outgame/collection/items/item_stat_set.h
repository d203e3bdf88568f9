#pragma once

#include <memory>
#include <vector>

#include "core/tables/card_types.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"

namespace Ostrevan {
class Item;
}

namespace Ostrevan::Outgame {

// The secondary-stat lines of the older item panel. Without labels of its own it takes its grid's children.
class ItemStatSet : public Component {
public:
    bool CanUpdate();
    // Hides the lines that the item has no stat for; it writes no text.
    void Set(const std::shared_ptr<Item>& item);
    static void SetLabel(Label* label, UnitStatType type, float value);

    OSV_FIELDS(Optional(_grid), Optional(_stats))

private:
    Handle<Grid> _grid;
    std::vector<Handle<Label>> _stats;
    bool _collected = false;
};

}  // namespace Ostrevan::Outgame
