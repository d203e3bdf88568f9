#pragma once

#include "core/sound_control.h"
#include "outgame/collection/legacy/item_button.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

class ItemStatSet;

// The older item detail: name, level against the grade's highest, secondary stats, the scrolls and gold that the next
// level takes, and a level-up button that asks the data manager itself. Its owner binds the equip buttons.
class ItemInfo : public Component {
public:
    // Shows the item of the id again.
    void Set();
    void Set(int id);
    void Set(const std::shared_ptr<Item>& item);

    int id() const { return _id; }
    std::shared_ptr<Item> GetData() const;
    void SetChangeCallback(Callback callback) { _onChanged = std::move(callback); }

    void LevelUpButton();
    void LevelUpCallback(bool success);

    Handle<Button> equipButton, unequipButton;

    OSV_FIELDS(Optional(_item), Optional(_name), Optional(_level), Optional(_stats), Optional(_scrollIcon),
               Optional(_scrollName), Optional(_scrollCount), Optional(equipButton), Optional(unequipButton),
               Optional(_levelUpCost), Optional(_levelUpButton), Optional(_fx_levelUp), Optional(_sfx_levelUp))
    OSV_METHODS(LevelUpButton)

protected:
    void OnCreate() override;

private:
    Handle<ItemButton> _item;
    Handle<Label> _name, _level;
    Handle<ItemStatSet> _stats;
    Handle<Sprite> _scrollIcon;
    Handle<Label> _scrollName, _scrollCount;
    Handle<Label> _levelUpCost;
    Handle<Button> _levelUpButton;
    Handle<Tween> _fx_levelUp;  // Played after a level-up; the panel is shown again when it ends.
    Handle<SoundControl> _sfx_levelUp;

    int _id = -1;
    Callback _onChanged;
};

}  // namespace Ostrevan::Outgame
