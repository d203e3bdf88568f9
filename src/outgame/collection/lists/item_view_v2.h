#pragma once

#include <functional>
#include <memory>
#include <unordered_set>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan {
class Base_Item;
class Item;
class DbItem_Record;
class DbGrade_Record;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

// The ids of the items that a list shows as new while it is open.
using NewItemSet = std::unordered_set<int>;

// One item: its icon and type on their grade backgrounds, its level, the badge of the card that wears it and the
// marks new, selected, selectable, grey and can-level-up. Every item picture of the collection screens is one.
//
// A cell never keeps the item record: a break-up, a compose or a cloud load may take the item out of the profile
// while the cell still shows it, so the cell keeps the id and asks the profile again.
class ItemViewV2 : public Component {
public:
    enum class LevelFormat : int32_t { LvCur, LvCurMax, Cur };

    int id() const { return _id; }
    // The profile's item of the shown id; none once the profile has let it go.
    std::shared_ptr<Item> GetData() const { return GetData(_id); }

    // Shows what the record holds now, and keeps only its id.
    void Set(const Item* item, NewItemSet* newItemSet, bool hideEquippedCard);
    void Set(const std::shared_ptr<Item>& item, NewItemSet* newItemSet, bool hideEquippedCard) {
        Set(item.get(), newItemSet, hideEquippedCard);
    }
    void Set(std::nullptr_t, NewItemSet* newItemSet, bool hideEquippedCard) {
        Set(static_cast<const Item*>(nullptr), newItemSet, hideEquippedCard);
    }
    void Set(int itemId, NewItemSet* newItemSet, bool hideEquippedCard = false);
    void Set(const Base_Item* item);
    void Set(const DbItem_Record* dbItem, int grade);
    void ShowLevel(int level, const DbGrade_Record* dbGrade);
    void ShowEquippedCard();
    void HideEquippedCard();
    bool UpdateNew(const Item* item, NewItemSet* newItemSet) const;
    void SetNew(bool on);
    void SetCanLevelUp(bool on);
    void SetSelectable(bool on);
    void SetSelected(bool on);
    void ShowEmpty();
    void HideView();

    void SetClickHandler(int index, std::function<void(int)> onClicked);
    void SetClickHandler(std::function<void()> onClicked);
    void SetButtonEnable(bool on);
    void SetScale(float scale);
    bool IsIconBgOn() const;

    bool hideIconBgIfEmpty = false;

    OSV_FIELDS(Optional(_scaleAnchor), Optional(_buttonHandler), Optional(_icon), Optional(_iconBg),
               Optional(_typeIcon), Optional(_typeIconBg), Optional(_levelLabel), _levelFormat,
               Optional(_equipped_card), Optional(_fx_new), Optional(_fx_selected), Optional(_fx_selectable),
               Optional(_fx_gray), Optional(_fx_canLevelUp), Optional(_blocked), hideIconBgIfEmpty, _keepItemNew,
               _clearItemNew)

private:
    static std::shared_ptr<Item> GetData(int id);

    Handle<Node> _scaleAnchor;
    Handle<ButtonHandler> _buttonHandler;
    Handle<Sprite> _icon, _iconBg, _typeIcon, _typeIconBg;
    Handle<Label> _levelLabel;
    LevelFormat _levelFormat = LevelFormat::LvCur;
    Handle<Sprite> _equipped_card;
    Handle<Node> _fx_new, _fx_selected, _fx_selectable, _fx_gray, _fx_canLevelUp;
    Handle<Node> _blocked;  // A hit box over the cell that swallows its touches.
    bool _keepItemNew = false;
    bool _clearItemNew = false;
    int _id = -1;
    // What the sprites and the badge show, so that a rebuild of an unchanged list builds no sprite names.
    const DbItem_Record* _shownRecord = nullptr;
    int _shownGrade = -1;
    int _badgeCardId = -1;
};

}  // namespace Ostrevan::Outgame
