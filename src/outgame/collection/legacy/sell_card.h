#pragma once

#include <optional>

#include "outgame/collection/legacy/card_button.h"
#include "outgame/shell/widgets/sprite_particle_system.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame::Legacy {

// The effect of a card sold from a card grid: it empties the sold card's cell and hands out two callbacks, one that
// closes the gap in the grid and one for the effect's end. Each runs once, even when the effect is cut short.
class SellCard : public Component {
public:
    void Play(CardButton* cardButton, int tokenId, int tokenCount, Callback repositionCardGrid, Callback onFinished);
    void RepositionCardGrid();
    void OnFinished();
    void Hide();

    OSV_FIELDS(Optional(_particle), _particleParam)
    OSV_METHODS(RepositionCardGrid, OnFinished, Hide)

private:
    Handle<SpriteParticleSystem> _particle;
    std::optional<SpriteParticleSystem::ParticleParam> _particleParam;
    Callback _repositionCardGrid;
    Callback _onFinished;
};

}  // namespace Ostrevan::Outgame::Legacy
