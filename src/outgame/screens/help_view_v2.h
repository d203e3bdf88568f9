/*
 * Holds a list of question and answer text ids and the index of the page being read. The owner
 * supplies the closing callbacks, while paging is handled inside. Hiding leaves the index alone,
 * which is how the next Show finds the same page.
 */
#pragma once

#include "core/text/qel_localization.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

// One page, given as text ids that the labels resolve, not as the texts themselves.
struct HelpLocalId {
    int question = 0;
    int answer = 0;
    OSV_FIELDS(question, answer)
};

// Pages of questions and answers. It opens on the page that was read last.
class HelpViewV2 : public Component {
public:
    void SetClickHandlers(std::function<void()> backClickHandler, std::function<void()> bgClickHandler);
    void Set(int helpIndex);
    void Show();
    void Hide() { node()->SetActive(false); }
    bool TryHandleBack();
    // May ask for -1, just as the next arrow may ask for one past the last page; Set brings both
    // into range.
    void OnPrevClicked() { Set(_curHelpIndex - 1); }
    void OnNextClicked() { Set(_curHelpIndex + 1); }
    void UpdatePrevNextButtons(int helpIndex);

    OSV_FIELDS(_questionLabel, _answerLabel, Optional(_pageLabel), Optional(_prevButton), Optional(_nextButton),
               Optional(_back), Optional(_bg), _canPrevAtFirst, _canNextAtLast, _helpLocalIds)
    OSV_METHODS(Show, Hide)

private:
    void OnCreate() override;
    int PageCount() const { return static_cast<int>(_helpLocalIds.size()); }

    Handle<QelLocalization> _questionLabel, _answerLabel;
    Handle<Label> _pageLabel;
    Handle<ButtonHandler> _prevButton, _nextButton, _back, _bg;
    // These two decide separately whether paging wraps round at the first and at the last page.
    bool _canPrevAtFirst = true;
    bool _canNextAtLast = true;
    std::vector<HelpLocalId> _helpLocalIds;
    // Written only by Set, after the range check.
    int _curHelpIndex = 0;
};

}  // namespace Ostrevan::Outgame
