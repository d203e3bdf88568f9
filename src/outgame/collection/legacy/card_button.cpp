/*
 * Draws one card cell, by two routes that share the same widgets and the fields _card, _id and
 * _card_id. The two-argument Set calls go through SetCardId and then add the marks, grade and
 * skill icons of the owned card. The one-argument Set calls and SetCardDotCardId settle the ids
 * first and then go through ShowCard, which picks a layout by card type and adds the stack count.
 * Showing a card clears the selection on either route, while the blocked and rocking marks stay
 * until their own calls change them.
 */
#include "outgame/collection/legacy/card_button.h"

#include "core/tables/db_card.h"
#include "core/tables/db_grade.h"
#include "engine/base/enum_names.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/legacy/legacy_util.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

std::shared_ptr<Card> CardButton::GetData() {
    // A cell emptied by Set has _id -1, for which the lookup below gives null.
    if (!_card) _card = GetData(_id);
    return _card;
}

std::shared_ptr<Card> CardButton::GetData(int id) {
    if (id < 1) return nullptr;
    DataMngr* data = DataMngr::instance();
    return data ? data->GetUserCard(id) : nullptr;
}

void CardButton::Set(int id, bool hideEmpty) {
    Set(GetData(id), hideEmpty);
}

void CardButton::Set(const std::shared_ptr<Card>& card, bool hideEmpty) {
    _card = card;
    if (!card) {
        _id = -1;
        // ShowEmptyCard ends by switching the node on, so hiding has to return before it.
        if (hideEmpty) return node()->SetActive(false);
        return ShowEmptyCard();
    }
    node()->SetActive(true);
    _id = card->id;
    // With noDetail false the grade, skill icons and marks are left for the lines below, which
    // know the owned card.
    SetCardId(card->card_id, false, false);
    node()->SetName(fmt::format("{} {} {}", EnumName(card->type()), card->card_id, card->id));

    if (card->isLeader()) {
        SetEquipped(true);
        HideGrade();
        HideSkillIcons();
    } else {
        SetEquipped(card->isEquipped());
        ShowGrade(card->grade);
        // Other types hide the row explicitly, since a reused cell may still show the icons of its
        // last card.
        card->isWyvel() || card->isBoss() ? ShowSkillIcons(card) : HideSkillIcons();
    }
    SetSelected(false);
    SetNew(card->isNew());
}

// _id and _card stay as they are, which Set relies on: it fills both before it calls this.
void CardButton::SetCardId(int card_id, bool off, bool noDetail) {
    if (card_id < 1) {
        _card_id = -1;
        return ShowEmptyCard();
    }
    _card_id = card_id;
    ShowCardIcon(card_id, off);
    ShowType(card_id);
    ShowAttackType(card_id);
    ShowSpCost(card_id, off);
    if (noDetail) {
        HideGrade();
        HideSkillIcons();
        SetEquipped(false);
        SetNew(false);
    }
    SetSelected(false);
}

void CardButton::ShowEmptyCard() {
    node()->SetName(std::string(EmptyName));
    HideCardIcon();
    HideType();
    HideLevel();
    HideGrade();
    HideAttackType();
    HideSkillIcons();
    HideSpCost();
    HideStack();
    HideTokenIcon();
    SetSelected(false);
    SetEquipped(false);
    SetNew(false);
    node()->SetActive(true);
}

void CardButton::ShowCardIcon(int card_id, bool off) {
    if (!button) return;
    // Kept after the first call. A target that is no Sprite gives null, and then only the button's
    // own sprite name is changed.
    if (!_icon) _icon = dynamic_cast<Sprite*>(button->target());
    const DbCard::Row row(card_id);
    const DbCard::Str column = off ? DbCard::Str::iconOff : DbCard::Str::icon;
    Asset<Atlas> atlas;
    const std::string name = row ? row->GetStrSpriteName(column, atlas) : "";
    if (_icon) DbCard::instance()->SetStrSprite(_icon, row, column);
    button->SetNormalSprite(name);
    ShowTarget(button, true);
}

