#pragma once

#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/tween_player.h"

namespace Ostrevan::Outgame {

class ChapterStageViewV2;

// Plays a landing effect at a point, taking its few effect nodes in turn.
class LandingFxCtrlV2 : public Component {
public:
    void ShowFx(const Vec3& position);
    void StopAllFxs();

    OSV_FIELDS(_fxs)

private:
    void OnDisable() override;
    Task ShowNextFrame(Handle<Node> fx);

    std::vector<Handle<Node>> _fxs;
    size_t _nextIndex = 0;
};

// The marker that drops onto the selected stage and then idles there.
class ChapterStageSelectV2 : public Component {
public:
    // Hidden for none.
    void UpdateView(const ChapterStageViewV2* stageView);
    // A hidden marker drops when it is next shown.
    void ShowFxDown();
    void OnFxDownFinished();

    OSV_FIELDS(Optional(_icon), Optional(_shadow), Optional(_fx_idle), Optional(_fx_down), Optional(_fx_landing))
    OSV_METHODS(OnFxDownFinished)

private:
    void OnEnable() override { StartStep(Starting()); }
    void OnDisable() override { StopAllSteps(); }
    Task Starting();
    void StartFxDown();
    void StartFxIdle();

    Handle<Sprite> _icon, _shadow;
    Handle<TweenPlayer> _fx_idle, _fx_down;
    Handle<LandingFxCtrlV2> _fx_landing;
    bool _onFxDown = false;
};

}  // namespace Ostrevan::Outgame
