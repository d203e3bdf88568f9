#include "battle/ui/hud/kill_log.h"

#include "core/text/db_local.h"

namespace Ostrevan::Ingame::UI {

namespace {

void Translate(int localId, std::string& text) {
    std::string translated;
    if (localId > 0 && DbLocal::instance()->TryGetStr(localId, translated)) text = std::move(translated);
}

}  // namespace

void KillLog::OnEnable() {
    Translate(_myTeamKilledLocalId, _myTeamKilledMsg);
    Translate(_monsterKilledLocalId, _monsterKilledMsg);
}

void KillLog::ResetMngr() {
    TimedMsgMngr::ResetMngr();
    ShowBattleUnitCounts(0, 0);
}

void KillLog::ShowBattleUnitCounts(int myTeamCount, int monsterCount) {
    if (_myBattleUnitCounter) _myBattleUnitCounter->CountTo(myTeamCount);
    if (_monsterBattleUnitCounter) _monsterBattleUnitCounter->CountTo(monsterCount);
}

// Two that fall close together are told once, by the newer line: the counters tell how many stand. The column keeps
// the older line's row, as the camera keeps the corner clear of the rows that the column fills.
void KillLog::AddKillLog(bool isMonster) {
    ShowAfresh(isMonster ? _monsterKilledMsg : _myTeamKilledMsg, _logDuration);
}

}  // namespace Ostrevan::Ingame::UI
