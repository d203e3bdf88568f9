#pragma once

#include <functional>

#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

class CardComposeViewV2;
class CardViewV2;
class ItemComposeViewV2;
class ItemViewV2;

// The compose screen. Its item face raises an item a grade with two materials of the same type and grade; its card
// face mixes two Wyvel cards of one grade into a new one. It keeps the mode, asks before levelled materials are used
// up, and hands the requests to the outgame controller.
class ComposeCtrlV2 : public IModeCtrlV2 {
public:
    enum class Mode : int32_t { None, Item, ItemAsk, ItemResult, Card, CardResult, Size };

    struct Args {
        Handle<ItemComposeViewV2> viewForItem;
        Handle<CardComposeViewV2> viewForCard;
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;
        std::function<void(int mainId, int materialId1, int materialId2)> composeItem;
        std::function<void(int cardId1, int cardId2)> composeCard;
    };

    explicit ComposeCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override;
    bool Resume() override;
    void OnBackClicked() override;
    // Only the two faces, `Item` and `Card`, can be entered.
    bool Enter(Mode mode);

    void OnComposeItemResponse(bool success, int itemId);
    void OnComposeCardResponse(bool success, int cardId);

    bool ShowItemCompose();
    bool ShowCardCompose();
    void HideItemCompose();
    void HideCardCompose();
    void ShowItemResult(int itemId);
    void HideItemResult();
    void ShowCardResult(int cardId);
    void HideCardResult();
    void AskToComposeItem();
    void ComposeItem();
    void HideItemAsk();
    void ComposeCard();
    bool CanInput() const { return _on && _canClick && !_waitResponse; }

    void OnItemComposeClicked();
    void OnCardComposeClicked();
    void OnBgClicked();
    void OnItemSlotClicked(int slotIndex);
    void OnListedItemClicked(ItemViewV2* itemView);
    void OnCardSlotClicked(int slotIndex);
    void OnListedCardClicked(CardViewV2* cardView);

    Mode mode() const { return _mode; }

private:
    bool IsLocked() const { return _args.isLocked && _args.isLocked(); }

    Args _args;
    Mode _mode = Mode::None;
    bool _on = false;
    bool _canClick = false;  // No overlay lies above.
    bool _waitResponse = false;
};

}  // namespace Ostrevan::Outgame
