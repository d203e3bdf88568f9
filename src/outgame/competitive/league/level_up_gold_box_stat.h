#pragma once

#include "engine/scene/task.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "outgame/shell/widgets/day_limit.h"

namespace Ostrevan::Outgame {

// A row that shows how full one box of the gold chest is and the gold the chest makes an hour; it redraws every
// second while shown.
class LevelUpGoldBoxStat : public Component {
public:
    void Set(int goldBoxIndex);
    void UpdateView();

    OSV_FIELDS(_leagueType, Optional(_goldBar), Optional(_goldLabel), Optional(_yieldLabel), _goldBoxIndex)

private:
    void OnEnable() override { _updating = StartStep(Updating()); }
    void OnDisable() override { _updating.Stop(); }
    Task Updating();

    LeagueType _leagueType = LeagueType::Racing;
    Handle<ProgressBar> _goldBar;
    Handle<Label> _goldLabel, _yieldLabel;
    int _goldBoxIndex = 0;
    StepHandle _updating;
};

}  // namespace Ostrevan::Outgame
