#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_receiver.h"

namespace Ostrevan::inline Engine {

struct TextEvent;

// One line of text that the player types, with an input method or without. A press starts the editing, Return submits,
// and a press elsewhere only ends it.
class TextInput : public TouchReceiver {
public:
    const std::string& value() const { return _value; }
    void SetValue(std::string_view value, bool notify = true);
    // Shown, dimmed, while the field is empty and idle.
    const std::string& placeholder() const { return _placeholder; }
    void SetPlaceholder(std::string text);

    bool isSelected() const { return _editing; }
    void SetSelected(bool selected);
    void Submit();

    void OnPress(bool pressed) override;
    void OnSelect(bool selected) override;

    Handle<Label> label;
    Handle<Widget> caret;    // A child of the label.
    int characterLimit = 0;  // 0 is none.
    Event onChange, onSubmit;
    OSV_FIELDS(StoredAs("value", _value), StoredAs("placeholder", _placeholder), label, Optional(caret), characterLimit,
               onChange, onSubmit)

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { SetSelected(false); }
    void OnUpdate() override;

private:
    void Apply(const TextEvent& event);
    // Puts `typed` in place of the characters from `begin` to `end`.
    void Replace(int begin, int end, std::string_view typed, bool notify);
    void Show();

    std::string _value;
    std::string _placeholder;
    std::string _composition;
    int _caretIndex = 0;
    float _blinkTime = 0;
    bool _editing = false;
};

}  // namespace Ostrevan::inline Engine
