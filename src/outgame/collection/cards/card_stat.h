#pragma once

#include <functional>
#include <vector>

#include "core/tables/card_types.h"
#include "core/tooltip.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace Ostrevan {
class Card;
}

namespace Ostrevan::Outgame {

// One stat row of the older card panels: the unit's value and, beside it, what the items add.
class CardStat : public Component {
public:
    void Set(int cardDotCardId, UnitStatType statType, float unitStat, bool hasItemStat, float itemStat);
    void Show() { node()->SetActive(true); }
    void Hide() { node()->SetActive(false); }
    bool IsTooltipOn() const { return _tooltip && _tooltip->IsOn(); }
    void ShowTooltip(bool toLeft);
    void HideTooltip();

    Handle<Button> button;
    OSV_FIELDS(Optional(_icon), Optional(_baseNum), Optional(_plusNum), Optional(button), Optional(_tooltipAnchor),
               Optional(_tooltip))

private:
    Handle<Sprite> _icon;
    Handle<Label> _baseNum;
    Handle<Label> _plusNum;
    Handle<Node> _tooltipAnchor;
    Handle<Tooltip> _tooltip;
};

// The stat rows of an older card panel, under one grid.
class CardStatSet : public Component {
public:
    void SetClickHandler(const Object* mono, std::function<void(CardStat*)> onClick);
    void HideTooltips();
    // The rows are filled by their scene.
    void SetCard(int /*cardDotCardId*/, const Card* /*card*/) {}

    OSV_FIELDS(Optional(_grid))

private:
    void GatherStats();

    Handle<Grid> _grid;
    std::vector<Handle<CardStat>> _stats;
    bool _gathered = false;
};

}  // namespace Ostrevan::Outgame
