#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/label.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan {
class Item;
}

namespace Ostrevan::Outgame {

class ItemDetailViewV2;
class ItemListV2;
class ItemSetViewV2;
class ItemViewV2;

// The item face of the compose screen: three picks (the main item and two materials), the list to pick from, the
// stats of the last touched pick, the gold price, the question asked before levelled materials are used up, and the
// upgraded item as the result. The compose controller decides when to ask and sends the request.
class ItemComposeViewV2 : public Component {
public:
    void SetClickHandlers(std::function<void()> composeClickHandler, std::function<void()> backClickHandler,
                          std::function<void()> bgClickHandler, std::function<void(int)> itemSlotClickHandler,
                          std::function<void(ItemViewV2*)> itemClickHandler, std::function<void()> filterClickHandler);
    // Both close the question and the result, so that the screen comes back with none of them open.
    void Show();
    void Hide();
    void ClearSelection();
    void Select(ItemViewV2* itemView);
    void Deselect(int slotIndex);
    std::shared_ptr<Item> GetSelectedItem(int slotIndex) const;
    // -1 shows no pick.
    void UpdateOnSelecting(int slotIndex);
    bool AskToCompose();
    void HideAsk();
    void OnComposeItemResponse(bool success, int itemId);
    bool ShowResult(int itemId);
    void HideResult();

    OSV_FIELDS(Optional(_itemSet), Optional(_itemList), Optional(_composeGuide), Optional(_itemOptRoot),
               Optional(_selected), Optional(_itemOpts), Optional(_selectNext), Optional(_compose),
               Optional(_composeCost), Optional(_back), Optional(_background), Optional(_itemAskRoot),
               Optional(_itemAskYes), Optional(_itemAskNo), Optional(_itemAskBackground), Optional(_itemDetail),
               Optional(_itemDetailOk))

private:
    void ShowStats(const Item& item, int slotIndex);

    Handle<ItemSetViewV2> _itemSet;
    Handle<ItemListV2> _itemList;
    Handle<Node> _composeGuide;  // While the touched slot is empty.
    Handle<Node> _itemOptRoot;
    std::vector<Handle<Node>> _selected;   // Marks the slot whose item is shown.
    std::vector<Handle<Label>> _itemOpts;  // The main stat, then the secondary ones.
    Handle<Node> _selectNext;
    Handle<ButtonHandler> _compose;
    Handle<Label> _composeCost;
    Handle<ButtonHandler> _back, _background;
    Handle<Node> _itemAskRoot;
    Handle<ButtonHandler> _itemAskYes, _itemAskNo, _itemAskBackground;
    Handle<ItemDetailViewV2> _itemDetail;
    Handle<ButtonHandler> _itemDetailOk;
};

}  // namespace Ostrevan::Outgame
