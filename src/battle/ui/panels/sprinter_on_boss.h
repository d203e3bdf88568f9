#pragma once

#include <array>

#include "battle/ui/panels/sprinter_lanes.h"

namespace Ostrevan::Ingame::UI {

// One racer with the health that their boss has left. Only those who are fighting it are in colour.
class SprinterOnBoss : public Component {
public:
    struct SharedData {
        int widgetDepthMin = 24;
        int widgetDepthMinMe = 72;
        int _sprinterCount = 0;
        OSV_FIELDS(widgetDepthMin, widgetDepthMinMe)
    };

    void Set(int index, bool isMe, SprinterRankAnchor* rankAnchor, const SharedData& sharedData);
    void SetProgress(bool goalIn, bool onBoss, float progress, bool alive, bool forced);
    void SetRank(bool isMe, int rank, SprinterRankAnchor* rankAnchor, bool withoutTween, bool forced);

    OSV_FIELDS(Optional(_icon), Optional(_fxMe), Optional(_fxGoalIn), Optional(_bg), Optional(_bossFrame),
               Optional(_bossIcon), Optional(_bossHpBar))

private:
    static constexpr int kLayerCount = 5;

    // From back to front.
    std::array<Sprite*, kLayerCount> Layers() const;

    Handle<Sprite> _icon, _fxMe;
    Handle<Node> _fxGoalIn;
    Handle<Sprite> _bg, _bossFrame, _bossIcon;
    Handle<ProgressBar> _bossHpBar;

    SharedData _sharedData;
    int _rank = 0;
    bool _onRoadOrGoalInOrKilled = false;
};

// The standings once the player has reached the boss.
class SprinterOnBossSet : public RankedSprinterLanes<SprinterOnBoss> {
public:
    void ResetSprinters();
    void SetSprinter(int index, bool isMe);
    void SetProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float progress, bool alive);
};

}  // namespace Ostrevan::Ingame::UI
