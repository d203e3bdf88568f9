#pragma once

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Outgame {

// The player's level and experience. It animates along one scale on which a level going up is a full bar and then a
// short flash.
class ExpBar : public Component {
public:
    static constexpr float LvUpBarPlayTimeRatio = 0.1f;

    // Shows a state at once, or animates to it.
    void Reset(int level, int exp, int maxExp);
    void Set(int level, int exp, int maxExp, int expUp, bool showLevelUpPopup);
    void ResetToCurrent();
    void SetToCurrent(bool showLevelUpPopup);
    // Replays what the last battle gained.
    void ShowPlayResult();

    OSV_FIELDS(_bar, Optional(_levelLabel), Optional(_expInfoLabel), Optional(_expUpLabel), Optional(_levelUpFx),
               Optional(_lvUpBar), _maxDuration, _forPlayResult)

private:
    void OnEnable() override;
    Task Change(int toLevel, float from, float to, int expUp);
    void ApplyPosition(int fromLevel, int toLevel, float position);
    void ShowLevel(int level);
    void ShowRatio(float ratio);
    void ShowExpUp(int expUp);
    void ShowPercent(int exp, int maxExp);
    void ShowFlash(std::optional<float> factor);
    const std::vector<Handle<Tween>>& FlashTweens();

    Handle<ProgressBar> _bar;
    Handle<Label> _levelLabel, _expInfoLabel, _expUpLabel;
    Handle<Node> _levelUpFx;
    Handle<ProgressBar> _lvUpBar;  // Its tweens are the flash.
    float _maxDuration = 2;
    bool _forPlayResult = false;

    int _calLevel = 0;
    float _calExpRatio = 0;
    StepHandle _change;
    std::optional<std::vector<Handle<Tween>>> _lvUpBarTweens;
};

}  // namespace Ostrevan::Outgame
