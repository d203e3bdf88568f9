/*
 * Fills the talent panel from the current user whenever it is enabled, and sends a talent-up
 * request on a click. A click has to pass the gold check and the hub's mode check before the hub
 * is locked and the request goes out; the answer releases the lock and, on success, redraws the
 * panel. Talent buttons are made on demand, one for a key of the type table, and reused by index.
 */
#include "outgame/collection/legacy/talent_mode.h"

#include "core/tables/db_sprite_util.h"
#include "core/tables/db_talent.h"
#include "core/tables/db_talent_type.h"
#include "engine/scene/templates.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame::Legacy {
namespace {

User* CurrentUser() {
    DataMngr* data = DataMngr::instance();
    return data ? data->user() : nullptr;
}

}  // namespace

void TalentMode::OnCreate() {
    _buttons.clear();
    if (_talentUpButton) _talentUpButton->onClick.Add(this, [this] { TalentUpButton(); });
}

void TalentMode::OnEnable() {
    UpdateTalents();
}

void TalentMode::OnDisable() {
    if (DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
}

void TalentMode::DisableAll() {
    if (_notEnoughLevel) _notEnoughLevel->Hide();
    Outgame::SetEnabled(_talentUpButton, false);
    Outgame::SetEnabled(_talentUpCost, false);
    Outgame::SetEnabled(_maxTalent, false);
}

void TalentMode::UpdateTalents() {
    const User* user = CurrentUser();
    if (!user) return DisableAll();

    // The talent level may not pass the player's level.
    const bool levelReached = user->level == user->talent;
    // At player level 12 and talent 12 the text receives 13, the player level to reach first.
    if (_notEnoughLevel) levelReached ? _notEnoughLevel->Localize({user->level + 1}) : _notEnoughLevel->Hide();
    Outgame::SetEnabled(_talentUpButton, !levelReached);

    const DbTalent& talents = *DbTalent::instance();
    const DbTalent::Row current(user->talent);
    DbLabelUtil::ShowText(_talentUpCost, current ? std::to_string(current->GetInt(DbTalent::Int::cost)) : "");
    Outgame::SetEnabled(_talentUpCost, true);
    // Needs both conditions: talent level with the player, and a cost of 0 for the current talent.
    Outgame::SetEnabled(_maxTalent, levelReached && talents.GetInt(current, DbTalent::Int::cost) == 0);

    const std::map<int, int>& levels = user->talentLevelDic();
    const std::vector<int>& types = DbTalentType::instance()->GetKeys();
    for (int index = 0; index < std::ssize(types); ++index) {
        TalentButton* button = GetButton(index);
        if (!button) break;
        const auto level = levels.find(types[index]);
        // A type without an entry counts as level 0, which the button shows as blank text.
        button->Set(types[index], level == levels.end() ? 0 : level->second);
    }
}

TalentButton* TalentMode::GetButton(int index) {
    // A handle that has gone null is refilled in place below, so that an index keeps matching its
    // key.
    if (index < std::ssize(_buttons) && _buttons[index]) return _buttons[index];
    if (!_grid || !_buttonTemplate) return nullptr;
    TalentButton* button = Instantiate(_buttonTemplate, _grid->node());
    if (!button) return nullptr;
    button->node()->SetActive(true);
    if (index < std::ssize(_buttons)) {
        _buttons[index] = button;
    } else {
        _buttons.emplace_back(button);
    }
    _grid->Reposition();
    return button;
}

void TalentMode::TalentUpButton() {
    DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    if (!user) return;
    if (user->gold < user->talentUpCost()) {
        if (data->ui()) data->ui()->ShowError_NotEnoughGold();
        return;
    }
    IOutgameHub* hub = IOutgameHub::instance;
    if (!hub || !hub->CanChangeMode()) return;
    hub->LockModeChange(this);
    // The handle is tested because the answer may arrive after this screen is destroyed.
    data->TalentUp([handle = Handle(this)](bool success) {
        if (handle) handle->TalentUpResponse(success);
    });
}

void TalentMode::TalentUpResponse(bool success) {
    // Done on failure too, or the lock taken in TalentUpButton would stay.
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(this);
    if (success) UpdateTalents();
}

}  // namespace Ostrevan::Outgame::Legacy
