#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/collection/cards/card_detail_view_v2.h"
#include "outgame/collection/cards/card_main_skill_view_v2.h"
#include "outgame/collection/cards/card_set_view_v2.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

class CardListV2;

// The card face of the compose screen: two slots for Wyvel cards of one grade, the list to choose them from, the skill
// of the card in the current slot, and the result. The screen's controller asks the data manager to compose.
class CardComposeViewV2 : public Component {
public:
    void SetClickHandlers(Callback composeClickHandler, Callback backClickHandler, Callback bgClickHandler,
                          std::function<void(int)> cardSlotClickHandler,
                          std::function<void(CardViewV2*)> cardClickHandler,
                          std::function<void(bool)> filterClickHandler);
    void Show();
    void Hide();
    bool ShowResult(int cardId);
    void HideResult();
    void ClearSelection();
    void Select(CardViewV2* cardView);
    void Deselect(int slotIndex);
    void OnComposeCardResponse(bool success);
    std::shared_ptr<Card> GetSelectedCard(int slotIndex) const;

    OSV_FIELDS(Optional(_cardSet), Optional(_cardList), Optional(_composeGuide), Optional(_skillRoot),
               Optional(_selected), Optional(_skillIcon), Optional(_skillLevel), Optional(_skillName),
               Optional(_skillInfo), Optional(_selectNext), Optional(_compose), Optional(_back), Optional(_background),
               Optional(_cardDetail), Optional(_cardMainSkill), Optional(_cardDetailOk))

private:
    void UpdateView(int slotIndex);

    Handle<CardSetViewV2> _cardSet;
    Handle<CardListV2> _cardList;
    Handle<Node> _composeGuide;
    Handle<Node> _skillRoot;
    std::vector<Handle<Node>> _selected;  // A marker a slot.
    Handle<Sprite> _skillIcon;
    Handle<Label> _skillLevel, _skillName, _skillInfo;
    Handle<Node> _selectNext;
    Handle<ButtonHandler> _compose, _back, _background;
    Handle<CardDetailViewV2> _cardDetail;
    Handle<CardMainSkillViewV2> _cardMainSkill;
    Handle<ButtonHandler> _cardDetailOk;
};

}  // namespace Ostrevan::Outgame
