/*
 * Turns the help pages and keeps the two arrow buttons in step with the page shown. The arrows and
 * Show all go through Set, which brings the index into range, fills the labels and then updates
 * the buttons. The back and background clicks are left to the owner's callbacks.
 */
#include "outgame/screens/help_view_v2.h"

#include "engine/base/format.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void HelpViewV2::OnCreate() {
    SetClickHandler(_prevButton, Bind(this, &HelpViewV2::OnPrevClicked));
    SetClickHandler(_nextButton, Bind(this, &HelpViewV2::OnNextClicked));
}

void HelpViewV2::SetClickHandlers(Callback backClickHandler, Callback bgClickHandler) {
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_bg, std::move(bgClickHandler));
}

void HelpViewV2::Set(int helpIndex) {
    // With no pages there is nothing to index, so both arrows are disabled and the stored page
    // stays.
    if (_helpLocalIds.empty()) return UpdatePrevNextButtons(0);
    const int last = PageCount() - 1;
    // An index past either end wraps round or stops there, as the flags say. With three pages, 3
    // becomes 0 if the last page may go on, and otherwise 2; -1 becomes 2 or 0.
    if (helpIndex < 0) helpIndex = _canPrevAtFirst ? last : 0;
    if (helpIndex > last) helpIndex = _canNextAtLast ? 0 : last;
    _curHelpIndex = helpIndex;

    if (_questionLabel) _questionLabel->SetTextId(_helpLocalIds[helpIndex].question);
    if (_answerLabel) _answerLabel->SetTextId(_helpLocalIds[helpIndex].answer);
    SetText(_pageLabel, FormatText("{0}/{1}", helpIndex + 1, PageCount()));
    UpdatePrevNextButtons(helpIndex);
}

void HelpViewV2::UpdatePrevNextButtons(int helpIndex) {
    const bool hasPages = !_helpLocalIds.empty();
    // An arrow at its end stays enabled only where Set would wrap round.
    if (_prevButton) _prevButton->EnableButton(hasPages && (helpIndex != 0 || _canPrevAtFirst));
    if (_nextButton) _nextButton->EnableButton(hasPages && (helpIndex < PageCount() - 1 || _canNextAtLast));
}

void HelpViewV2::Show() {
    // Filled before it is activated, so an old page is not shown first.
    Set(_curHelpIndex);
    node()->SetActive(true);
}

// True tells the caller that the back press was used up by closing the help.
bool HelpViewV2::TryHandleBack() {
    if (!node()->IsActive()) return false;
    Hide();
    return true;
}

}  // namespace Ostrevan::Outgame