void CardButton::ShowType(int card_id) {
    DbCard::instance()->SetSprite(_type, CardSpriteType::CardTypeBlack, DbCard::GetCardTypeInt(card_id));
}

void CardButton::ShowAttackType(int card_id) {
    DbCard::instance()->SetIntSprite(_attackType, card_id, DbCard::Int::atkType);
}

void CardButton::ShowSpCost(int card_id, bool grey) {
    DbSpriteUtil::SetSprite(_costBg, grey ? CostBgOffSpriteName : CostBgOnSpriteName);
    if (!_cost) return;
    _cost->SetText(DbCard_Record::GetSpStr(DbCard::instance()->GetInt(card_id, DbCard::Int::sp)));
    _cost->node()->SetActive(true);
}

void CardButton::ShowGrade(int grade) {
    DbGrade::instance()->SetStrSprite(_grade, grade, DbGrade::Str::icon_card);
}

void CardButton::ShowSkillIcons(const std::shared_ptr<Card>& card) {
    if (_skills) _skills->SetCard(card.get(), 0);
}

void CardButton::HideCardIcon() {
    ShowTarget(button, false);
}

void CardButton::HideType() {
    Outgame::SetEnabled(_type, false);
}

void CardButton::HideAttackType() {
    Outgame::SetEnabled(_attackType, false);
}

void CardButton::HideSpCost() {
    SetActive(_cost, false);
}

void CardButton::HideGrade() {
    Outgame::SetEnabled(_grade, false);
}

void CardButton::HideSkillIcons() {
    if (_skills) _skills->HideSkillIcons();
}

void CardButton::SetEquipped(bool on) {
    SetActive(_fx_equipped, on);
}

void CardButton::SetSelected(bool on) {
    SetActive(_fx_selected, on);
}

void CardButton::SetNew(bool on) {
    SetActive(_fx_new, on);
}

void CardButton::SetBlocked(bool on) {
    SetActive(_fx_blocked, on);
}

void CardButton::Rocking(bool on) {
    ShowRocking(_fx_rocking, on);
}

void CardButton::Set(const std::shared_ptr<Card>& cardInfo) {
    SetSelected(false);
    _card = cardInfo;
    if (!cardInfo) {
        SetNew(false);
        _card_id = _id = -1;
        _hasCardData = false;
        return ShowEmptyCard();
    }
    // The new mark of a shown card is left to the caller; Set(int) sets it after this returns.
    _card_id = cardInfo->card_id;
    _id = cardInfo->id;
    _hasCardData = true;
    ShowCard(cardInfo->type(), cardInfo->card_id, cardInfo->id, false, cardInfo);
}

void CardButton::Set(int cardDotId) {
    if (cardDotId < 0) {
        SetNew(false);
        SetSelected(false);
        _card = nullptr;
        _card_id = _id = -1;
        _hasCardData = false;
        return HideCard();
    }
    // GetCardData reads _id and _hasCardData, so both are set first. For an id of 7 that the user
    // does not own it gives null, and Set then shows the empty cell and puts _id back to -1.
    _id = cardDotId;
    _hasCardData = cardDotId != 0;
    const std::shared_ptr<Card> card = GetCardData();
    Set(card);
    SetNew(card && card->isNew());
}

void CardButton::SetCardDotCardId(int cardDotCardId, bool grey) {
    SetNew(false);
    SetSelected(false);
    _card = nullptr;
    _hasCardData = false;
    if (cardDotCardId < 1) {
        _card_id = _id = -1;
        return HideCard();
    }
    _card_id = cardDotCardId;
    // -1 marks a card without an instance: GetCardData then gives null, and the cell is drawn from
    // the table id alone.
    _id = -1;
    ShowCard(DbCard::GetCardType(cardDotCardId), cardDotCardId, -1, grey, nullptr);
}

