#pragma once

#include <vector>

#include "core/tables/card_types.h"
#include "core/tables/db_trap.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "player/card.h"
#include "player/trap.h"

namespace Ostrevan::Outgame {

// One stat row of the acquired pop-up.
class CardGetStat : public Component {
public:
    void Show() { node()->SetActive(true); }
    void Hide() { node()->SetActive(false); }
    void SetTrapStat(TrapStatType statType, float stat);
    void SetCardStat(int cardDotCardId, UnitStatType statType, float stat);
    void SetCardLevel(int level);

    OSV_FIELDS(Optional(_icon), Optional(_nameLabel), Optional(_numLabel))

private:
    Handle<Sprite> _icon;
    Handle<Label> _nameLabel, _numLabel;
};

// The stat rows of the acquired pop-up: for a trap, what its next level raises.
class CardGetStatSet : public Component {
public:
    void SetTrap(const Trap* trap);
    // A card's rows are left as they are.
    void SetCard(const Card*) {}

    OSV_FIELDS(Optional(_grid), Optional(_stats))

private:
    // The rows under the grid, hidden ones too, unless the template lists them.
    void CollectStats();

    Handle<Grid> _grid;
    std::vector<Handle<CardGetStat>> _stats;
};

}  // namespace Ostrevan::Outgame
