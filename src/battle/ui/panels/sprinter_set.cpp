/*
 * Passes each change in the standings on to the road, boss and result views, as far as the
 * template has them. Hidden views are updated too, so switching between them needs no refill.
 * ResetSprinters goes before SetSprinter, since the racers copy the lane count that it sets.
 */
#include "battle/ui/panels/sprinter_set.h"

#include "battle/ui/panels/sprinter_on_boss.h"
#include "battle/ui/panels/sprinter_on_result.h"
#include "battle/ui/panels/sprinter_on_road.h"

namespace Ostrevan::Ingame::UI {

void SprinterSet::ResetSprinters() {
    if (_roadSet) _roadSet->ResetSprinters();
    if (_bossSet) _bossSet->ResetSprinters();
    if (_resultSet) _resultSet->ResetSprinters();
}

void SprinterSet::InitSprinters(bool show) {
    DoShowRoadSet(show);
    // Hidden whatever the argument; ShowBossSet later swaps it with the road view.
    DoShowBossSet(false);
    DoShowResultSet(show);
}

void SprinterSet::DoShowRoadSet(bool onOff) {
    if (_roadSet) _roadSet->Show(onOff);
}

void SprinterSet::DoShowBossSet(bool onOff) {
    if (_bossSet) _bossSet->Show(onOff);
}

void SprinterSet::DoShowResultSet(bool onOff) {
    if (_resultSet) _resultSet->Show(onOff);
}

void SprinterSet::ShowBossSet(bool onOff) {
    // The result view is left as it is.
    DoShowRoadSet(!onOff);
    DoShowBossSet(onOff);
}

void SprinterSet::SetSprinter(int index, bool isMe) {
    if (_roadSet) _roadSet->SetSprinter(index, isMe);
    if (_bossSet) _bossSet->SetSprinter(index, isMe);
    if (_resultSet) _resultSet->SetSprinter(index, isMe);
}

void SprinterSet::SetProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float progress, float playTime,
                              bool alive) {
    if (_roadSet) _roadSet->SetProgress(index, isMe, rank, goalIn, onBoss, progress, alive);
    if (_bossSet) _bossSet->SetProgress(index, isMe, rank, goalIn, onBoss, progress, alive);
    // Takes the play time where the other two take the progress.
    if (_resultSet) _resultSet->SetProgress(index, isMe, rank, goalIn, onBoss, playTime, alive);
}

void SprinterSet::SetName(int index, const std::string& name) {
    // The other two views show no names.
    if (_resultSet) _resultSet->SetName(index, name);
}

}  // namespace Ostrevan::Ingame::UI
