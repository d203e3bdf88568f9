#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_animation.h"
#include "outgame/progression/stages/stage_reward.h"

namespace Ostrevan::Outgame {

// A stage of the older adventure picker: its level, a mark on the next stage to play, and a looping picture that,
// while selected, stops on a chosen frame.
class StageButton : public SpriteAnimation {
public:
    static constexpr float SelectedScale = 1.3f;

    void Set(int stageId);
    void SetEnable(bool onOff, Color onColor, Color offColor, bool showBadTier);
    void IsSelected(bool onOff, bool reset);
    void ShowNextStageFx(bool onOff);
    void SetScaler(Node* scaler) { _scaler = scaler; }
    int GetStageId() const { return _stageId; }
    int GetLevel() const { return _level; }
    bool IsEnabled() const { return _enable; }
    bool GetIsSelected() const { return _isSelected; }
    StageReward* GetStageReward() const { return _stageReward.get(); }

    OSV_DERIVED_FIELDS(SpriteAnimation, pauseIndex, Optional(button), Optional(label), Optional(nextStageFx),
                       Optional(tierLock), Optional(tierLabel))

    int pauseIndex = 0;
    Handle<Button> button;
    Handle<Label> label;
    Handle<Node> nextStageFx, tierLock;
    Handle<Label> tierLabel;

protected:
    void Advance() override;
    void ShowFrame(const std::string& spriteName) override;

private:
    int _stageId = 0;
    int _level = 0;
    int _tierId = 0;
    std::unique_ptr<StageReward> _stageReward;
    bool _enable = true;
    bool _isSelected = false;
    Handle<Node> _scaler;
};

}  // namespace Ostrevan::Outgame
