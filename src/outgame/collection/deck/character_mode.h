#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Ostrevan::inline Engine {
class Grid;
class Label;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {

class CardDetailMode;
class DeckMode;
class TroopMode;

// The older character panel: the buttons to its deck, troop and boss panels, and a badge with the count of new cards.
class CharacterMode : public Component {
public:
    void UpdateWarning();
    // Refreshes the badge every second while the panel is enabled.
    Task Updating();

    OSV_FIELDS(Optional(modeSelectGrid), Optional(deckMode), Optional(troopMode), Optional(bossMode),
               Optional(cardDetail), Optional(newUnit), Optional(newBoss))

    Handle<Grid> modeSelectGrid;
    Handle<DeckMode> deckMode;
    Handle<TroopMode> troopMode, bossMode;
    Handle<CardDetailMode> cardDetail;
    Handle<Label> newUnit;  // The count of new cards.
    Handle<Label> newBoss;

private:
    void OnEnable() override;
    void OnDisable() override { _updating.Stop(); }

    StepHandle _updating;
};

}  // namespace Ostrevan::Outgame
