/*
 * Draws one shop offer into a cell and forwards its clicks. Set copies the offer and the group's
 * settings first, because the drawing methods read those copies rather than their arguments.
 * ShowReward picks at most one reward label, and ShowCost picks at most one price button from the
 * cost type, keys, adverts and the player's state. Both also run without an offer, which is how
 * ShowEmpty clears them. UpdateCost repeats the price step alone as time passes.
 */
#include "outgame/shop/goods/goods_view_v2.h"

#include <array>

#include "core/tables/db_scroll.h"
#include "core/text/db_local.h"
#include "engine/base/format.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

using Kind = ShopRewardType;
using Cost = ShopCostType;

// Offers of these kinds get the group's icon offset and scale in UpdateIcon. A kind not listed
// here is drawn centred at full size.
bool IsBoxLike(Kind kind) {
    switch (kind) {
        case Kind::Energy:
        case Kind::Scroll:
        case Kind::Item:
        case Kind::Token:
        case Kind::StarterPack:
        case Kind::Month:
        case Kind::Package:
        case Kind::LimitedPackage:
        case Kind::GrowthPack: return true;
        default: return false;
    }
}

// The cost button of each way to pay, and its amount label.
struct Pay {
    // With a null button no price button is shown. A null amount hides the four plain amount
    // labels.
    ButtonHandler* button = nullptr;
    Label* amount = nullptr;
    bool enabled = true;
};

// An id of 0 or less yields an empty text, so a setting can leave a word out.
std::string Text(int localId) {
    return localId > 0 && DbLocal::instance() ? DbLocal::instance()->GetStr(localId) : std::string();
}

void ShowButton(ButtonHandler* button, bool shown, bool enabled) {
    SetActive(button, shown);
    // A hidden button keeps its old enabled state, which is set anew when it is next shown.
    if (button && shown) button->EnableButton(enabled);
}

}  // namespace

void GoodsViewV2::Set(const ShopItem* item, const SharedInfo& sharedInfo, int discountNumber, bool ignoreAd) {
    _sharedInfo = sharedInfo;
    // An empty offer still leaves the cell visible, unlike HideView.
    if (!item || item->id <= 0) return ShowEmpty();

    _item = *item;
    _discountNumber = discountNumber;
    const DbShop_Record* row = _item->dbShop();
    for (auto [sprite, type] : {std::pair{_icon.get(), ShopSpriteType::Icon},
                                {_bg.get(), ShopSpriteType::Bg},
                                {_frame.get(), ShopSpriteType::Frame},
                                {_restTimeBg.get(), ShopSpriteType::RestTimeBg}}) {
        // ShowEmpty may have switched parts of this cell off, so they are switched on again for
        // the new offer.
        SetActive(sprite, true);
        DbShop_Record::SetSprite(sprite, row, type);
    }
    UpdateIcon();
    SetActive(_name, true);
    SetActive(_extra, true);
    DbShop_Record::SetLocalLabel(_name, row, DbShop_Local::name);
    DbShop_Record::SetStrLabel(_extra, row, DbShop_Str::extraText);

    ShowReward();
    ShowCost(ignoreAd);

    std::string sale;
    // The sale text alone decides the whole badge. Without one the sprites keep their old
    // pictures, but are hidden.
    const bool onSale = row && row->TryGetLocalStr(DbShop_Local::Text, sale) && !sale.empty();
    if (onSale) {
        SetText(_salesLabel, sale);
        DbShop_Record::SetSprite(_salesBg, row, ShopSpriteType::SalesBg);
        DbShop_Record::SetSprite(_salesFrame, row, ShopSpriteType::SalesFrame);
        DbShop_Record::SetSprite(_salesArrow, row, ShopSpriteType::SalesArrow);
    }
    for (Component* badge : std::initializer_list<Component*>{_salesLabel, _salesBg, _salesFrame, _salesArrow})
        SetActive(badge, onSale);

    for (ButtonHandler* info : {_detailHandler.get(), _infoHandler.get()}) {
        if (!info) continue;
        const bool hasInfo = DbShop::instance()->SetInfoButton(info->button.get(), _item->id, true, true, true);
        SetActive(info, hasInfo);
    }
    node()->SetActive(true);
}

void GoodsViewV2::ShowEmpty() {
    // Has to come before the two redraws below: with no offer the kind is None and the cost is -1,
    // so no reward label and no price button is chosen.
    _item.reset();
    _discountNumber = 0;
    for (Component* part : std::initializer_list<Component*>{_icon, _bg, _frame, _name, _extra}) SetActive(part, false);
    ShowReward();
    ShowCost(false);
    for (Component* part : std::initializer_list<Component*>{_salesLabel, _salesBg, _salesFrame, _salesArrow,
                                                             _detailHandler, _infoHandler})
        SetActive(part, false);
    if (_buttonHandler) _buttonHandler->EnableButton(false);
    node()->SetActive(true);
}

