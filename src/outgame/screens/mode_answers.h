// How the outgame controller answers the screens whose requests it carries out.
#pragma once

#include "engine/scene/task.h"
#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

class ITowerCtrl : public IModeCtrlV2 {
public:
    // Success pays the energy.
    virtual void OnStartPlayResponse(bool success, int stageType, bool toContinue) = 0;
    virtual void OnGetSeasonRewardResponse(bool success) = 0;
    virtual void OnGetFloorRewardResponse(bool success, int level) = 0;
    virtual void ResetView() = 0;
};

class ISprintCtrl : public IModeCtrlV2 {
public:
    // Shows the search for rivals, and ends by asking for the race to start.
    virtual Task StartMatching() = 0;
    virtual void StopMatching() = 0;
    // Success pays the energy.
    virtual void OnStartPlayResponse(bool success, int stageType) = 0;
    virtual void OnGetSeasonRewardResponse(bool success) = 0;
    virtual void ResetView() = 0;
};

class IQuestModeCtrl : public IModeCtrlV2 {
public:
    virtual void OnGetRewardResponse(bool success, int questType, int questId) = 0;
};

}  // namespace Ostrevan::Outgame
