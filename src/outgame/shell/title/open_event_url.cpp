/*
 * Decides when the survey may be offered, from the player's single-player stage and a saved count
 * of multiplayer wins, and shows the pop-up at most once each time the condition comes true.
 */
#include "outgame/shell/title/open_event_url.h"

#include "engine/services/device.h"
#include "engine/services/preferences.h"

namespace Ostrevan::Outgame {

void OpenEventUrl::Init(int userSingleStage) {
    _userSingleStage = userSingleStage;
    _userMultiWin = Preferences::GetInt(WinKey());
    // By the defaults and with a url set, five wins and stage 14 pass; stage 13 doesn't, as the
    // stage must exceed singleStage.
    _canOpen = MeasureCanOpen();
    // A condition already met at this point doesn't count as newly met, so FirstOpen goes straight
    // to its callback.
    _canFirstOpen = false;
}

void OpenEventUrl::SetUserSingleStage(int userSingleStage) {
    if (_canOpen || userSingleStage <= _userSingleStage) return;
    _userSingleStage = userSingleStage;
    UpdateState();
}

void OpenEventUrl::AddUserMultiWin() {
    if (_canOpen) return;
    Preferences::SetInt(WinKey(), ++_userMultiWin);
    Preferences::Save();
    UpdateState();
}

void OpenEventUrl::ClearMultiWin() {
    _userMultiWin = 0;
    Preferences::DeleteKey(WinKey());
    Preferences::Save();
    _canOpen = _canFirstOpen = false;
}

void OpenEventUrl::UpdateState() {
    _canOpen = MeasureCanOpen();
    _canFirstOpen |= _canOpen;
}

void OpenEventUrl::Open() {
    if (_canOpen) Device::OpenUrl(url);
}

void OpenEventUrl::FirstOpen(Callback callback) {
    if (!std::exchange(_canFirstOpen, false)) return Fire(callback);
    // Held until the pop-up is disabled, when OnDisable fires it.
    _onHide = std::move(callback);
    node()->SetActive(true);
}

}  // namespace Ostrevan::Outgame
