#include "outgame/progression/tutorial/tutorial_view_v2.h"

#include "engine/ui/layout.h"
#include "engine/ui/touch_router.h"
#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

void TutorialViewV2::OnCreate() {
    Init();
    if (_button) _button->onClick.Add(this, [this] { FakeTouch(); });
}

void TutorialViewV2::Init() {
    if (std::exchange(_inited, true)) return;
    for (TutorialSequenceV2* sequence : _sequences) {
        if (!sequence) continue;
        sequence->Set(Bind(this, &TutorialViewV2::SetTouchArea), Bind(this, &TutorialViewV2::CompleteTutorial));
    }
}

bool TutorialViewV2::StartTutorial(int id) {
    Init();
    // A cloud load can change the tutorial that is due.
    if (id != _id) Hide();
    _id = id;
    TutorialSequenceV2* sequence = GetTutorial(id);
    // The overlay first: the sequence may need to wait, or end at once.
    node()->SetActive(sequence != nullptr);
    if (sequence) sequence->Show();
    return sequence != nullptr;
}

TutorialSequenceV2* TutorialViewV2::GetTutorial(int id) const {
    return id >= 1 && id <= std::ssize(_sequences) ? _sequences[id - 1].get() : nullptr;
}

void TutorialViewV2::Hide() {
    if (TutorialSequenceV2* sequence = GetTutorial(_id)) sequence->Hide();
    node()->SetActive(false);
}

void TutorialViewV2::SetTouchArea(Widget* widget) {
    if (!_button) return;
    _area = widget;
    if (!widget) return SetActive(_button, false);
    ShowCover(true);
    if (!_buttonWidget) _buttonWidget = _button->target();
    widget->UpdateAnchors();
    if (_buttonWidget) _buttonWidget->SetAnchor(widget->node());
    // A panel's top lies close below the top bar, where the pointer would stand over the counters; and a panel is
    // plain to see without one.
    const Widget* overlay = node()->GetComponent<Widget>();
    SetActive(_pointer, !overlay || widget->localSize().x * 2 <= overlay->localSize().x);
    AimPointer(overlay && IsInRightColumn(*widget, *overlay));
}

// A small button against the right edge stands in a column of buttons, each labelled under its icon: from above, the
// pointer would cover the label of the one over it.
bool TutorialViewV2::IsInRightColumn(const Widget& area, const Widget& overlay) {
    constexpr float kColumnWidth = 240;
    const std::array<Vec3, 4> corners = area.worldCorners();
    const float width = corners[2].x - corners[0].x;
    return width <= kColumnWidth && overlay.worldCorners()[2].x - corners[2].x <= kColumnWidth;
}

// The pointer points down from above the touch area, or right from its left.
void TutorialViewV2::AimPointer(bool fromLeft) {
    Anchor* anchor = _pointer ? _pointer->GetComponent<Anchor>() : nullptr;
    if (!anchor) return;
    anchor->min = anchor->max = fromLeft ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
    _pointer->SetLocalEuler({0, 0, fromLeft ? 90.0f : 0.0f});
    anchor->Apply();
}

// A marker is inactive, so the layout passes it by.
void TutorialViewV2::OnLateUpdate() {
    if (_area) _area->UpdateAnchors();
}

void TutorialViewV2::ShowCover(bool onOff) {
    SetActive(_button, onOff);
    SetActive(_background, onOff);
}

void TutorialViewV2::FakeTouch() {
    ShowCover(false);
    const Handle<Node> touched = TouchRouter::Raycast(TouchRouter::lastTouchPosition());
    if (!touched) return ShowCover(true);
    TutorialSequenceV2* sequence = GetTutorial(_id);
    if (!sequence) return;
    if (sequence->NextStep()) return NotifyOnClick(touched);
    _lastTouchGo = touched;
}

void TutorialViewV2::NotifyOnClick(Node* go) {
    Button::ClearCurrent();
    TouchRouter::NotifyClick(go);
}

void TutorialViewV2::CompleteTutorial() {
    Call(_completeTutorial, _id);
}

Task TutorialViewV2::Finishing(int gem) {
    co_await NextFrame();
    // The click may begin a battle or the next tutorial, so this one closes first.
    const Handle<Node> touched = std::exchange(_lastTouchGo, nullptr);
    Hide();
    if (!touched) co_return;
    NotifyOnClick(touched);
    if (_particle) _particle->SpreadParticles(RewardType::Gem, 0, gem, touched, true);
}

}  // namespace Ostrevan::Outgame
