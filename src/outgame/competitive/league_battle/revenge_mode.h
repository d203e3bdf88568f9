#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/grid.h"
#include "outgame/competitive/league/league_updaters.h"
#include "outgame/competitive/league_battle/revenge_slot.h"
#include "outgame/shell/tutorial/guided_screen.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/popup.h"

namespace Ostrevan::Outgame {
class DayLimit;
class OutgameTutorialRevenge;
class SkillTooltip;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Outgame::Legacy {

// The league's defence log: one row a battle in which another player attacked the player's map, newest first. The
// league panel opens it and starts the revenge that a row asks for; the revenge tutorial attaches itself to show a
// scripted pair of rows in place of the profile's.
class RevengeMode : public Component, public IGuidedScreen, public ILeagueDefenseLogUpdater {
public:
    using Action = std::function<void()>;
    using StartRevengeHandler = std::function<void(const LeagueLog*)>;

    void Show(Action onHide);
    void Hide();
    void ClearHideCallback() { _onHide = nullptr; }
    bool IsOn() const;
    void SetStartRevange(StartRevengeHandler startRevenge) { _startRevenge = std::move(startRevenge); }
    void StartRevenge(const LeagueLog* defenseLog);
    void SetRevengeTutorial(OutgameTutorialRevenge* revengeTutorial);
    void ClearRevengeTutorial(OutgameTutorialRevenge* revengeTutorial);
    void OnLeagueDefenseLogUpdated() override;
    void UpdateSlots();
    void OnClickRevenge(RevengeSlot* slot);
    void ShowSkillTooltip(CardSkill* skill);
    // The revenge tutorial attaches itself through these.
    void SetTutorial(TutorialRole role, Component* step) override;
    void ClearTutorial(TutorialRole role, const Component* step) override;

    int _leagueType = 1;  // Racing
    OSV_FIELDS(_leagueType, Optional(_popup), Optional(_grid), Optional(_slotPrefab), _defenceWinColor,
               _defenceDefeatColor, Optional(_skillTooltip), Optional(_dayLimit), _elapsedTimeTexts)
    OSV_METHODS(Hide)

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Task UpdatingElapsedTimes();
    void UpdateElapsedTimes();
    RevengeSlot* GetSlot(int index);
    void UpdateTutorialSlots(int& index);
    void UpdateLogSlots(int& index);
    void SaveSeenLogs(const std::vector<const LeagueLog*>& listed);
    void DefenseRewardResponse(bool success, int keyUp, Handle<RevengeSlot> slot);
    void TutorialRewardResponse(bool success, int keyUp, Handle<RevengeSlot> slot);
    void ReleasePending(RevengeSlot* slot);

    Handle<Popup> _popup;
    Handle<Grid> _grid;
    Handle<RevengeSlot> _slotPrefab;
    Color _defenceWinColor;
    Color _defenceDefeatColor;
    Handle<SkillTooltip> _skillTooltip;
    Handle<DayLimit> _dayLimit;
    std::vector<std::string> _elapsedTimeTexts;

    std::optional<GridCtrl<RevengeSlot>> _gridCtrl;
    StartRevengeHandler _startRevenge;
    Action _onHide;
    bool _canUpdateDefenseLogs = false;
    std::set<const RevengeSlot*> _defenseRewardRequestSlots;
    bool _resvUpdateSlots = false;
    Handle<OutgameTutorialRevenge> _revengeTutorial;
    StepHandle _updatingElapsedTimes;
};

}  // namespace Ostrevan::Outgame::Legacy
