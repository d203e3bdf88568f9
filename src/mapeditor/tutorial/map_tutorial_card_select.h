#pragma once

#include <optional>
#include <vector>

#include "mapeditor/tutorial/map_tutorial.h"

namespace Ostrevan::Outgame {
class CardDetailMode;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Ingame::UseMap {

class WaveBaseCardSelect;

// Leads the player to fill the wave-base card wave and leave the selector. The selector tells it of every change;
// it does not wait as the panel's step.
class MapTutorialCardSelect : public MapTutorial {
public:
    // One card of the player's, as the start wave reads it.
    struct CardCost {
        int cardId = 0;
        int sp = 0;
        bool isMinion = false;
    };

    void StopTutorial() override;
    void PlayTutorial() override;

    // The wave the selector starts with: none for the boss's, else the player's minion cards within the budget, the
    // first that fits left out, three at most.
    std::optional<std::vector<int>> GetInitInWaveCardIds(bool forBoss, int maxSp) const;
    static std::optional<std::vector<int>> PickInitInWaveCardIds(const std::vector<CardCost>& cards, int maxSp);

    // Told by the selector.
    void SelectorChanged(bool deckAdded);
    void SelectorEnabled();
    void InitCardDetail(Outgame::CardDetailMode* cardDetail);
    void CardDetailDisabled();
    void SelectorDisabled();

    bool IsOn() const { return _on; }

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_selector))

private:
    static constexpr int MaxInitCards = 3;

    void UpdateArrow();

    Handle<WaveBaseCardSelect> _selector;
    bool _on = false;
    bool _deckAdded = false;
};

}  // namespace Ostrevan::Ingame::UseMap
