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
        if (hideEmpty) return node()->SetActive(false);
        return ShowEmptyCard();
    }
    node()->SetActive(true);
    _id = card->id;
    SetCardId(card->card_id, false, false);
    node()->SetName(fmt::format("{} {} {}", EnumName(card->type()), card->card_id, card->id));

    if (card->isLeader()) {
        SetEquipped(true);
        HideGrade();
        HideSkillIcons();
    } else {
        SetEquipped(card->isEquipped());
        ShowGrade(card->grade);
        card->isWyvel() || card->isBoss() ? ShowSkillIcons(card) : HideSkillIcons();
    }
    SetSelected(false);
    SetNew(card->isNew());
}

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
    HideGrade();
    HideAttackType();
    HideSkillIcons();
    HideSpCost();
    SetSelected(false);
    SetEquipped(false);
    SetNew(false);
    node()->SetActive(true);
}

void CardButton::ShowCardIcon(int card_id, bool off) {
    if (!button) return;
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

}  // namespace Ostrevan::Outgame
