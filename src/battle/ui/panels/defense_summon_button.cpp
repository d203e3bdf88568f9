/*
 * Shows a summon record as a button by keeping a pointer to it, so the icon is set once while the
 * cool-down is read again from the live record. An empty or hidden button drops the pointer, and a
 * click then reaches only the handler that was set on the button itself. The counter and the shade
 * look for their label or sprite on their own node in Reset when none was assigned.
 */
#include "battle/ui/panels/defense_summon_button.h"

#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Ingame::UI {

void DefenseCool::Reset() {
    if (!_cool) _cool = node()->GetComponent<Sprite>();
    Set(0);
}

void DefenseCool::Set(float ratio) {
    if (_cool) _cool->SetFillAmount(ratio);
}

void DefenseCounter::Reset() {
    if (!_label) _label = node()->GetComponent<Label>();
    Set(0, 0);
}

void DefenseCounter::Set(int count, int maxCount) {
    Parts::SetText(_label, FormatText("{0}/{1}", count, maxCount));
}

void DefenseSummonButton::SetClickHandler(Parts::Action onClicked) {
    _onClicked = std::move(onClicked);
    BindClick();
}

void DefenseSummonButton::BindClick() {
    Outgame::SetClickHandler(_buttonHandler, [this] { OnClicked(); });
}

void DefenseSummonButton::Set(Info* info) {
    if (!info) return ShowEmpty();

    _info = info;
    if (_icon) {
        _icon->SetAtlas(info->atlas);
        _icon->SetSpriteName(info->spriteName);
        _icon->SetEnabled(true);
    }
    // Forced, because the record's dirty flag may already be clear, and the shade would then keep
    // the ratio of the previous record.
    UpdateCool(true);
    // Or the button would bring back the old icon when it is released.
    if (_buttonHandler && _buttonHandler->button) _buttonHandler->button->SetNormalSprite(info->spriteName);
    BindClick();
    node()->SetActive(true);
}

void DefenseSummonButton::ShowEmpty() {
    _info = nullptr;
    Parts::Enable(_icon, false);
    ClearCool();
    node()->SetActive(true);
}

void DefenseSummonButton::Hide() {
    _info = nullptr;
    node()->SetActive(false);
}

void DefenseSummonButton::OnClicked() {
    if (_info) Parts::Call(_info->onClicked);
    Parts::Call(_onClicked);
}

void DefenseSummonButton::SetCool(float ratio) {
    if (_cool) _cool->Set(ratio);
}

void DefenseSummonButton::UpdateCool(bool forced) {
    if (!_cool || !_info || !(forced || _info->coolDirty)) return;
    _info->coolDirty = false;
    // The fill is the share still to wait: cool 3 of maxCool 12 gives 0.25. A maxCool of about
    // zero gives 0 instead of a division by zero.
    SetCool(_info->onCool && _info->maxCool > FloatToler ? _info->cool / _info->maxCool : 0);
}

bool DefenseUnitMode::Hide(const Info* info) {
    if (_info != info) return false;
    Hide();
    return true;
}

}  // namespace Ostrevan::Ingame::UI
