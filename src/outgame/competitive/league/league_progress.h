#pragma once

#include "engine/scene/task.h"
#include "outgame/competitive/league/tier_button.h"
#include "outgame/competitive/league/tier_up.h"
#include "outgame/shell/widgets/grid_ctrl.h"

namespace Ostrevan::Outgame {

// The marker over the league panel's strip of tiers. Each time the panel shows the player's points it slides from
// where it last stood, overshoots and springs back, and when a higher tier was reached it lights that tier's button
// and then plays the tier-up pop-up. Only one slide runs: a new one drops the old one's completion uncalled.
//
// The slide is timed in world units, so it keeps its speed at every screen size; a long one is squeezed into
// `_maxMoveDuration`.
class LeagueProgress : public Component {
public:
    static constexpr float FloatToler = 0.0001f;

    // `onFinished` runs once the slide and any tier-up pop-up are over.
    void UpdateProgress(int leagueType, int tierId, int point, Callback onFinished);
    void Init(GridCtrl<TierButton>* gridCtrl) { _gridCtrl = gridCtrl; }

    // Where the marker stands for a place along the strip, `bounce` local units past it.
    Vec3 GetPosOnScroll(int tierIndex, float ratioInTier, float bounce) const;
    // How far the points are from the tier's start to the next tier's.
    static float GetRatioInTier(const std::vector<TierButton*>& tierButtons, int tierIndex, int point);
    void SetProgress(const Vec3& start, const Vec3& end, float ratio);
    void UpdateProgress(int startTierIndex, float startRatio, float startBounce, int endTierIndex, float endRatio,
                        float endBounce, float timeRatio);
    void ShowTierUpWithoutMove(int leagueType, Callback onFinished);
    void HideTierUp();

    bool IsMoving() const { return _onMove.IsRunning(); }

    OSV_FIELDS(Optional(_progress), Optional(_tierUpFx), Optional(_tierUp), _bounce, _moveSpeed, _maxMoveDuration)

private:
    struct Move {
        Vec3 start, end, endBounced;
        float moveDuration = 0;
        float backDuration = 0;
        bool tierUp = false;
        Callback onFinished;
    };

    void OnEnable() override;
    void OnDisable() override;
    std::vector<TierButton*> TierButtons() const;
    Node* Holder() const;
    void StartMove(Move move);
    Task Moving(Move move);

    Handle<Node> _progress;
    Handle<Node> _tierUpFx;  // Placed on the new tier's button.
    Handle<TierUp> _tierUp;
    float _bounce = 10;       // In the marker holder's local x units.
    float _moveSpeed = 0.5f;  // World units a second.
    float _maxMoveDuration = 1;

    GridCtrl<TierButton>* _gridCtrl = nullptr;  // The panel's.
    StepHandle _onMove;
    Callback _onHide;
    bool _hasLastProgress = false;
    int _lastTierId = 0;
    int _lastPoint = 0;
    Callback _onEnable;
};

}  // namespace Ostrevan::Outgame