void GoodsViewV2::HideView() {
    _item.reset();
    _discountNumber = 0;
    node()->SetActive(false);
}

void GoodsViewV2::UpdateIcon() {
    if (!_icon) return;
    Vec2 position{0, 0};
    float scale = 1;
    if (_item && IsBoxLike(_item->rewardType())) {
        position = _sharedInfo.boxOffset;
        scale = _sharedInfo.boxScale;
    }
    // Position and scale are set outright, so repeated calls do not add up. With the default
    // settings a box-like icon stands at (20, 20) at 0.75, any other at (0, 0) at 1.
    _icon->MakePixelPerfect();
    _icon->node()->SetLocalPosition({position.x, position.y, 0});
    _icon->node()->SetLocalScale({scale, scale, scale});
}

// Decides on one label and its text first, then shows that label and hides the other three. Kinds
// that fall to the default, such as Package, show none of them.
void GoodsViewV2::ShowReward() {
    Label* picked = nullptr;
    std::string text;
    const RewardFigure* bundle = GetCachedReward();
    const Kind kind = rewardType();
    const auto amount = [&](Label* label, int value) {
        picked = label;
        text = FormatNumber(bundle ? value : 0, "N0");
    };
    // Reads the offer unchecked, which holds because the cases that call it need an offer: without
    // one the kind is None.
    const auto info = [&] {
        picked = _rewardText;
        const DbShop_Record* row = _item->dbShop();
        if (row) text = row->GetLocalStr(DbShop_Local::info);
    };
    switch (kind) {
        case Kind::Gold: amount(_rewardGold, bundle ? bundle->gold : 0); break;
        case Kind::Gem: amount(_rewardGem, bundle ? bundle->gem : 0); break;
        case Kind::Energy: amount(_rewardEnergy, bundle ? bundle->energy : 0); break;
        case Kind::DayShop:
            // A day-shop offer is named after its first scroll. With no cached scroll it falls
            // back to the offer's info text.
            if (bundle && !bundle->scrolls.empty()) {
                picked = _rewardText;
                text = DbScroll::instance()->GetLocalStr(bundle->scrolls.front().type, DbScroll_Local::name);
            } else {
                info();
            }
            break;
        case Kind::Revival:
        case Kind::Scroll:
        case Kind::Item:
        case Kind::Wyvel:
        case Kind::Token:
        case Kind::Buff:
        case Kind::StarterPack:
        case Kind::Month: info(); break;
        default: break;
    }
    for (Label* label : {_rewardText.get(), _rewardGem.get(), _rewardGold.get(), _rewardEnergy.get()}) {
        SetActive(label, label && label == picked);
        if (label && label == picked) SetText(label, text);
    }
    SetActive(_ad_remove, kind == Kind::GrowthPack);
}