std::shared_ptr<Card> CardButton::GetCardData() const {
    // Only the one-argument Set calls raise the flag, so a cell filled by Set(card, hideEmpty)
    // alone gets null here.
    if (!_hasCardData || _id < 1) return nullptr;
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    if (!user) return nullptr;
    // A fresh search on each call, so the result follows the user's present cards and not the
    // cached _card.
    for (const std::shared_ptr<Card>& card : user->cards) {
        if (card && card->id == _id) return card;
    }
    return nullptr;
}

void CardButton::ShowCard(CardType cardType, int cardDotCardId, int cardDotId, bool grey,
                          const std::shared_ptr<Card>& cardInfo) {
    switch (cardType) {
        case CardType::Leader: return ShowLeaderCard(cardDotCardId, cardDotId, grey, cardInfo);
        case CardType::Normal: return ShowMinionCard(cardDotCardId, cardDotId, grey, cardInfo);
        case CardType::Wyvel:
        case CardType::Boss: return ShowSkilledCard(cardType, cardDotCardId, cardDotId, grey, cardInfo);
    }
    ShowEmptyCard();
}

void CardButton::ShowLeaderCard(int cardDotCardId, int cardDotId, bool grey, const std::shared_ptr<Card>& cardInfo) {
    SetNameByTypeAndIds(CardType::Leader, cardDotCardId, cardDotId);
    ShowTypeIcon(CardType::Leader);
    ShowLevel(cardInfo ? cardInfo->level : 0);
    HideSpCost();
    // The leader is always in the deck.
    ShowEquippedFx(true);
    ShowCardIcon(cardDotCardId, grey);
    // A card that is not owned counts as level 0, which ShowStack raises to 1 before it looks up
    // the stack size.
    ShowStack(CardType::Leader, cardDotCardId, cardInfo ? cardInfo->level : 0);
    HideSkillIcons();
    node()->SetActive(true);
}

void CardButton::ShowMinionCard(int cardDotCardId, int cardDotId, bool grey, const std::shared_ptr<Card>& cardInfo) {
    SetNameByTypeAndIds(CardType::Normal, cardDotCardId, cardDotId);
    ShowTypeIcon(CardType::Normal);
    ShowLevel(cardInfo ? cardInfo->level : 0);
    ShowSpCost(cardDotCardId, grey);
    // Null cardInfo switches the mark off, so a card that is not owned does not show as in the
    // deck.
    ShowEquippedFx(cardInfo);
    ShowCardIcon(cardDotCardId, grey);
    ShowStack(CardType::Normal, cardDotCardId, cardInfo ? cardInfo->level : 0);
    HideSkillIcons();
    node()->SetActive(true);
}

void CardButton::ShowSkilledCard(CardType cardType, int cardDotCardId, int cardDotId, bool grey,
                                 const std::shared_ptr<Card>& cardInfo) {
    SetNameByTypeAndIds(cardType, cardDotCardId, cardDotId);
    ShowTypeIcon(cardType);
    ShowLevel(cardInfo ? cardInfo->level : 0);
    HideSpCost();
    ShowEquippedFx(cardInfo);
    ShowCardIcon(cardDotCardId, grey);
    ShowStack(cardType, cardDotCardId, cardInfo ? cardInfo->level : 0);
    ShowSkillIcons(cardDotCardId, cardInfo);
    node()->SetActive(true);
}

void CardButton::HideCard() {
    // Stack and skill icons are reset on their own too, so neither comes back from the last card
    // when the node is switched on again.
    HideStack();
    HideSkillIcons();
    node()->SetActive(false);
}

void CardButton::SetNameByTypeAndIds(CardType cardType, int cardDotCardId, int cardDotId) {
    node()->SetName(fmt::format("{} {} {}", static_cast<int>(cardType), cardDotCardId, cardDotId));
}

