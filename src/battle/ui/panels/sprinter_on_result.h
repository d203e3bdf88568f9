#pragma once

#include <string>

#include "battle/ui/panels/sprinter_lanes.h"

namespace Ostrevan::Ingame::UI {

// One racer's row on the result screen.
class SprinterOnResult : public Component {
public:
    struct SharedData {
        int panelDepthMin = 53;
        int panelDepthMe = 59;
        Color textColor = Parts::kWhite;
        Color textColorMe = Parts::kWhite;
        int _sprinterCount = 0;
        OSV_FIELDS(panelDepthMin, panelDepthMe, textColor, textColorMe)
    };

    // 1:15, and from an hour on 1:02:05.
    static std::string GetTimeText(int time);

    void Set(int index, bool isMe, SprinterRankAnchor* rankAnchor, const SharedData& sharedData);
    void SetProgress(bool goalIn, float playTime, bool alive);
    void SetRank(bool isMe, int rank, SprinterRankAnchor* rankAnchor, bool withoutTween);
    void SetName(const std::string& name);

    OSV_FIELDS(Optional(_panel), Optional(_rankLabel), Optional(_nameLabel), Optional(_timeLabel), Optional(_fxMe),
               Optional(_fxGoalIn))

private:
    Handle<Panel> _panel;
    Handle<Label> _rankLabel, _nameLabel, _timeLabel;
    Handle<Node> _fxMe, _fxGoalIn;

    SharedData _sharedData;
};

// The standings as a table of names and times. It goes on changing while the others still run.
class SprinterOnResultSet : public RankedSprinterLanes<SprinterOnResult> {
public:
    void ResetSprinters();
    void SetSprinter(int index, bool isMe);
    void SetProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float playTime, bool alive);
    void SetName(int index, const std::string& name);
};

}  // namespace Ostrevan::Ingame::UI
