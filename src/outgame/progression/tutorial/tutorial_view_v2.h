#pragma once

#include "engine/ui/button.h"
#include "outgame/progression/tutorial/tutorial_sequence_v2.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"

namespace Ostrevan::Outgame {

// Covers the screen but for one touch area, over the widget to press next, and passes that touch on to the widget. The
// last touch of a tutorial is held back until its completion is confirmed.
class TutorialViewV2 : public Component {
public:
    void Init();
    void SetComplete(std::function<void(int id)> complete) { _completeTutorial = std::move(complete); }
    // False, and hidden, for an id without a sequence.
    bool StartTutorial(int id);
    TutorialSequenceV2* GetTutorial(int id) const;
    void Hide();
    void SetTouchArea(Widget* widget);
    void FakeTouch();
    static void NotifyOnClick(Node* go);
    void CompleteTutorial();
    void OnCompleteTutorialResponse(int gem) { StartStep(Finishing(gem)); }

    OSV_FIELDS(_background, _sequences, _button, Optional(_particle), Optional(_pointer))

private:
    void OnCreate() override;
    void OnEnable() override { _lastTouchGo = nullptr; }
    void OnLateUpdate() override;
    void ShowCover(bool onOff);
    static bool IsInRightColumn(const Widget& area, const Widget& overlay);
    void AimPointer(bool fromLeft);
    Task Finishing(int gem);

    Handle<Node> _background;
    std::vector<Handle<TutorialSequenceV2>> _sequences;  // From tutorial 1 on.
    Handle<Button> _button;
    Handle<SpriteParticleHelper> _particle;
    Handle<Node> _pointer;  // Points at the touch area, from above or from its left; left out over a panel.

    bool _inited = false;
    int _id = -1;
    Handle<Widget> _buttonWidget;
    Handle<Widget> _area;  // The step's marker.
    std::function<void(int id)> _completeTutorial;
    Handle<Node> _lastTouchGo;
};

}  // namespace Ostrevan::Outgame
