#pragma once

#include <string>

#include "battle/ui/hud/timed_msg_mngr.h"
#include "outgame/shell/widgets/change_digit.h"

namespace Ostrevan::Ingame::UI {

// Reports each fallen unit, and counts those that stand on each side.
class KillLog : public TimedMsgMngr {
public:
    void ResetMngr() override;
    void ShowBattleUnitCounts(int myTeamCount, int monsterCount);
    void AddKillLog(bool isMonster);

    float _logDuration = 3;
    Handle<Outgame::ChangeDigit> _myBattleUnitCounter, _monsterBattleUnitCounter;
    std::string _myTeamKilledMsg = "[0000FF]A unit was killed.[-]";
    std::string _monsterKilledMsg = "[FF0000]A monster was killed.[-]";
    // Translations of the two, where the template names them.
    int _myTeamKilledLocalId = 0;
    int _monsterKilledLocalId = 0;
    OSV_DERIVED_FIELDS(TimedMsgMngr, _logDuration, Optional(_myBattleUnitCounter), Optional(_monsterBattleUnitCounter),
                       _myTeamKilledMsg, _monsterKilledMsg, _myTeamKilledLocalId, _monsterKilledLocalId)

private:
    void OnEnable() override;
};

}  // namespace Ostrevan::Ingame::UI
