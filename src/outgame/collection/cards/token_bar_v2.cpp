/*
 * Shows how many tokens a card has against a given need, as text and as a bar. Both Show forms end
 * in the first one, which also handles a missing card; the level-up effect is switched separately.
 */
#include "outgame/collection/cards/token_bar_v2.h"

#include <algorithm>

#include "core/tables/db_card.h"
#include "engine/base/format.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/card.h"

namespace Ostrevan::Outgame {

void TokenBarV2::Show(int maxCount, const Card* card) {
    if (!card) return Hide();
    DbCard::instance()->SetSprite(_icon, card->card_id, CardSpriteType::Token, 0);
    if (maxCount < 1) {
        SetActive(_countMax, true);
        SetActive(_countLabel, false);
        SetValue(_bar, 1);
    } else {
        const int count = card->GetTokenCount();
        SetActive(_countMax, false);
        SetActive(_countLabel, true);
        SetText(_countLabel, FormatNumber(count, "N0") + "/" + FormatNumber(maxCount, "N0"));
        // The cast avoids whole-number division: 5 of 20 fills 0.25, not 0. With 30 of 20 the text
        // reads 30/20 while the bar stops at 1.
        SetValue(_bar, count < 1 ? 0.0f : std::clamp(static_cast<float>(count) / maxCount, 0.0f, 1.0f));
    }
    node()->SetActive(true);
}

void TokenBarV2::Show(const Card* card) {
    // Without a card the 0 is never read, as the other form hides the bar first.
    Show(card ? card->levelUpToken() : 0, card);
}

void TokenBarV2::ShowCanLevelUpFx(bool onOff) {
    SetActive(_canLevelUpFx, onOff);
}

void TokenBarV2::Hide() {
    node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
