/*
 * Fills the talent screen from the current user and the talent tables. Show draws the user line,
 * the cells and the notices, then activates the node; after a purchase, OnTalentUpResponse plays
 * the effect and calls Show(true), which redraws only a visible screen. The user's talent field is
 * the number of the last step taken, so record talent + 1 is the next one. Cell clicks come back
 * by index to OnTalentClicked.
 */
#include "outgame/progression/talent/talent_mode_view_v2.h"

#include "core/tables/db_talent.h"
#include "outgame/collection/cards/buy_button_view_v2.h"
#include "outgame/progression/talent/talent_view_v2.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shell/widgets/exp_bar.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

// Past the last step the table has no record, so null means that nothing is left to buy.
bool HasNextStep(const User& user) {
    return DbTalent::instance()->GetRecord(user.talent + 1) != nullptr;
}

}  // namespace

void TalentModeViewV2::SetClickHandlers(TalentClickHandler talentClickHandler,
                                        std::function<void()> talentUpClickHandler,
                                        std::function<void()> backClickHandler, std::function<void()> bgClickHandler) {
    _talentClickHandler = std::move(talentClickHandler);
    if (_talentUpButtonView) _talentUpButtonView->SetClickHandler(std::move(talentUpClickHandler));
    Outgame::SetClickHandler(_back, std::move(backClickHandler));
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
    Outgame::SetClickHandler(_expInfoHandler, Bind(this, &TalentModeViewV2::ShowExpInfo));
    const auto hideExpInfo = [self = Handle(this)] {
        if (self) self->HideExpInfo();
    };
    Outgame::SetClickHandler(_expInfoCloseHandler, hideExpInfo);
    Outgame::SetClickHandler(_expInfoBgHandler, hideExpInfo);
    for (int index = std::ssize(_talentViews) - 1; index >= 0; --index) {
        if (TalentViewV2* view = _talentViews[index])
            view->SetClickHandler(index, Bind(this, &TalentModeViewV2::OnTalentClicked));
    }
}

void TalentModeViewV2::Show(bool onlyIfActive) {
    // An answer that arrives after the screen was left must not redraw or reopen it.
    if (onlyIfActive && !node()->IsActiveInTree()) return;
    UpdateUserInfo();
    UpdateTalentViews();
    UpdateNotices();
    HideExpInfo();
    if (!onlyIfActive) node()->SetActive(true);
}

void TalentModeViewV2::Hide() {
    node()->SetActive(false);
}

void TalentModeViewV2::ShowExpInfo() {
    SetActive(_expInfoRoot, true);
}

// The answer lets the controller spend a back press on the panel instead of on leaving the screen.
bool TalentModeViewV2::HideExpInfo() {
    if (!_expInfoRoot || !_expInfoRoot->IsActive()) return false;
    _expInfoRoot->SetActive(false);
    return true;
}

void TalentModeViewV2::OnTalentUpResponse(bool success) {
    // The user must already hold the new step here, as PlayBeforeTalentUp reads the raised type
    // from it.
    if (success && node()->IsActiveInTree()) {
        SoundMngr::Play(SoundType::TalentUp);
        PlayBeforeTalentUp();
    }
    if (const DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
    Show(true);
}

void TalentModeViewV2::UpdateUserInfo() {
    const User* user = CurrentUser();
    if (_exp) {
        if (user) _exp->SetToCurrent(false);
        _exp->node()->SetActive(user != nullptr);
    }
    SetText(_userName, user ? user->name : "");
    SetActive(_userName, user != nullptr);
}

void TalentModeViewV2::UpdateTalentViews() {
    if (_talentViews.empty()) return;
    const User* user = CurrentUser();
    // Without a user, -1 matches no type key, so no cell is marked as next.
    int nextType = -1;
    if (user) nextType = DbTalent::instance()->GetInt(user->talent + 1, DbTalent_Int::type);
    const std::vector<int>& types = DbTalentType::instance()->GetKeys();
    // Cells and types may differ in number: 4 types on 6 cells hide the last two, 8 types on 6
    // cells show the first six.
    const int shown = std::min(std::ssize(types), std::ssize(_talentViews));
    for (int index = 0; index < std::ssize(_talentViews); ++index) {
        TalentViewV2* view = _talentViews[index];
        if (!view) continue;
        if (index >= shown) {
            view->HideView();
            continue;
        }
        view->Set(types[index]);
        view->SetNext(nextType == types[index]);
    }
}

void TalentModeViewV2::UpdateNotices() {
    const User* user = CurrentUser();
    if (!user) {
        SetActive(_notEnoughLevel, false);
        SetActive(_maxTalent, false);
        if (_talentUpButtonView) _talentUpButtonView->Set("", false, false);
        return;
    }
    const bool next = HasNextStep(*user);
    // With talent 5, level 5 and a step left, the notice asks for level 6. Without a step left it
    // stays hidden and _maxTalent shows instead.
    const bool levelShort = next && user->talent >= user->level;
    if (_notEnoughLevel) {
        _notEnoughLevel->node()->SetActive(levelShort);
        if (levelShort) _notEnoughLevel->Localize({user->level + 1});
    }
    SetActive(_maxTalent, !next);
    const int price = user->talentUpCost();
    if (_talentUpButtonView) {
        // The second argument is true when the level or the table allows no further step; gold
        // alone decides the third. With talent 4, level 5 and a step left, only the price matters.
        _talentUpButtonView->Set(FormatNumber(price, "N0"), !(user->talent < user->level && next), user->gold < price);
    }
}

void TalentModeViewV2::PlayBeforeTalentUp() {
    const User* user = CurrentUser();
    if (!user) return;
    const int raised = DbTalent::instance()->GetInt(user->talent, DbTalent_Int::type);
    for (int index = 0; index < std::ssize(_talentViews); ++index) {
        TalentViewV2* view = _talentViews[index];
        if (!view) continue;
        // Type 3 belongs to view 2. The other cells stop, so an effect still running from an
        // earlier step ends.
        index == raised - 1 ? view->ShowUp() : view->HideUp();
    }
}

void TalentModeViewV2::OnTalentClicked(int viewIndex) {
    const bool inRange = viewIndex >= 0 && viewIndex < std::ssize(_talentViews);
    if (const TalentClickHandler handler = _talentClickHandler)
        handler(inRange ? _talentViews[viewIndex].get() : nullptr);
    for (int index = 0; index < std::ssize(_talentViews); ++index) {
        // The clicked cell switches its tooltip and the rest hide theirs, so at most one stays
        // open. An index out of range hides them all.
        if (TalentViewV2* view = _talentViews[index]) view->TooltipToggle(index != viewIndex);
    }
}

}  // namespace Ostrevan::Outgame
