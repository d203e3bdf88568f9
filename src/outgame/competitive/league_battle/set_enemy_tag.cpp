/*
 * Runs the tag pop-up's one answer for each opening. The confirm button and the input's submit
 * both lead to OnClickO, the cancel button to OnClickX, and _clicked blocks a second answer until
 * OnEnable clears it.
 */
#include "outgame/competitive/league_battle/set_enemy_tag.h"

#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void SetEnemyTag::SetHandlers(std::function<void(const std::string&)> onClickO, std::function<void()> onClickX) {
    _onClickO = std::move(onClickO);
    _onClickX = std::move(onClickX);
}

void SetEnemyTag::Show() {
    node()->SetActive(true);
}

void SetEnemyTag::Hide() {
    node()->SetActive(false);
}

bool SetEnemyTag::IsOn() const {
    return node()->IsActiveInTree();
}

void SetEnemyTag::OnCreate() {
    if (_input) _input->onSubmit.Add(this, [this] { OnClickO(); });
    if (_buttonO) _buttonO->onClick.Add(this, [this] { OnClickO(); });
    if (_buttonX) _buttonX->onClick.Add(this, [this] { OnClickX(); });
}

void SetEnemyTag::OnEnable() {
    // Undoes the last answer: a confirm leaves the widgets switched off, so they must come back on
    // here.
    _clicked = false;
    WidgetsOnOff(true);
}

void SetEnemyTag::OnClickX() {
    if (_clicked || !_onClickX) return;
    _clicked = true;
    // Runs a copy, so a callback that calls SetHandlers doesn't destroy the function being run.
    const std::function<void()> callback = _onClickX;
    callback();
}

void SetEnemyTag::OnClickO() {
    if (_clicked || !IOutgameHub::instance) return;
    // Confirming an empty field counts as a cancel.
    if (!_input || _input->value().empty()) return OnClickX();
    if (!_onClickO) return;
    _clicked = true;
    WidgetsOnOff(false);
    // The tag goes on as typed: the server is the judge of it.
    const std::string tag = _input->value();
    const std::function<void(const std::string&)> callback = _onClickO;
    callback(tag);
}

void SetEnemyTag::WidgetsOnOff(bool onOff) {
    Outgame::SetEnabled(_input, onOff);
    Outgame::SetEnabled(_buttonO, onOff);
    Outgame::SetEnabled(_buttonX, onOff);
}

}  // namespace Ostrevan::Outgame
