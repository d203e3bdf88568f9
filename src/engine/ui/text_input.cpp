/*
 * Edits one line of text from the frame's text events. The caret index counts decoded characters,
 * not bytes, and changes of the value go through Replace(), which also moves the caret, redraws
 * and notifies. Text that an input method has not finished stays in _composition: Show() draws it
 * at the caret, but value() does not contain it until it is committed or the editing ends.
 */
#include "engine/ui/text_input.h"

#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "engine/text/unicode.h"
#include "engine/ui/layout.h"
#include "engine/ui/touch_router.h"

namespace Ostrevan::inline Engine {

namespace {

constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kBlinkSeconds = 1;
constexpr float kCaretRise = 0.36f;  // From the baseline to the caret's middle, in ems.

}  // namespace

void TextInput::SetValue(std::string_view value, bool notify) {
    Replace(0, Unicode::Length(_value), value, notify);
}

void TextInput::SetPlaceholder(std::string text) {
    _placeholder = std::move(text);
    Show();
}

void TextInput::SetSelected(bool selected) {
    // Only the start needs a running component; OnDisable() must still be able to end the editing.
    if (selected == _editing || (selected && !IsRunning())) return;
    // This ends the editing of another field first, through its OnSelect(false). The
    // OnSelect(true) that comes back here does nothing.
    if (selected) TouchRouter::Select(node());
    _editing = selected;
    Input::SetTextEntry(selected, UiSpace::ToPixel(Vec2(node()->Position())));
    // What the player saw in the field is kept, even if the input method had not finished it.
    Replace(_caretIndex, _caretIndex, std::exchange(_composition, {}), true);
    _caretIndex = Unicode::Length(_value);
    Show();
}

void TextInput::Submit() {
    // Ending the editing first moves an unfinished composition into the value, so the listeners of
    // onSubmit find it there.
    SetSelected(false);
    onSubmit.Invoke();
}

void TextInput::OnPress(bool pressed) {
    if (pressed) SetSelected(true);
}

void TextInput::OnSelect(bool selected) {
    if (!selected) SetSelected(false);
}

void TextInput::OnUpdate() {
    for (const TextEvent& event : Input::textEvents()) {
        // An event such as Return may end the editing, and the rest of the frame's events are then
        // dropped.
        if (!_editing) return;
        Apply(event);
        _blinkTime = 0;
        Show();
    }
    _blinkTime += Time::RealDeltaTime();
    // The caret shows for the first half of each second. Every event sets the time back to 0, so
    // it stays visible during typing.
    if (caret) caret->SetEnabled(_editing && Repeat(_blinkTime, kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextInput::Apply(const TextEvent& event) {
    if (event.kind != TextEvent::Kind::Edit) {
        const bool finished = event.kind == TextEvent::Kind::Commit;
        _composition = finished ? "" : event.text;
        if (finished) Replace(_caretIndex, _caretIndex, event.text, true);
        return;
    }
    if (!_composition.empty()) return;  // The keys are the input method's.

    const std::vector<int> breaks = Unicode::CharacterBreaks(Unicode::Decode(_value));
    // A visible character may span several code points, and the caret must not stop inside one.
    // With breaks at 1 and 3 and the caret at 3, previous is 1, so Backspace removes two code
    // points, while next stays at 3 and Delete removes nothing.
    const auto here = std::ranges::lower_bound(breaks, _caretIndex);
    const auto after = std::ranges::upper_bound(breaks, _caretIndex);
    const int previous = here == breaks.begin() ? 0 : *(here - 1);
    const int next = after == breaks.end() ? _caretIndex : *after;
    switch (event.key) {
        case Key::Backspace: return Replace(previous, _caretIndex, "", true);
        case Key::Delete: return Replace(_caretIndex, next, "", true);
        case Key::Return: return Submit();
        case Key::Left: _caretIndex = previous; break;
        case Key::Right: _caretIndex = next; break;
        case Key::Home: _caretIndex = 0; break;
        case Key::End: _caretIndex = breaks.back(); break;
        default: break;
    }
}

void TextInput::Replace(int begin, int end, std::string_view typed, bool notify) {
    std::u32string characters = Unicode::Decode(_value);
    std::u32string added = Unicode::Decode(typed);
    std::erase_if(added, Unicode::IsControl);
    const int kept = static_cast<int>(characters.size()) - (end - begin);
    // With a limit of 10, replacing 2 of 9 characters keeps 7, so at most 3 of the new ones fit. A
    // value already over the limit accepts none.
    if (characterLimit > 0) added = added.substr(0, std::max(0, characterLimit - kept));
    characters.replace(begin, end - begin, added);
    _caretIndex = begin + static_cast<int>(added.size());

    const std::string before = std::exchange(_value, Unicode::Encode(characters));
    Show();
    // The value, caret and label are up to date before the listeners run, so one of them may call
    // SetValue() itself.
    if (notify && before != _value) onChange.Invoke();
}

void TextInput::Show() {
    if (!label) return;
    const bool idleAndEmpty = !_editing && _value.empty();
    const std::u32string composition = Unicode::Decode(_composition);
    // Typed text has to appear as it is, without parts of it being taken for colour codes.
    label->SetColorCodes(false);
    label->SetText(idleAndEmpty ? _placeholder
                                : Unicode::Encode(Unicode::Decode(_value).insert(_caretIndex, composition)));
    label->SetAlpha(idleAndEmpty ? kPlaceholderAlpha : 1);
    if (!caret) return;
    caret->SetEnabled(_editing);
    const TextLayout& layout = label->layout();
    const Vec2 foot = label->textOrigin() + layout.CaretAt(_caretIndex + static_cast<int>(composition.size()));
    caret->node()->SetLocalPosition({foot.x, foot.y + layout.fontSize * kCaretRise, 0});
}

}  // namespace Ostrevan::inline Engine
