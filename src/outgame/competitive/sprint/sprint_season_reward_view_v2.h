#pragma once

#include "core/text/qel_localization.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// The last season's reward: a page for the tier reached, then one for the rank. The gems of every page shown are
// kept until the view is hidden, so that they fly to the counter together and once.
class SprintSeasonRewardViewV2 : public Component {
public:
    void SetClickHandlers(Callback okClickHandler);
    // False, with the view hidden, for a tier or rank worth no gems.
    bool SetTier(int tier);
    bool SetRank(int rank);
    void ShowGetReward();
    void HideView();

    int gem() const { return _gem; }

    OSV_FIELDS(Optional(_title), Optional(_text), Optional(_seasonRewardRoot), Optional(_rankRewardRoot),
               Optional(_button), Optional(_particle), Optional(_particleStartPos), _title_seasonReward_localId,
               _title_rankReward_localId, _tierReward_localId, _rankReward_localId)

private:
    void ShowPage(bool isTierPage);

    Handle<QelLocalization> _title, _text;
    Handle<Node> _seasonRewardRoot, _rankRewardRoot;
    Handle<ButtonHandler> _button;
    Handle<SpriteParticleHelper> _particle;
    Handle<Node> _particleStartPos;
    int _title_seasonReward_localId = 4228;
    int _title_rankReward_localId = 4195;
    int _tierReward_localId = 4226;
    int _rankReward_localId = 4227;
    int _gem = 0;
};

}  // namespace Ostrevan::Outgame
