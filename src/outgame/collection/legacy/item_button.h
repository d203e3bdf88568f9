#pragma once

#include <memory>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_receiver.h"
#include "engine/ui/tween.h"
#include "player/item.h"

namespace Ostrevan::Outgame {

// The older item cell: the grade picture stands for the item, with its level, the icons of its secondary stats, the
// badge of the card that wears it and the marks new, selected, blocked and rocking.
class ItemButton : public Component {
public:
    int id() const { return _id; }
    // The cached item, else the owned item of the id, which is then cached.
    std::shared_ptr<Item> GetData();

    void Set(const std::shared_ptr<Item>& item, bool showEquippedCard);
    void Set(int id, bool showEquippedCard);
    void ShowEmpty();

    void SetNew(bool on);
    void SetSelected(bool on);
    void SetBlocked(bool on);
    void ShowEquippedCard();
    void HideEquippedCard();
    void Rocking(bool on);

    Handle<Button> button;  // Its target visual stands for the item and is hidden in an empty cell.

    OSV_FIELDS(Optional(button), Optional(_grade), Optional(_level), Optional(_secondaries), Optional(_equipped_card),
               Optional(_fx_new), Optional(_fx_selected), Optional(_fx_blocked), Optional(_fx_rocking))

private:
    static std::shared_ptr<Item> GetData(int id);

    Handle<Sprite> _grade;
    Handle<Label> _level;
    std::vector<Handle<Sprite>> _secondaries;  // One for each secondary stat.
    Handle<Sprite> _equipped_card;
    Handle<Node> _fx_new, _fx_selected;
    Handle<HitBox> _fx_blocked;  // Swallows the clicks of a blocked cell.
    Handle<Tween> _fx_rocking;

    std::shared_ptr<Item> _item;
    int _id = -1;
};

}  // namespace Ostrevan::Outgame
