/*
 * Declares the rename panel, whose current step is kept in _mode and whose messages go out as ids
 * through a handler set from outside. SettingMode holds the panel, hides it each time the overlay
 * is enabled and shows it by activating its node. SettingCtrlV2 supplies the message handler when
 * it is built.
 */
#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"

namespace Ostrevan::Outgame {

// The panel that takes a new name through input, the word filter and a confirmation. The first change is free.
class SetUserName : public Component {
public:
    enum class Mode { Input, Validating, Confirm, End };

    // In characters, not bytes.
    static constexpr int NAME_MIN_LENGTH = 2;
    // One Hangul syllable takes three bytes in UTF-8, so 15 of them fill 45 bytes;
    // std::string::size() can't be held against these limits.
    static constexpr int NAME_MAX_LENGTH = 15;

    void SetMsgHandler(std::function<void(int localId)> showMsg) { _showMsg = std::move(showMsg); }
    // Takes the next step.
    void Process();
    void ShowInput();
    void ShowInput(const std::string& inputText);
    void ShowButtons();
    void ShowConfirm();
    void StartValidName();
    void ValidNameResponse(const std::string& output);
    void TrySetUserName();
    void SetUserNameResponse();
    void SetButtonCanChange(bool onOff);
    // Leaves _mode and the message handler as they are.
    void Hide() { node()->SetActive(false); }
    // SettingMode adds the result to its own, so true keeps the overlay open on a back press.
    bool TryHandleBack();

    Handle<TextInput> setNameInput;
    Handle<Label> confirmLabel;
    Handle<Node> confirmFirstChange, waiting;
    Handle<Button> setButton, setCostButton;
    Handle<Sprite> setCostButtonIcon;
    Handle<Label> setButtonLabel, setCostButtonLabel, costLabel;
    OSV_FIELDS(setNameInput, confirmLabel, Optional(confirmFirstChange), Optional(waiting), setButton,
               Optional(setButtonLabel), setCostButton, Optional(setCostButtonIcon), Optional(setCostButtonLabel),
               Optional(costLabel), _local_nameChanged, _local_nameNotChanged, _local_insertText)
    OSV_METHODS(Hide)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnInputChanged();

    int _local_nameChanged = 4205;
    int _local_nameNotChanged = 4206;
    int _local_insertText = 4207;

    Mode _mode = Mode::Input;
    std::function<void(int)> _showMsg;
};

}  // namespace Ostrevan::Outgame
