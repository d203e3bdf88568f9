#pragma once

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/text/qel_localization.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan {
class Item;
}

namespace Ostrevan::Outgame {

class BuyButtonViewV2;
class ItemViewV2;

// The detail of one item: its cell, name, grade, main and secondary stats, what the next level costs, and the
// buttons to wear or take it off, level it up and break it up. It shows and asks; the screen's controller acts.
class ItemDetailViewV2 : public Component {
public:
    void SetClickHandlers(std::function<void()> equipUnequipClickHandler, std::function<void()> levelUpClickHandler,
                          std::function<void()> backClickHandler, std::function<void()> bgClickHandler,
                          std::function<void()> decomposeClickHandler);
    // The owned item of that instance id; none below 1.
    void Set(int id, std::unordered_set<int>* newItemSet, bool canEquipUnequip, bool onlyIfActive);
    void Set(const std::shared_ptr<Item>& item, std::unordered_set<int>* newItemSet, bool canEquipUnequip,
             bool onlyIfActive);
    void UpdateView(bool playItemLevelup);
    int id() const;
    std::shared_ptr<Item> GetData() const;
    void BackButtonOnOff(bool on);
    void Hide();
    void OnClickLevelup();
    // Shows a stat line: the stat's name followed by the value in the stat's own notation.
    static void ShowStatLine(Label* label, int statId, float value);

    OSV_FIELDS(Optional(_itemView), Optional(_nameLabel), Optional(_gradeLabel), Optional(_mainOptLabel),
               Optional(_mainOptPoint), Optional(_subOpts), Optional(_upgradeMatIcon), Optional(_upgradeMatLabel),
               Optional(_upgradeCost), Optional(_equipUnequipLabel), Optional(_equipUnequip),
               Optional(_levelUpButtonView), Optional(_levelUpLabel), Optional(_back), Optional(_background),
               Optional(_decompose), Optional(_fx_levelup), Optional(_fx_maxLevel), _equipLocalId, _unequipLocalId,
               _levelUpLocalId, _maxLocalId)

private:
    void OnCreate() override;
    void WriteDetails(const Item* item);
    void ClearDetails();
    void WriteButtons(const Item& item);

    Handle<ItemViewV2> _itemView;
    Handle<Label> _nameLabel, _gradeLabel, _mainOptLabel;
    Handle<Sprite> _mainOptPoint;
    std::vector<Handle<Label>> _subOpts;
    Handle<Sprite> _upgradeMatIcon;
    Handle<Label> _upgradeMatLabel;
    Handle<Label> _upgradeCost;
    Handle<QelLocalization> _equipUnequipLabel;
    Handle<ButtonHandler> _equipUnequip;
    Handle<BuyButtonViewV2> _levelUpButtonView;
    Handle<QelLocalization> _levelUpLabel;
    Handle<ButtonHandler> _back, _background, _decompose;
    Handle<Node> _fx_levelup;
    Handle<Node> _fx_maxLevel;  // The item must be composed to a higher grade before it levels further.
    int _equipLocalId = 1007;
    int _unequipLocalId = 1008;
    int _levelUpLocalId = 1006;
    int _maxLocalId = 1024;
    std::function<void()> _levelUpClickHandler;
    bool _canEquipUnequip = false;
};

}  // namespace Ostrevan::Outgame
