#pragma once

#include "core/text/qel_localization.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// The last season's tier, final rank and gems. The gems are granted before it opens; its OK button flies them.
class SeasonRewardViewV2 : public Component {
public:
    void SetClickHandlers(Callback okClickHandler);
    void Set(int tierId, int rank);
    void ShowGetReward();
    void HideView();
    int GetGem() const { return _gem; }

    OSV_FIELDS(Optional(_text), Optional(_button), Optional(_particle), Optional(_particleStartPos))

private:
    Handle<QelLocalization> _text;  // The tier's name, the rank and the gems.
    Handle<ButtonHandler> _button;
    Handle<SpriteParticleHelper> _particle;
    Handle<Node> _particleStartPos;

    int _gem = 0;  // Kept until hidden, so that the icons match the text.
};

}  // namespace Ostrevan::Outgame
