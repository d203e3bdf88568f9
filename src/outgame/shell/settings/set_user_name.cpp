/*
 * Drives the renaming dialog through the modes Input, Validating, Confirm and End. Both buttons
 * and the field's submit lead to Process, which picks its action by the mode. The replies come
 * back through ValidNameResponse, which goes on to the confirmation or back to the input, and
 * SetUserNameResponse, which closes the dialog. Enabling the dialog starts it again at Input.
 */
#include "outgame/shell/settings/set_user_name.h"

#include "core/text/db_local.h"
#include "core/text/name_validator.h"
#include "engine/text/unicode.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shell/outgame_ui.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

std::string CurrentName() {
    return CurrentUser() ? CurrentUser()->name : "";
}

bool WasNameChanged() {
    return CurrentUser() && CurrentUser()->nameChanged;
}

bool CanNameChange() {
    return CurrentUser() && CurrentUser()->canNameChange();
}

// Covers only the lower limit and the difference from the current name; the upper limit is tested
// by IsTooLong. Without a user the current name is empty, so any text that is long enough counts
// as new.
bool IsNewName(const std::string& text) {
    return Unicode::Length(text) >= SetUserName::NAME_MIN_LENGTH && text != CurrentName();
}

bool IsTooLong(const std::string& text) {
    return Unicode::Length(text) > SetUserName::NAME_MAX_LENGTH;
}

std::string CutToLength(const std::string& text) {
    // Cut after decoding, so the cut cannot fall inside a character of several bytes. A shorter
    // text comes back whole.
    return Unicode::Encode(Unicode::Decode(text).substr(0, SetUserName::NAME_MAX_LENGTH));
}

void ShowAsEnabled(Widget* widget, bool enabled) {
    if (widget) widget->SetColor(enabled ? Color::FromRgb(0xffffff) : Color::FromRgb(0x808080));
}

}  // namespace

void SetUserName::OnCreate() {
    const auto process = [this] { Process(); };
    if (setButton) setButton->onClick.Add(this, process);
    if (setCostButton) setCostButton->onClick.Add(this, process);
    if (!setNameInput) return;
    setNameInput->onChange.Add(this, [this] { OnInputChanged(); });
    setNameInput->onSubmit.Add(this, process);
}

void SetUserName::OnEnable() {
    if (setNameInput) setNameInput->SetPlaceholder(DbLocal::instance()->GetStr(_local_insertText));
    ShowInput();
}

void SetUserName::ShowInput() {
    ShowInput(CurrentName());
}

void SetUserName::ShowInput(const std::string& inputText) {
    SetActive(setNameInput, true);
    if (setNameInput) setNameInput->SetValue(inputText);
    SetActive(confirmLabel, false);
    SetActive(waiting, false);
    ShowButtons();
    _mode = Mode::Input;
}

void SetUserName::ShowButtons() {
    // Just one of the two buttons is shown: the plain one until the name has been changed once,
    // the one with the cost afterwards.
    SetActive(setButton, !WasNameChanged());
    SetActive(setCostButton, WasNameChanged());
    SetText(costLabel, std::to_string(User::nameChangeCost));
    // Comes after the field was filled, so the buttons start disabled whatever its change handler
    // did, and wait for an edit.
    SetButtonCanChange(false);
}

void SetUserName::OnInputChanged() {
    if (setNameInput && IsTooLong(setNameInput->value()))
        setNameInput->SetValue(CutToLength(setNameInput->value()), false);
    SetButtonCanChange(setNameInput && IsNewName(setNameInput->value()));
}

void SetUserName::SetButtonCanChange(bool onOff) {
    Outgame::SetEnabled(setButton, onOff);
    ShowAsEnabled(setButtonLabel, onOff);

    // The button with the cost also needs CanNameChange; the plain one follows the text alone, and
    // Process tests CanNameChange for both.
    const bool canPay = onOff && CanNameChange();
    Outgame::SetEnabled(setCostButton, canPay);
    ShowAsEnabled(setCostButtonIcon, canPay);
    ShowAsEnabled(setCostButtonLabel, canPay);
    ShowAsEnabled(costLabel, canPay);
}

void SetUserName::Process() {
    switch (_mode) {
        case Mode::Input:
            if (CanNameChange()) StartValidName();
            return;
        // A second press during the check only shows the waiting sign and starts no second check.
        case Mode::Validating: return SetActive(waiting, true);
        case Mode::Confirm: {
            TrySetUserName();
            // Set after the request, so further presses do nothing until ShowInput brings back
            // Input.
            _mode = Mode::End;
            const bool changed = setNameInput && setNameInput->value() == CurrentName();
            return Call(_showMsg, changed ? _local_nameChanged : _local_nameNotChanged);
        }
        case Mode::End: return;
    }
}

void SetUserName::StartValidName() {
    _mode = Mode::Validating;
    // In Validating mode this only turns the waiting sign on.
    Process();
    if (!setNameInput) return ShowInput();
    const std::string text = setNameInput->value();
    // Tested again because the field's submit gets here without passing the disabled buttons. A
    // text that is too long returns to the field already cut.
    if (!IsNewName(text) || IsTooLong(text)) return ShowInput(CutToLength(text));
    StartStep(NameValidator::RemoveForbiddenWord(text, Bind(this, &SetUserName::ValidNameResponse)));
}

void SetUserName::ValidNameResponse(const std::string& output) {
    SetActive(waiting, false);
    // The name passes only if the filter gave it back unchanged and the field still holds it. A
    // name with a word removed differs, so the player gets the message and the field returns to
    // the current name.
    if (setNameInput && output == setNameInput->value() && IsNewName(output)) return ShowConfirm();
    if (setNameInput) Call(_showMsg, _local_nameNotChanged);
    ShowInput();
}

void SetUserName::ShowConfirm() {
    // Without the field there is no name to confirm, so the dialog closes.
    if (!setNameInput) return Hide();
    SetActive(setNameInput, false);
    SetActive(confirmLabel, true);
    SetText(confirmLabel, setNameInput->value());
    SetActive(confirmFirstChange, !WasNameChanged());
    SetActive(waiting, false);
    _mode = Mode::Confirm;
}

void SetUserName::TrySetUserName() {
    DataMngr* data = DataMngr::instance();
    if (setNameInput && data) data->SetUserName(setNameInput->value(), Bind(this, &SetUserName::SetUserNameResponse));
}

void SetUserName::SetUserNameResponse() {
    if (OutgameUI* hub = OutgameUI::instance()) hub->UpdateUser(false);
    Hide();
}

// False tells the caller that the dialog was not open and the back key is still unused.
bool SetUserName::TryHandleBack() {
    if (!node()->IsActive()) return false;
    Hide();
    return true;
}

}  // namespace Ostrevan::Outgame
