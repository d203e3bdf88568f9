#pragma once

#include "outgame/shell/tutorial/guided_screen.h"
#include "outgame/shell/widgets/outgame_tutorial.h"

namespace Ostrevan::Outgame {

// A step that is on while it waits for its event, or else passes at once to the next.
class WaitingTutorial : public OutgameTutorial {
public:
    void StopTutorial() override;

protected:
    // Shows its help and registers with its screens, or undoes that.
    virtual void Guide(bool onOff) = 0;

    void Turn(bool onOff) { Guide(_on = onOff); }
    void HandOn();
    // A node that is missing or hidden takes the arrow away.
    void PointAt(Node* target, const Vec3& offset = {});
    void PointAt(const Button* target, const Vec3& offset = {}) { PointAt(target ? target->node() : nullptr, offset); }
    // Once, however often the step has been played.
    void AwaitClick(Button& button, std::function<void()> onClick);

    bool _on = false;
};

// A step that is on while the profile's tutorial counter stands at its id.
class NumberedTutorial : public WaitingTutorial {
public:
    int GetTutorialId() const override { return _tutorialId; }
    void InitTutorial() override;
    void PlayTutorial() override;

    OSV_DERIVED_FIELDS(OutgameTutorial, _tutorialId, Optional(_help))

protected:
    // Without them the whole chain stops.
    virtual bool HasScreens() const = 0;
    // For an id that is completed elsewhere: hands on when the counter has moved.
    void CheckCounter();

    int _tutorialId = 0;
    Handle<Node> _help;
};

}  // namespace Ostrevan::Outgame
