/*
 * Draws one talent cell for the current user and controls its effect and tooltip. Set refills the
 * cell but not its next mark, which the screen sets afterwards through SetNext. Without a user the
 * cell shows as level 0, with a stat value of 0.
 */
#include "outgame/progression/talent/talent_view_v2.h"

#include "core/tables/db_talent_type.h"
#include "core/text/level_text.h"
#include "outgame/progression/talent/talent_tooltip.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

void TalentViewV2::SetClickHandler(int index, std::function<void(int)> onClicked) {
    if (_buttonHandler) _buttonHandler->SetClickHandler(index, std::move(onClicked));
}

void TalentViewV2::Set(int talentType) {
    const DbTalentType* table = DbTalentType::instance();
    const DbTalentType_Record* record = table->GetRecord(talentType);
    DbTalentType_Record::SetStrSprite(_icon, record, DbTalentType_Str::icon);
    if (_icon && _icon->IsEnabled()) _icon->MakePixelPerfect();
    SetText(_name, table->GetLocalStr(record, DbTalentType_Local::title));

    const User* user = CurrentUser();
    const int level = user ? user->GetTalentLevel(talentType) : 0;
    if (_tootip) {
        float value = 0;
        // Whatever a failed lookup leaves in value, the tooltip gets 0.
        if (user && !user->TryGetTalentValue(talentType, value)) value = 0;
        _tootip->Set(talentType, value);
        // A refresh closes an open tooltip.
        _tootip->Hide();
    }
    // Level 0 shows no number and turns the lock mark on.
    SetText(_levelLabel, level > 0 ? FormatLevel(LevelForms::Narrow, level) : "");
    SetActive(_fx_locked, level == 0);
    node()->SetActive(true);
}

void TalentViewV2::SetNext(bool onOff) {
    SetActive(_fx_next, onOff);
}

void TalentViewV2::HideView() {
    node()->SetActive(false);
}

void TalentViewV2::ShowUp() {
    if (_fx_up) _fx_up->ShowEvent();
}

void TalentViewV2::HideUp() {
    if (_fx_up) _fx_up->StopEvent(false);
}

void TalentViewV2::TooltipToggle(bool off) {
    if (!_tootip) return;
    off ? _tootip->Hide() : _tootip->Toggle();
}

void TalentViewV2::OnDisable() {
    // Neither the effect nor an open tooltip may carry over to the next time the cell is shown.
    HideUp();
    if (_tootip) _tootip->Hide();
}

}  // namespace Ostrevan::Outgame