// Works in three steps: `shown` settles the way to pay, the chain of branches turns it into a
// button with its text, and the waits and limits below decide whether that button is enabled. The
// first matching branch wins, so the month and growth pack states have to stand before the plain
// prices.
void GoodsViewV2::ShowCost(bool ignoreAd) {
    int shown = -1;
    int restTime = 0;
    int keysHeld = 0;
    _canGetByAd = false;
    if (_item) {
        shown = static_cast<int>(_item->costType());
        std::string keyName;
        AdType adType;
        // A key goes before an advert: when one can pay, the advert is not asked about and
        // _canGetByAd stays false. An unknown key name leaves the offer's own cost type.
        if (_item->CanGetByToken(keyName, keysHeld)) {
            if (keyName == "boxKey") shown = static_cast<int>(Cost::BoxKey);
            if (keyName == "goldKey") shown = static_cast<int>(Cost::GoldKey);
        } else {
            // The answer is kept even when `ignoreAd` leaves the normal price on show, and
            // `restTime` feeds the countdown further down.
            _canGetByAd = _item->CanGetByAd(adType, restTime);
            if (_canGetByAd && !ignoreAd) shown = static_cast<int>(Cost::Ad);
        }
    }
    if (_restCountLabel) _restCountLabel->node()->SetActive(false);
    std::string restDaysText;
    bool enabled = true;

    const User* user = CurrentUser();
    const DataMngr* data = DataMngr::instance();
    const Kind kind = rewardType();
    // False once a key or an advert has replaced the offer's cost type, which keeps the month and
    // growth pack branches from overriding that way to pay.
    const bool ownPrice = _item && shown == static_cast<int>(_item->costType());
    const Ad* slot = _item ? _item->ad() : nullptr;
    const auto showViewsLeft = [&] {
        // A slot with a single view gets no counter. The result tells whether the counter was
        // shown.
        if (!slot || slot->max() <= 1 || !_restCountLabel) return false;
        _restCountLabel->node()->SetActive(true);
        _restCountLabel->Localize({slot->canRestCount()});
        return true;
    };
    Pay pay;
    if (ownPrice && kind == Kind::Month && user && user->GetPremiumRestDays() > 0) {
        // While the month runs, the button only collects rewards: with 12 days left and 0 rewards
        // it is shown disabled beside the days.
        pay = {_costLocal, _costLocalText, user->GetMonthRewardCount() > 0};
        SetText(_costLocalText, FormatText(Text(_sharedInfo.getCountLocalId), user->GetMonthRewardCount()));
        restDaysText = GetRestDaysLabelText(user->GetPremiumRestDays());
    } else if (ownPrice && kind == Kind::Month && user && user->GetMonthRewardCount() >= 1) {
        // The days are over, but rewards not yet collected can still be fetched.
        pay = {_costLocal, _costLocalText, true};
        SetText(_costLocalText, FormatText(Text(_sharedInfo.getCountLocalId), user->GetMonthRewardCount()));
    } else if (ownPrice && kind == Kind::GrowthPack && user && !user->CanBuyGrowthPack()) {
        pay = {_costLocal, _costLocalText, true};
        SetText(_costLocalText, Text(_sharedInfo.getLocalId));
    } else if (shown == static_cast<int>(Cost::Gold)) {
        pay = {_costGold, _costGoldCount, true};
        DbShop_Record::SetFloatLabel(_costGoldCount, _item->dbShop(), DbShop_Float::cost);
    } else if (shown == static_cast<int>(Cost::Gem)) {
        int discount = 0;
        // Needs the discount button, a positive number and an amount from the offer, or else the
        // plain gem price is shown. A cost of 300 with a discount of 50 reads 300 before and 250
        // after.
        if (_costGem_discount && _discountNumber > 0 && _item->TryGetDiscountedAmount(_discountNumber, discount)) {
            pay = {_costGem_discount, nullptr, true};
            const float cost = _item->cost();
            SetActive(_costGemCount_beforeDiscount, true);
            SetActive(_costGemCount_afterDiscount, true);
            SetText(_costGemCount_beforeDiscount, FormatNumber(cost, "N0"));
            SetText(_costGemCount_afterDiscount, FormatNumber(cost - static_cast<float>(discount), "N0"));
        } else {
            pay = {_costGem, _costGemCount, true};
            DbShop_Record::SetFloatLabel(_costGemCount, _item->dbShop(), DbShop_Float::cost);
        }
    } else if (shown == static_cast<int>(Cost::Ad) && data && data->NoAd()) {
        // A player without adverts sees the free text instead of the advert button. Where views
        // are counted, the button also needs the slot to be ready for a reward.
        pay = {_costLocal, _costLocalText, true};
        SetText(_costLocalText, Text(_sharedInfo.freeLocalId));
        if (showViewsLeft()) pay.enabled = slot->canRewarded();
    } else if (shown == static_cast<int>(Cost::Ad) && _canGetByAd &&
               (_item->adType() == AdType::Box || _item->adType() == AdType::GoldBox)) {
        // These two advert types read as free, but only while the advert is available. Otherwise
        // the next branch shows the advert button disabled.
        pay = {_costLocal, _costLocalText, true};
        SetText(_costLocalText, Text(_sharedInfo.freeLocalId));
    } else if (shown == static_cast<int>(Cost::Ad)) {
        pay = {_costAd, nullptr, _canGetByAd};
        showViewsLeft();
    } else if (shown == static_cast<int>(Cost::BoxKey)) {
        pay = {_costKey, _costKeyCount, true};
        // The price is one key, so a player holding 3 reads 3/1.
        SetText(_costKeyCount, fmt::format("{}/1", keysHeld));
    } else if (shown == static_cast<int>(Cost::GoldKey)) {
        pay = {_costGoldKey, _costGoldKeyCount, true};
        SetText(_costGoldKeyCount, fmt::format("{}/1", keysHeld));
    }
    if (kind == Kind::Buff) {
        const RewardFigure* bundle = GetCachedReward();
        // For a buff the wait before it can be bought again replaces any advert wait. A wait of 1
        // or more disables the button, and a buff offer without buff data cannot be bought.
        if (!bundle || bundle->buffs.empty()) {
            enabled = false;
            restTime = 0;
        } else {
            restTime = data ? data->GetBuffBuyRestTime(bundle->buffs.front().type) : 0;
            enabled = restTime < 1;
        }
    }

    // One label serves two purposes: the days left of the month go before a countdown. An energy
    // offer that can be taken now hides its countdown.
    if (_restTimeLabel) {
        if (!restDaysText.empty()) {
            _restTimeLabel->node()->SetActive(true);
            _restTimeLabel->SetText(restDaysText);
        } else if (restTime > 0 && !(kind == Kind::Energy && pay.enabled)) {
            _restTimeLabel->node()->SetActive(true);
            _restTimeLabel->Set(restTime);
        } else {
            _restTimeLabel->node()->SetActive(false);
        }
    }

    bool usable = true;
    if (kind == Kind::Token) usable = user && user->CanGetCharacterToken();
    if (_restBuyCount) {
        // Of the values, 1 and up is shown, 0 means used up and disables the offer, and a negative
        // one sets no limit, as when there is no offer or user. The growth pack is exempt from the
        // 0, so its owned state can still be pressed.
        const int left = _item && user ? user->GetRestShopLimit(_item->id) : -1;
        _restBuyCount->node()->SetActive(left >= 1);
        if (left >= 1) _restBuyCount->Localize({left});
        if (left == 0 && kind != Kind::GrowthPack) usable = false;
    }

    // The price button obeys every check, while the cell's own button below follows `usable`
    // alone. A buff still waiting thus has a disabled price but a cell that can be clicked.
    enabled = enabled && pay.enabled && usable;
    // Goes through all the price buttons, so the one from the previous draw is switched off.
    for (ButtonHandler* button : CostButtons()) ShowButton(button, button && button == pay.button, enabled);
    for (Label* amount : {_costGemCount.get(), _costGoldCount.get(), _costKeyCount.get(), _costGoldKeyCount.get()})
        SetActive(amount, amount && amount == pay.amount);
    if (_buttonHandler) _buttonHandler->EnableButton(usable && _item);
}

