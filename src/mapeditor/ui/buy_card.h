#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
class AudioSource;
class Button;
class Grid;
class Label;
class ScrollView;
class Arranger;
class Widget;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::UseMap {
class MapTutorialBuyTrap;
class TrapTooltip;
}  // namespace Ostrevan::Ingame::UseMap

namespace Ostrevan::Outgame {
class BuyConfirm;
class CardDetailMode;
class CardGet;
class CardGetShort;
class CardSpecialty;
class Popup;
template <class T>
class GridCtrl;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Outgame::Legacy {

// One cell of the purchase strip: a card or trap with its icon, name and cost.
class CardBuyButton : public Component {
public:
    int cardId() const { return _cardId; }
    void Set(bool forTrap, int cardId);
    void SetSelected(bool onOff);
    void SwitchSelected() { SetSelected(!_selected); }
    bool IsSelected() const { return _selected; }

    Handle<Button> buttonIcon;
    Handle<Button> buttonOk;
    Handle<Label> nameLabel;
    Handle<Label> spLabel;
    Handle<Grid> specialtyGrid;
    Handle<Node> selectedFx;

    OSV_FIELDS(Optional(buttonIcon), Optional(buttonOk), Optional(nameLabel), Optional(spLabel),
               Optional(specialtyGrid), Optional(selectedFx))

private:
    void SetSpecialties(int cardId);

    int _cardId = 0;
    std::vector<Handle<CardSpecialty>> _specialties;
    bool _hasSpecialties = false;
    bool _selected = false;
};

// The older purchase pop-up: a strip of every card or trap the shop offers that the player lacks. In purchase mode it
// buys the centred one; in trap-selection mode the player picks as many traps as the profile grants and they are
// requested one after another. The template fixes which list and which mode.
//
// While a request is out the strip's buttons are ignored; the cancel button still closes the pop-up, so that a
// request that never answers cannot trap the player in it.
class BuyCard : public Component {
public:
    using SuccessCallback = std::function<void(bool success)>;
    using Callback = std::function<void()>;

    static constexpr int Text_FullMinion = 116;

    void SetCallback(SuccessCallback buyCallback, Callback cancelCallback);
    void Show();
    void Hide();
    void ClickCancel();
    void OnClickSelectEnd();
    void ClickCard(int index);
    void ClickOk(int index);
    // The tutorial step attaches itself, and is told of the selection and of the end.
    void SetMapTutorial(Ingame::UseMap::MapTutorialBuyTrap* tutorial);
    Ingame::UseMap::MapTutorialBuyTrap* GetMapTutorial() const { return _mapTutorial.get(); }
    bool IsForTrap() const { return _forTrap; }
    bool IsByTrapSelect() const { return _byTrapSelect; }
    int GetSelectedCount() const { return _selectedCount; }

    void UpdateCards();
    void UpdateScroll();
    void UpdateSelectedCount();
    void MoveToCard(int index);
    void MakeCardButton(CardBuyButton* button, int index);
    void HideCardButton(CardBuyButton* button);
    void RequestSelectTrap(bool success, int nextCardBtnIndex);
    void BuyCardResponse(bool success);
    void OnScrollStart() { _scrolling = true; }
    void OnScrollEnd() { _scrolling = false; }

    OSV_FIELDS(_forTrap, _byTrapSelect, Optional(_popup), Optional(_scrollBg), Optional(_table),
               Optional(_centerOnChild), Optional(_prefab), _centerScale, Optional(_cancel), Optional(_count),
               Optional(_countWarning), Optional(_selectedSound), Optional(_cardDetail), Optional(_cardDetailPos),
               Optional(_trapTooltip), Optional(_selectEnd), Optional(_cardGet))
    OSV_METHODS(ClickCancel, OnClickSelectEnd, Show, Hide)

    BuyCard();
    ~BuyCard() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    CardBuyButton* CellAt(int index) const;
    std::vector<int> CollectOffer() const;
    void ShowTrapTooltip(const CardBuyButton* cell);
    void TellTutorialBuyCompleted();

    bool _forTrap = false;
    bool _byTrapSelect = false;
    Handle<Popup> _popup;
    Handle<Widget> _scrollBg;
    Handle<Arranger> _table;
    Handle<ScrollView> _centerOnChild;
    Handle<CardBuyButton> _prefab;
    float _centerScale = 1.5f;
    Handle<Button> _cancel;
    Handle<Label> _count;
    Handle<Node> _countWarning;
    Handle<AudioSource> _selectedSound;
    Handle<CardDetailMode> _cardDetail;
    Handle<Node> _cardDetailPos;
    Handle<Ingame::UseMap::TrapTooltip> _trapTooltip;
    Handle<Button> _selectEnd;
    Handle<CardGet> _cardGet;
    std::unique_ptr<GridCtrl<CardBuyButton>> _gridCtrl;
    int _centerIndex = -1;
    bool _badCenterIndex = true;
    bool _scrolling = false;
    float _minPosX = 0;
    bool _hasWidgetWidth = false;
    int _widgetWidth = 0;
    Handle<Node> _scrollTarget;
    SuccessCallback _buyCardCallback;
    Callback _onClickCancel;
    bool _clicked = false;
    int _selectedCount = 0;
    int _buyCardId = 0;
    Handle<Ingame::UseMap::MapTutorialBuyTrap> _mapTutorial;
};

// The buy button of the older card detail panel. Nothing sets it up in code; a template may wire it.
class CardDetailBuyButton : public Component {
public:
    using Callback = std::function<void()>;
    using SuccessCallback = std::function<void(bool success)>;

    void SetCardDotCardId(int cardDotCardId, Callback onClickBuy, SuccessCallback onBuyComplete);
    void ShowCost();
    void Hide();
    void OnClickButton();
    void BuyConfirmYes();
    void BuyConfirmNo();
    void BuyCardResponse(bool success);

    OSV_FIELDS(Optional(_button), Optional(_costLabel), _canPayColor, _cannotPayColor, Optional(_buyConfirm),
               Optional(_cardGet))
    OSV_METHODS(OnClickButton, BuyConfirmYes, BuyConfirmNo)

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Handle<Button> _button;
    Handle<Label> _costLabel;
    Color _canPayColor{1, 1, 1, 1};
    Color _cannotPayColor{1, 0.3f, 0.25f, 1};
    Handle<BuyConfirm> _buyConfirm;
    Handle<CardGetShort> _cardGet;
    int _cardDotCardId = -1;
    Callback _onClickBuy;
    SuccessCallback _onBuyComplete;
};

}  // namespace Ostrevan::Outgame::Legacy
