#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
class Label;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {

// What a tutorial shows: an arrow that follows its target, and a message with a count of progress.
class OutgameTutorialUI : public Component {
public:
    // `offset` is in the target's space. No target hides the arrow.
    void ShowArrow(Node* arrowTarget, const Vec3& offset);
    void HideArrow();
    bool HasArrowTarget() const { return _arrowTarget != nullptr; }

    void ShowMessage(int msgLocalId, const std::string& defaultMsg);
    void HideMessage();
    void InitCount(int totalCount);
    void SetCount(int count);
    bool IsCountEnd() const { return _count >= _totalCount; }
    void Hide();

    OSV_FIELDS(Optional(_arrowTr), Optional(_messageLabel), _showArrowMove, _arrowMoveSpeed)

private:
    static constexpr float kShortestGlide = 0.0001f;

    void OnUpdate() override;
    void UpdateArrowPos();
    void UpdateMessage();

    Handle<Node> _arrowTr;
    Handle<Label> _messageLabel;
    bool _showArrowMove = false;  // It glides to a new target.
    float _arrowMoveSpeed = 10;

    Handle<Node> _arrowTarget;
    Vec3 _arrowOffset;
    bool _hasArrowPos = false;
    Vec3 _arrowVelocity;
    std::optional<float> _smoothTime;  // Of the glide to the present target.

    std::string _messageBody;
    int _count = 0;
    int _totalCount = 0;
};

// One step of a tutorial. The steps form a chain and share one overlay; each waits for what it teaches, and hands on.
class OutgameTutorial : public Component {
public:
    virtual int GetTutorialId() const { return 0; }
    virtual int GetTutorialIdMin() const { return GetTutorialId(); }
    virtual int GetTutorialIdMax() const { return GetTutorialId(); }
    virtual void SetTutorialIdMax(int /*id*/) {}
    virtual void InitTutorial() { _init = true; }
    virtual void StopTutorial() { _init = false; }
    // The first step to play prepares the whole chain; any other clears what the one before it showed.
    virtual void PlayTutorial() { _init ? HideOverlay() : InitTutorialAll(); }

    // For this step and all after it.
    void SetTutorialUI(OutgameTutorialUI* tutorialUi, OutgameTutorial* firstTutorial);
    void InitTutorialAll() { TellAll(&OutgameTutorial::InitTutorial); }
    void StopTutorialAll() { TellAll(&OutgameTutorial::StopTutorial); }
    void PlayNextTutorial() { _nextTutorial ? _nextTutorial->PlayTutorial() : StopTutorialAll(); }
    OutgameTutorial* nextTutorial() const { return _nextTutorial; }

    OSV_FIELDS(Optional(_nextTutorial))

protected:
    Handle<OutgameTutorial> _nextTutorial;
    Handle<OutgameTutorialUI> _tutorialUi;
    Handle<OutgameTutorial> _firstTutorial;
    bool _init = false;

private:
    void HideOverlay();
    void TellAll(void (OutgameTutorial::*operation)());
};

}  // namespace Ostrevan::Outgame