void CardButton::UpdateStack(CardType cardType, int cardDotCardId, int cardLevel) {
    ShowStack(cardType, cardDotCardId, cardLevel);
}

void CardButton::UpdateStack() {
    // Spares the search through the user's cards when the cell has no stack widgets.
    if (!cardStackText && !cardStack && !levelUpFx) return;
    const std::shared_ptr<Card> card = GetCardData();
    if (card) ShowStack(card->type(), card->card_id, card->level);
}

void CardButton::ShowStack(CardType cardType, int cardDotCardId, int cardLevel) {
    if (cardDotCardId < 1) {
        ShowTokenIcon(cardDotCardId);
        return HideStack();
    }
    const int max = Card::GetCardMaxStack(cardType, std::max(cardLevel, 1));
    int stack = 0;
    bool ready = false;
    // A maximum below 1 shows as MAX with a full bar. It also keeps ready false, so levelUpFx
    // stays off, and the division by max is skipped.
    if (max >= 1) {
        stack = Card::GetCardStack(cardDotCardId);
        ready = stack >= max;
    }
    // ready picks between token icon and levelUpFx: 3 of 10 gives the text 3/10, a bar at 0.3 and
    // a call for the token icon; 10 of 10 gives a full bar and levelUpFx.
    ready ? HideTokenIcon() : ShowTokenIcon(cardDotCardId);
    if (cardStackText) {
        cardStackText->SetText(max < 1 ? std::string("MAX") : fmt::format("{}/{}", stack, max));
        cardStackText->SetEnabled(true);
    }
    if (cardStack) {
        cardStack->SetValue(max < 1 ? 1.0f : static_cast<float>(stack) / static_cast<float>(max));
        cardStack->node()->SetActive(true);
        cardStack->Play();
    }
    SetActive(levelUpFx, ready);
}

void CardButton::HideStack() {
    Outgame::SetEnabled(cardStackText, false);
    SetActive(cardStack, false);
    SetActive(levelUpFx, false);
}

void CardButton::ShowTokenIcon(int /*cardDotCardId*/) {
    if (!tokenIcon) return;
    // A sprite that is switched off keeps its node hidden too, even when ShowStack asks for the
    // icon.
    if (!tokenIcon->IsEnabled()) return tokenIcon->node()->SetActive(false);
    // The halving starts from the size this sets. Without it each repeated call would halve the
    // last result again. The division is in integers: a width of 45 gives 22.
    tokenIcon->MakePixelPerfect();
    tokenIcon->SetSize(Vec2(static_cast<float>(tokenIcon->width() / 2), static_cast<float>(tokenIcon->height() / 2)));
    tokenIcon->node()->SetActive(true);
}

void CardButton::HideTokenIcon() {
    SetActive(tokenIcon, false);
}

void CardButton::ShowSkillIcons(int cardDotCardId, const std::shared_ptr<Card>& cardInfo) {
    // cardInfo is null for a card that is not owned, so the table id goes along.
    if (_skills) _skills->SetCard(cardInfo.get(), cardDotCardId);
}

void CardButton::ShowTypeIcon(CardType cardType) {
    DbCard::instance()->SetSprite(_type, CardSpriteType::CardTypeBlack, static_cast<int>(cardType));
    SetActive(_type, true);
}

void CardButton::HideTypeIcon() {
    SetActive(_type, false);
}

void CardButton::ShowLevel(int /*cardLevel*/) {
    HideLevel();
}

void CardButton::HideLevel() {
    SetActive(level, false);
}

void CardButton::ShowEquippedFx(bool on) {
    SetActive(_fx_equipped, on);
}

void CardButton::ShowEquippedFx(const std::shared_ptr<Card>& cardInfo) {
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    // The condition is a bool, so this calls the overload above and not itself.
    ShowEquippedFx(cardInfo && user && user->IsEquippedCard(cardInfo->id));
}

}  // namespace Ostrevan::Outgame
