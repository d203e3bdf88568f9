/*
 * Fills the stat rows of a card panel and passes their clicks on. The card table picks the icon
 * and writes the numbers, so a row keeps no values of its own. A set finds its rows once, on the
 * first SetClickHandler, and HideTooltips works on that same list.
 */
#include "outgame/collection/cards/card_stat.h"

#include "core/tables/db_card.h"
#include "engine/scene/node.h"

namespace Ostrevan::Outgame {

void CardStat::Set(int cardDotCardId, UnitStatType statType, float unitStat, bool hasItemStat, float itemStat) {
    const DbCard* table = DbCard::instance();
    // The attack icon depends on the card as well; the other icons go by the stat number alone.
    if (statType == UnitStatType::Atk) {
        table->SetSprite(_icon, cardDotCardId, CardSpriteType::AtkType, 0);
    } else {
        table->SetSprite(_icon, CardSpriteType::StatType, static_cast<int>(statType));
    }
    table->SetStatLabel(_baseNum, cardDotCardId, statType, unitStat);
    if (_plusNum) {
        table->SetItemStatLabel(_plusNum, cardDotCardId, statType, itemStat);
        _plusNum->SetEnabled(hasItemStat);
    }
    node()->SetActive(true);
}

void CardStat::ShowTooltip(bool toLeft) {
    if (!_tooltip || !_tooltipAnchor) return;
    _tooltip->SetPos(_tooltipAnchor->Position(), toLeft);
    _tooltip->Show(false);
}

void CardStat::HideTooltip() {
    if (_tooltip) _tooltip->Hide();
}

void CardStatSet::GatherStats() {
    // Runs once, so rows added under the grid later are not picked up.
    if (_gathered) return;
    _gathered = true;
    Node* root = _grid ? _grid->node() : node();
    for (CardStat* stat : root->GetComponentsInChildren<CardStat>(true)) _stats.emplace_back(stat);
}

void CardStatSet::SetClickHandler(const Object* mono, std::function<void(CardStat*)> onClick) {
    GatherStats();
    if (!onClick) return;
    for (CardStat* stat : _stats) {
        if (!stat || !stat->button) continue;
        Handle<CardStat> target = stat;
        // The handle is tested at the click, as the row may be gone by then.
        stat->button->onClick.Add(mono, [onClick, target] {
            if (target) onClick(target);
        });
    }
}

void CardStatSet::HideTooltips() {
    if (!_gathered) return;
    for (CardStat* stat : _stats) {
        if (stat) stat->HideTooltip();
    }
}

}  // namespace Ostrevan::Outgame
