#pragma once

#include <array>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// One tower tier with the gems that each final rank of a season earns in it.
class TierRewardViewV2 : public Component {
public:
    using TierHandler = std::function<void(TierRewardViewV2*)>;

    void Set(int tierId);
    // A place without a tier keeps no content.
    void HideView();
    void ShowFxLocked(bool onOff) { SetActive(_fx_locked, onOff); }
    void ShowFxCurrentTier(bool onOff) { SetActive(_fx_currentTier, onOff); }
    void SetClickHandler(TierHandler handler) { _clickHandler = std::move(handler); }
    int GetTierId() const { return _tierId; }

    OSV_FIELDS(Optional(_nameLabel), Optional(_icon), Optional(_rewardLabel_1), Optional(_rewardLabel_2),
               Optional(_rewardLabel_3), Optional(_rewardLabel_4), Optional(_rewardLabel_5), Optional(_rewardLabel_6),
               Optional(_button), Optional(_fx_currentTier), Optional(_fx_locked))

private:
    void OnCreate() override;

    Handle<Label> _nameLabel;
    Handle<Sprite> _icon;
    Handle<Label> _rewardLabel_1, _rewardLabel_2, _rewardLabel_3, _rewardLabel_4, _rewardLabel_5, _rewardLabel_6;
    Handle<ButtonHandler> _button;
    Handle<Node> _fx_currentTier, _fx_locked;

    int _tierId = 0;
    TierHandler _clickHandler;
};

}  // namespace Ostrevan::Outgame
