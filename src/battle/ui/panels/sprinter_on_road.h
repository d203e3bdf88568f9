#pragma once

#include "battle/ui/panels/sprinter_lanes.h"

namespace Ostrevan::Ingame::UI {

// One racer's way along the road to the boss room.
class SprinterOnRoad : public Component {
public:
    struct SharedData {
        int widgetDepthMin = 30;
        int widgetDepthMinMe = 72;
        int widgetDepthKilled = 24;
        int _sprinterCount = 0;
        OSV_FIELDS(widgetDepthMin, widgetDepthMinMe, widgetDepthKilled)
    };

    void Set(int index, bool isMe, const SharedData& sharedData);
    void SetProgress(bool goalIn, bool onBoss, float progress, bool alive, bool forced);
    void SetRank(bool isMe, int rank, bool alive, bool forced);

    OSV_FIELDS(Optional(_bar), Optional(_icon), Optional(_fxMe), Optional(_fxMe2))

private:
    Handle<ProgressBar> _bar;
    Handle<Sprite> _icon;
    Handle<Sprite> _fxMe, _fxMe2;  // The player's highlight, below and above the icon.

    SharedData _sharedData;
    int _rank = 0;
    bool _alive = true;
};

// The standings while the racers run.
class SprinterOnRoadSet : public SprinterLanes<SprinterOnRoad> {
public:
    void ResetSprinters() { ResetLanes(); }
    void SetSprinter(int index, bool isMe);
    void SetProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float progress, bool alive);
};

}  // namespace Ostrevan::Ingame::UI
