/*
 * Turns a step of the cloud process into what the player sees: the waiting part for Save and Load,
 * the warning part with a text for the rest. Only the two conflicts are questions and keep the no
 * button.
 */
#include "outgame/shell/overlays/cloud_view_v2.h"

namespace Ostrevan::Outgame {

void CloudViewV2::SetClickHandlers(std::function<void()> yes, std::function<void()> no) {
    SetClickHandler(_yes, std::move(yes));
    SetClickHandler(_no, std::move(no));
}

bool CloudViewV2::Show(CloudProcess type) {
    switch (type) {
        case CloudProcess::Save:
        case CloudProcess::Load: return ShowPart(true);
        case CloudProcess::Saved: return ShowMessage(LOCAL_SAVE_DONE, false);
        case CloudProcess::SaveConflict: return ShowMessage(LOCAL_SAVE_CONFLICT, true);
        case CloudProcess::Loaded: return ShowMessage(LOCAL_LOADED, false);
        case CloudProcess::LoadConflict: return ShowMessage(LOCAL_LOAD_CONFLICT, true);
        case CloudProcess::SaveError: return ShowMessage(LOCAL_SAVE_FAILED, false);
        case CloudProcess::LoadError: return ShowMessage(LOCAL_LOAD_FAILED, false);
        // Draws nothing new, so whatever the conflict step put up stays in place.
        case CloudProcess::LoadConflictLoaded: return true;
    }
    // Every named step returns above, so only a value outside the enum gets here.
    Hide();
    return false;
}

bool CloudViewV2::ShowPart(bool waiting) {
    SetActive(_waitingRoot, waiting);
    SetActive(_warningRoot, !waiting);
    node()->SetActive(true);
    return true;
}

bool CloudViewV2::ShowMessage(int localId, bool isQuestion) {
    if (_label) _label->SetTextId(localId);
    SetActive(_no, isQuestion);
    // Comes after the no button is switched, so that the layout is made with the buttons' new
    // state.
    if (_grid) _grid->Reposition();
    return ShowPart(false);
}

}  // namespace Ostrevan::Outgame