void GoodsViewV2::UpdateCost(bool reset) {
    // A visible time label marks a price that still depends on time. Once the wait ends ShowCost
    // hides it, and these redraws stop unless the advert type asks for them.
    const bool timed = _restTimeLabel && _restTimeLabel->IsShown();
    // Relies on the order of the AdType values: Energy and those after it count.
    const bool byAd = _item && _item->adType() >= AdType::Energy;
    if (reset || timed || byAd) ShowCost(false);
}

// Joins the words with single spaces around the number. For 12 days with both words empty the
// result is just "12".
std::string GoodsViewV2::GetRestDaysLabelText(int restDays) const {
    std::string text;
    const auto word = [](int localId) { return Text(localId); };
    if (const std::string prefix = word(_sharedInfo.restDaysPrefixLocalId); !prefix.empty()) text = prefix + " ";
    text += std::to_string(restDays);
    if (const std::string postfix = word(_sharedInfo.restDaysPostfixLocalId); !postfix.empty()) text += " " + postfix;
    return text;
}

// Entries may be null. Drawing and click wiring both use this list, so a price button left out of
// it would be neither switched nor clickable through this class.
std::array<ButtonHandler*, 7> GoodsViewV2::CostButtons() const {
    return {_costAd.get(),   _costLocal.get(),   _costGem.get(), _costGem_discount.get(),
            _costGold.get(), _costGoldKey.get(), _costKey.get()};
}

void GoodsViewV2::SetClickHandler(int index, std::function<void(int)> onClicked) {
    if (_buttonHandler) _buttonHandler->SetClickHandler(index, std::move(onClicked));
}

void GoodsViewV2::SetDetailHandler(int index, std::function<void(int)> onClicked) {
    if (_detailHandler) _detailHandler->SetClickHandler(index, std::move(onClicked));
}

void GoodsViewV2::SetInfoHandler(int index, std::function<void(int)> onClicked) {
    if (_infoHandler) _infoHandler->SetClickHandler(index, std::move(onClicked));
}

void GoodsViewV2::SetBuyClickHandler(int index, std::function<void(int)> onClicked) {
    for (ButtonHandler* button : CostButtons()) {
        // Each button receives its own copy of the handler, so clicks keep working whichever one
        // ShowCost selects later.
        if (button) button->SetClickHandler(index, onClicked);
    }
}

void GoodsViewV2::SetClickHandler(std::function<void()> onClicked) {
    Outgame::SetClickHandler(_buttonHandler, std::move(onClicked));
}

void GoodsViewV2::SetBuyClickHandler(std::function<void()> onClicked) {
    for (ButtonHandler* button : CostButtons()) Outgame::SetClickHandler(button, onClicked);
}

Node* GoodsViewV2::GetParticleStartPos() const {
    // Falls back to the cell itself when it has no icon.
    return _icon ? _icon->node() : node();
}

}  // namespace Ostrevan::Outgame
